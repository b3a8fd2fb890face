/*
 * Builds a small live world around one interaction controller, so that a test can drive it frame
 * by frame and check what happened. The constructor wires everything by hand, runs one step and
 * leaves the scene ready. A test then places objects with Item, moves the character with MoveTo,
 * advances time with Step or RunFor, and reads the journal, the item counters or the haptics
 * count. The items share one journal, which keeps the order of events across them. The assets root
 * is global state: the scene redirects it to a temporary folder and puts it back at the end.
 */
#pragma once

#include "framework/kernel/controllers/PopUpsController.h"
#include "framework/kernel/haptic/IHapticService.h"
#include "framework/kernel/settings/modules/PopUpsGCSModule.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "framework/ui/containers/Containers.h"
#include "idle_arcade/IdleArcadeTypes.h"
#include "idle_arcade/character_modules/CharacterMovingModule.h"
#include "idle_arcade/characters/CharacterModule.h"
#include "idle_arcade/characters/InteractorCharacterModel.h"
#include "idle_arcade/characters/InteractorCharacterView.h"
#include "idle_arcade/interaction/InteractItem.h"
#include "idle_arcade/interaction/InteractionController.h"
#include "idle_arcade/popups/InteractPopUp.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/serialization/UiTypes.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A character walking in a world with its physics: a kinematic body with a moving module and a
// surround sensor (a trigger ball of radius 1 at the body), its model, the pop-ups pool under a
// canvas, and its interaction controller. Items are trigger boxes with recording interact items.
// Frames are whole physics steps. Shared by the interaction tests and benchmark.
namespace IdleArcadeTesting {

namespace IA = OrvelSDK::Modules::IdleArcade;

// An item that writes what happens to it into a journal, with a switch for CanInteract.
class RecordingItem : public IA::Interaction::InteractItem {
public:
    // Not owned, and may stay null: the counters still work then, but enter and exit leave no
    // trace, as they are only written here.
    std::vector<std::string>* journal = nullptr;
    // Read by CanInteract alone. Interact does not look at it, so a call made in spite of a
    // refusal still shows up in the count and the journal.
    bool accepts = true;
    int interactions = 0;
    int stops = 0;

    bool CanInteract(IA::Characters::InteractorCharacterModel&) override { return accepts; }
    void Interact(IA::Characters::InteractorCharacterModel&) override {
        ++interactions;
        Note("interact");
    }
    void StopInteraction(IA::Characters::InteractorCharacterModel&) override {
        ++stops;
        Note("stop");
    }
    void OnEnter(IA::Characters::InteractorCharacterModel&) override { Note("enter"); }
    void OnExit(IA::Characters::InteractorCharacterModel&) override { Note("exit"); }

private:
    // Entries are the event, a space and the object's name: an item called Crate gives "enter
    // Crate", then "interact Crate". Tests compare these strings, so the format must stay as it
    // is.
    void Note(const char* what) {
        if (journal != nullptr) {
            journal->push_back(std::string(what) + " " + name());
        }
    }
};

// Counts selection feedback and drops the other kinds, so a test cannot see those here. It reports
// itself enabled whatever SetEnabled is given, so no caller skips feedback for being switched off.
class CountingHaptics : public OrvelCore::Game::API::IHapticService {
public:
    int selections = 0;
    bool enabled() const override { return true; }
    void SetEnabled(bool) override {}
    bool playing() const override { return false; }
    void Selection() override { ++selections; }
    void Success() override {}
    void Warning() override {}
    void Failure() override {}
    void LightImpact() override {}
    void MediumImpact() override {}
    void HeavyImpact() override {}
    void RigidImpact() override {}
    void SoftImpact() override {}
};

// Item hands these values to the setters once, when it creates the item; changing the struct
// afterwards has no effect on it.
struct ItemOptions {
    int priority = 1;
    bool instant = false;
    bool continued = false;
    bool repeatable = false;
    float interactTimeout = -1.0f;
};

class InteractionScene {
public:
    // Seconds per frame. It is both the clock's fixed step and the time given to each world step,
    // which keeps one frame equal to one physics step, 50 to the second.
    static constexpr float kStep = 0.02f;

    // withLevel: the character stands under a level object; withPopUp: the pool has the fill pop-up;
    // textIds: the pool has a text pop-up for each.
    explicit InteractionScene(bool withLevel = true, bool withPopUp = true,
                              const std::vector<std::string>& textIds = {}) {
        // Clears what an earlier run with the same process id may have left. The root must point
        // here before any pop-up is added, because templates are loaded by bare name.
        std::filesystem::remove_all(_assets);
        std::filesystem::create_directories(_assets);
        Engine::Assets::SetRoot(_assets);
        IA::RegisterIdleArcadeTypes();
        ::UI::RegisterUiTypes();
        OrvelCore::Game::UI::RegisterUiFrameworkTypes();
        world.clock().fixedDeltaTime = kStep;
        Engine::SceneObject* eye = Engine::SceneObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Engine::Camera>();

        // Without a level the character stands at the root of the world, and the controller is
        // given a null level.
        if (withLevel) {
            levelObject = Engine::SceneObject::Create("Level");
            level = levelObject->AddComponent<OrvelCore::Game::Levels::Level>();
        }
        castaway = Engine::SceneObject::Create("Castaway",
                                               levelObject != nullptr ? levelObject->transform() : nullptr);
        // Kinematic, so gravity and contacts do not push the character and it stays where MoveTo
        // puts it.
        castaway->AddComponent<Physics::Rigidbody>()->SetIsKinematic(true);
        view = castaway->AddComponent<IA::Characters::InteractorCharacterView>();
        moving = Engine::SceneObject::Create("Moving", castaway->transform())
                     ->AddComponent<IA::Characters::CharacterMovingModule>();
        Engine::SceneObject* sensorObject = Engine::SceneObject::Create("Sensor", castaway->transform());
        sensor = sensorObject->AddComponent<Physics::SphereCollider>();
        // A trigger reports overlaps without blocking. With radius 1 and item boxes reaching 0.25
        // from their centre, an item 1.2 away along an axis overlaps the ball (near face at 0.95),
        // while one 1.3 away does not (1.05).
        sensor->SetIsTrigger(true);
        sensor->SetRadius(1.0f);
        sensorModule = sensorObject->AddComponent<SensorModule>();
        sensorModule->Use(sensor);
        model.view = view;

        Engine::SceneObject* canvasObject = Engine::SceneObject::Create("Canvas");
        canvasObject->AddComponent<::UI::RectTransform>();
        canvasObject->AddComponent<::UI::Canvas>();
        // Makes a child of the canvas with its rect already in place, ready for the container
        // component that the caller adds.
        auto container = [canvasObject](const char* name) {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, canvasObject->transform());
            object->AddComponent<::UI::RectTransform>();
            return object;
        };
        pool.containerUnderMenu =
            container("UnderMenu")->AddComponent<OrvelCore::Game::UI::PopUpContainerUnderMenu>();
        pool.containerOverMenu =
            container("OverMenu")->AddComponent<OrvelCore::Game::UI::PopUpContainerOverMenu>();
        pool.containerOverWindow =
            container("OverWindow")->AddComponent<OrvelCore::Game::UI::PopUpContainerOverWindow>();
        // With this off and no text ids the pool has no entries at all, which lets a test run the
        // controller without any pop-up to show.
        if (withPopUp) {
            AddPopUp(kInteractPopUpTemplate, "");
        }
        for (const std::string& id : textIds) {
            AddPopUp(kTextPopUpTemplate, id);
        }
        // The pool keeps a pointer to the scene's own settings. The entries are added first, so
        // the list is complete when Construct runs.
        pool.settings = &popUps;
        pool.Construct();

        // Its collaborators are set by hand, before Construct. They are plain pointers to things
        // owned by the scene or the world, so the controller has to go before them.
        controller = std::make_unique<IA::Interaction::InteractionController>();
        controller->popUpsController = &pool;
        controller->interactor = &model;
        controller->level = level;
        controller->hapticService = &haptics;
        controller->Construct();
        moving->StartMoving();
        // One frame passes before the test body starts, so the first step a test makes is not the
        // world's first.
        Step(1);
    }
    ~InteractionScene() {
        // A test may already have disposed or released the controller itself; the check keeps that
        // from happening twice.
        if (controller != nullptr && !controller->disposed()) {
            controller->Dispose();
        }
        controller.reset();
        // Comes after the controller is gone, since the controller points to the level and,
        // through the model, to the view, which live in this world.
        world.Shutdown();
        // Scenes that overlap must end in reverse order. If A starts, then B, B has saved A's
        // folder as the previous root; ending A first would leave the root on a deleted folder
        // once B ends.
        Engine::Assets::SetRoot(_previousAssets);
        std::filesystem::remove_all(_assets);
    }
    // A copy would share the raw pointers into the world and remove the same folder a second time.
    InteractionScene(const InteractionScene&) = delete;
    InteractionScene& operator=(const InteractionScene&) = delete;

    // The fill pop-up's template: a ring of fill images over an icon.
    static constexpr const char* kInteractPopUpTemplate = R"({
        "name": "InteractPopUp",
        "components": [
            {"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
            {"type": "CanvasGroup"},
            {"type": "WorldSpaceToCanvasSpaceConverter"},
            {"type": "InteractPopUp", "fields": {"_icon": {"ref": 3}, "_fillImages": [{"ref": 2}]}}
        ],
        "children": [
            {"name": "Fill", "id": 2, "components": [{"type": "RectTransform"},
                {"type": "Image", "fields": {"type": "Filled", "fillMethod": "Radial360"}}]},
            {"name": "Icon", "id": 3, "components": [{"type": "RectTransform"}, {"type": "Image"}]}
        ]})";
    // Needs an id to be asked for by, so the constructor adds one entry of this template per text
    // id. The ref 2 points to the child with id 2, which carries the text.
    static constexpr const char* kTextPopUpTemplate = R"({
        "name": "TextPopUpView",
        "components": [
            {"type": "RectTransform"}, {"type": "CanvasGroup"}, {"type": "WorldSpaceToCanvasSpaceConverter"},
            {"type": "TextPopUpView", "fields": {"_text": {"ref": 2}}}
        ],
        "children": [{"name": "Text", "id": 2, "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";

private:
    // A pool entry over a template written from the object description into the scene's own assets
    // folder; an id enables ids.
    void AddPopUp(const char* objectJson, const std::string& id) {
        // The number is the current size of the list, so entries become PopUp0, PopUp1 and so on,
        // with no name used twice.
        const std::string name = "PopUp" + std::to_string(popUps.popUps.size());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // on disk before the load below reads it.
        std::ofstream(_assets / (name + ".json")) << R"({"object": )" << objectJson << "}";
        Engine::Template* source = Engine::Assets::Load<Engine::Template>(name).get();
        OrvelCore::Game::GameSettings::PopUpsGCSModule::PopUpData data;
        data.popUpTemplate = OrvelCore::Game::Configs::TemplateRef<OrvelCore::Game::UI::PopUpView>(source);
        // An empty id means the entry is not looked up by id, as for the fill pop-up.
        data.enableId = !id.empty();
        data.id = id;
        popUps.popUps.push_back(std::move(data));
    }

public:
    // An item on a trigger box of size 0.5 at the position, its own object (or the parent given).
    RecordingItem* Item(const std::string& name, const Engine::Vector3& position,
                        const ItemOptions& options = {}, Engine::Transform* parent = nullptr) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        object->transform()->SetPosition(position);
        auto* box = object->AddComponent<Physics::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize(Engine::Vector3(0.5f));
        auto* item = object->AddComponent<RecordingItem>();
        // Every item made here writes to the scene's journal, so events of different items stand
        // in the order they happened.
        item->journal = &journal;
        item->SetPriority(options.priority);
        item->SetInstant(options.instant);
        item->SetContinued(options.continued);
        item->SetRepeatable(options.repeatable);
        item->SetInteractTimeout(options.interactTimeout);
        // The item's own object is the pop-up's anchor, so a pop-up follows the box if the test
        // moves it.
        item->_popUpPoint = object->transform();
        return item;
    }

    // A count of zero or less does nothing. RunFor comes through here after rounding to the
    // nearest step: 0.3 s gives 0.3 / 0.02 + 0.5, about 15.5, cut to 15. Without the half, a
    // quotient just below 15 would lose a step.
    void Step(int count) {
        for (int index = 0; index < count; ++index) {
            world.Step(kStep);
        }
    }
    // Whole steps covering the seconds.
    void RunFor(float seconds) { Step(static_cast<int>(seconds / kStep + 0.5f)); }
    // Only sets the position; the sensor's overlaps are worked out in the steps that follow, so
    // call Step before checking the journal.
    void MoveTo(const Engine::Vector3& position) { castaway->transform()->SetPosition(position); }
    // Narrowed to float, so compare times with a tolerance.
    float now() const { return static_cast<float>(world.clock().time); }

    // Returned by reference so that the folder name can raise it. The static sits inside the
    // function, which gives the header one counter for the whole program.
    static int& sceneCount() {
        static int count = 0;
        return count;
    }

    // The sensor module with its ball set from code.
    class SensorModule : public IA::Characters::SurroundInteractorCharacterSensorModule {
    public:
        void Use(Physics::SphereCollider* ball) { _sensor = ball; }
    };

    // The assets root as the scene found it, and the scene's own, set while it lives.
    const std::filesystem::path _previousAssets = Engine::Assets::root();
    // The process id keeps parallel test runs apart and the counter keeps scenes within one run
    // apart: the second scene of process 4242 ends in "-4242-2".
    const std::filesystem::path _assets =
        std::filesystem::temp_directory_path() /
        ("ov-interaction-scene-" + std::to_string(::getpid()) + "-" + std::to_string(++sceneCount()));
    // Declared ahead of the model, the pool and the controller, so member order destroys it after
    // them.
    Engine::World world;
    std::vector<std::string> journal;
    Engine::SceneObject* levelObject = nullptr;
    OrvelCore::Game::Levels::Level* level = nullptr;
    Engine::SceneObject* castaway = nullptr;
    IA::Characters::InteractorCharacterView* view = nullptr;
    IA::Characters::CharacterMovingModule* moving = nullptr;
    Physics::SphereCollider* sensor = nullptr;
    SensorModule* sensorModule = nullptr;
    IA::Characters::InteractorCharacterModel model;
    // Stands before the pool, which points to it, and so outlives it.
    OrvelCore::Game::GameSettings::PopUpsGCSModule popUps;
    OrvelCore::Game::Controllers::PopUpsController pool;
    CountingHaptics haptics;
    std::unique_ptr<IA::Interaction::InteractionController> controller;
};

} // namespace IdleArcadeTesting
