/*
 * Builds the scene that soft currency tests run in. SetUp writes settings and templates as assets
 * first, then makes the canvas, the pop-up pool and the level, and resolves the presenter last,
 * when everything bound for it exists. A derived fixture adds modules or pop-ups through the two
 * virtual hooks. A test then makes displays and lets time pass with Advance.
 */
#pragma once

#include "foundation/animation/AnimationTypes.h"
#include "foundation/animation/CooldownPulseAnimation.h"
#include "framework/kernel/controllers/PopUpsController.h"
#include "framework/kernel/settings/modules/PopUpsGCSModule.h"
#include "framework/levels_economy/currencies/CurrencyPresenters.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/levels_economy/tests/support/SettingsFixture.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "framework/ui/containers/Containers.h"
#include "framework/ui/currencies/CurrencyVisualPanel.h"
#include "framework/ui/currencies/GameCurrencyDisplays.h"
#include "platform/di/Container.h"
#include "platform/di/SceneInjection.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/random/Random.h"
#include "platform/log/Log.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/serialization/UiTypes.h"
#include "platform/ui/text/Text.h"

#include <string>
#include <vector>

namespace EconomyTests {

using OrvelCore::Game::Currencies::PlayerSoftCurrencyCollectModel;
using OrvelCore::Game::Currencies::SoftCurrencyPresenter;

// The soft currency with its model and presenter over an overlay canvas with the three pop-up layers,
// a pool holding the coin icon and the "Default" flight (0.1 s more per icon).
class CurrencyFixture : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        ::UI::RegisterUiTypes();
        // Types are registered before a template is loaded, since the JSON below names components
        // by type.
        OrvelCore::Game::UI::RegisterUiFrameworkTypes();
        OrvelCore::Game::Misc::RegisterAnimationTypes();
        // A fixed seed makes the random numbers drawn in a test repeat from run to run.
        Engine::Random::InitState(9);
        // The common currency module in Modules() names this asset by its path, so the two strings
        // must stay equal.
        Write("Fly/Default", R"({"type": "DefaultGameCurrencyPopUpFlyAnimation",
                                 "fields": {"_id": "Default", "applyIndexInsteadOfRandom": true}})");
        WriteModules(Modules());
        Write("PopUps/Coin", R"({"object": {"name": "Coin", "components": [{"type": "RectTransform"},
                 {"type": "CanvasGroup"}, {"type": "WorldSpaceToCanvasSpaceConverter"},
                 {"type": "SoftCurrencyFlyingPopUpView"}]}})");

        Engine::SceneObject* canvasObject = Engine::SceneObject::Create("Canvas");
        canvasObject->AddComponent<::UI::RectTransform>();
        canvas = canvasObject->AddComponent<::UI::Canvas>();
        pool.containerUnderMenu =
            Ui("UnderMenu")->AddComponent<OrvelCore::Game::UI::PopUpContainerUnderMenu>();
        pool.containerOverMenu = Ui("OverMenu")->AddComponent<OrvelCore::Game::UI::PopUpContainerOverMenu>();
        pool.containerOverWindow =
            Ui("OverWindow")->AddComponent<OrvelCore::Game::UI::PopUpContainerOverWindow>();
        OrvelCore::Game::GameSettings::PopUpsGCSModule::PopUpData coin;
        coin.popUpTemplate = OrvelCore::Game::Configs::TemplateRef<OrvelCore::Game::UI::PopUpView>(
            Engine::Assets::Load<Engine::Template>("PopUps/Coin").get());
        popUps.popUps.push_back(coin);
        AddPopUps();
        // The pool is given the address of popUps, which is why the entries live in a member and
        // not in a local of SetUp.
        pool.settings = &popUps;
        pool.Construct();

        level = Engine::SceneObject::Create("Level")->AddComponent<OrvelCore::Game::Levels::Level>();
        level->hub = &hub;
        model.Construct();
        // These instances are bound by address and are not made by the container; only the
        // presenter is.
        container.Bind<OrvelSignals::SignalHub>().FromInstance(&hub);
        container.Bind<OrvelCore::Game::Controllers::PopUpsController>().FromInstance(&pool);
        container.Bind<OrvelCore::Game::Levels::Level>().FromInstance(level);
        container.Bind<PlayerSoftCurrencyCollectModel>().FromInstance(&model);
        container.Bind<SoftCurrencyPresenter>().AsSingle();
        presenter = &container.Resolve<SoftCurrencyPresenter>();
        world.Step(1.0f / 60.0f);
    }
    // The currencies' modules; more are added by overriding.
    virtual std::vector<Module> Modules() {
        // An override replaces this list, so it has to include these two entries if it still needs
        // them.
        return {
            {"_softCurrency", "SoftCurrencyGCSModule", R"({"currencyName": "Coins"})"},
            {"_commonGameCurrency", "CommonGameCurrencyGCSModule", R"({"flyAnimations": ["Fly/Default"]})"}};
    }
    // More pop-up entries before the pool is built.
    virtual void AddPopUps() {}

    void TearDown() override {
        // The entries hold references to templates, so they are dropped before the base class ends
        // the composition and shuts the world down.
        popUps.popUps.clear();
        SettingsFixture::TearDown();
    }

    // Without a parent the object goes directly under the canvas, so canvas must be set before the
    // first such call.
    Engine::SceneObject* Ui(const std::string& name, Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject* object = Engine::SceneObject::Create(
            name, (parent != nullptr ? parent : canvas->sceneObject())->transform());
        object->AddComponent<::UI::RectTransform>();
        return object;
    }
    OrvelCore::Game::UI::SoftCurrencyDisplay& MakeDisplay(OrvelCore::Game::UI::GameCurrencyDisplayType type) {
        Engine::SceneObject* object = Ui("Coins");
        // Kept inactive while components are added and fields are set, so the display becomes
        // active only when its icon, label and type are in place.
        object->SetActive(false);
        object->AddComponent<::UI::CanvasGroup>();
        object->AddComponent<OrvelCore::Game::Misc::CooldownPulseAnimation>();
        Engine::SceneObject* visualObject = Ui("Visual", object);
        auto* visual = visualObject->AddComponent<OrvelCore::Game::UI::CurrencyVisualPanel>();
        Engine::SceneObject* icon = Ui("Icon", visualObject);
        icon->GetComponent<::UI::RectTransform>()->SetAnchoredPosition({200.0f, 300.0f});
        visual->_icon = icon->AddComponent<::UI::Image>();
        visual->_txtAmount = Ui("Amount", visualObject)->AddComponent<::UI::Text>();
        auto* display = object->AddComponent<OrvelCore::Game::UI::SoftCurrencyDisplay>();
        display->_type = type;
        object->SetActive(true);
        Di::InjectHierarchy(container, *object);
        return *display;
    }
    static std::string Label(OrvelCore::Game::UI::SoftCurrencyDisplay& display) {
        return display.visual()->txtAmount()->text();
    }
    void Advance(float seconds) {
        const float step = 1.0f / 60.0f;
        // Time passes in whole frames of 1/60 s, so a length between two frames is rounded up:
        // 0.02 s takes two steps. The 1e-4 margin keeps rounding in t from adding a frame: for 0.1
        // s six steps bring t to about 0.1, and a sum just below it must not start a seventh.
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) {
            world.Step(step);
        }
    }

    OrvelSignals::SignalHub hub{"Scene"};
    Di::Container container{"Scene"};
    ::UI::Canvas* canvas = nullptr;
    OrvelCore::Game::GameSettings::PopUpsGCSModule popUps;
    OrvelCore::Game::Controllers::PopUpsController pool;
    OrvelCore::Game::Levels::Level* level = nullptr;
    PlayerSoftCurrencyCollectModel model;
    SoftCurrencyPresenter* presenter = nullptr;
};

} // namespace EconomyTests
