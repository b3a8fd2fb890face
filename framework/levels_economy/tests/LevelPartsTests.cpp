/*
 * Checks single parts of a level: the finish trigger, level items, stages, the skybox and the
 * overlay manager. Instead of loading a scene, the tests build bare scene objects and hand them a
 * signal hub or inject them from a small container. They then call the parts directly and observe
 * them through listeners on that hub, through global state or through the log. Frames are stepped
 * just where a part waits for its start.
 */
#include "LevelsFixture.h"

#include "foundation/bounds/BoundsMB.h"
#include "framework/levels_economy/level_items/FinishTriggerEnter.h"
#include "framework/levels_economy/level_items/IFinisher.h"
#include "framework/levels_economy/levels/LevelItem.h"
#include "framework/levels_economy/levels/LevelSkybox.h"
#include "platform/di/Binder.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace OrvelCore::Game::Levels;
namespace OVSgnl = OrvelCore::Game::Misc::OVSgnl;
using LevelsTest::LevelsFixture;
using LevelsTest::TestTransitionOverlay;
using ::testing::ElementsAre;

// A component that is also an IFinisher, so the finish trigger can find it from a collider on the
// same object or on a child.
class Runner : public Engine::Behaviour, public IFinisher {};
class Crate : public LevelItem {};

// SetStage is tested by id alone, so a stage without a level is enough here.
struct Stage : ILevelStage {
    std::string stageId;
    explicit Stage(std::string value)
        : stageId(std::move(value)) {}
    std::string id() const override { return stageId; }
    Level* level() const override { return nullptr; }
};

// The container hands out the fixture's own hub, so injected objects and those from Make share one
// set of signals. TearDown ends the world before these members are destroyed, so components do not
// outlive the hub they point to.
class LevelPartsTest : public LevelsFixture {
protected:
    LevelPartsTest() { container.Bind<OrvelSignals::SignalHub>().FromInstance(&hub); }

    // A level object injected from the test container (without a start-up controller).
    template <typename T>
    T* Make(const std::string& name, Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        if (parent != nullptr) {
            object->transform()->SetParent(parent->transform(), false);
        }
        T* component = object->AddComponent<T>();
        // The hub is set by hand after the component is added, so T needs an accessible hub member
        // and cannot rely on it while being added.
        component->hub = &hub;
        return component;
    }

    OrvelSignals::SignalHub hub{"Scene"};
    Di::Container container{"Scene"};
};

TEST_F(LevelPartsTest, TheFirstFinisherReachesTheFinishOnce) {
    FinishTriggerEnter* finish = Make<FinishTriggerEnter>("Finish");
    std::vector<IFinisher*> reached;
    hub.Get<OVSgnl::FinishTriggerSignals::Reached>().On(
        [&](IFinisher* finisher) { reached.push_back(finisher); });

    Engine::SceneObject* rock = Engine::SceneObject::Create("Rock");
    auto* rockCollider = rock->AddComponent<Physics::BoxCollider>();
    Engine::SceneObject* first = Engine::SceneObject::Create("First");
    auto* firstRunner = first->AddComponent<Runner>();
    Engine::SceneObject* foot = Engine::SceneObject::Create("Foot");
    foot->transform()->SetParent(first->transform(), false);
    auto* footCollider = foot->AddComponent<Physics::BoxCollider>();
    Engine::SceneObject* second = Engine::SceneObject::Create("Second");
    second->AddComponent<Runner>();
    auto* secondCollider = second->AddComponent<Physics::BoxCollider>();

    // The trigger is called directly, without a physics step. The rock comes first to show that an
    // object without a finisher does not use the trigger up.
    finish->OnTriggerEnter(*rockCollider); // no finisher: ignored
    EXPECT_FALSE(finish->triggered());
    finish->OnTriggerEnter(*footCollider); // the finisher is on the parent
    // Also a valid finisher, but too late: the trigger has fired for the first runner, so the list
    // keeps one entry.
    finish->OnTriggerEnter(*secondCollider);
    EXPECT_THAT(reached, ElementsAre(firstRunner));
    EXPECT_TRUE(finish->triggered());
}

TEST_F(LevelPartsTest, ALevelItemFindsItsLevelAndIsDestroyedOnce) {
    Engine::SceneObject* levelObject = Engine::SceneObject::Create("Level");
    Level* level = levelObject->AddComponent<Level>();
    // Created as a child of the level object, which is how the item can find its level.
    Crate* crate = Make<Crate>("Crate", levelObject);
    EXPECT_EQ(crate->level(), level);
    // The box: the BoundsMB's when there is one.
    auto* box = crate->sceneObject()->AddComponent<OrvelCore::Game::Misc::BoundsMB>();
    box->SetSize(Engine::Vector3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(crate->bounds().size(), Engine::Vector3(2.0f, 4.0f, 6.0f));

    int destroyed = 0;
    hub.Get<OVSgnl::LevelItemSignals::Destroy>().On([&](LevelItem* item) {
        EXPECT_EQ(item, crate);
        ++destroyed;
    });
    Log::Capture log;
    crate->Destroy();
    // No frame runs between the calls, so the pointer is still usable. The second call logs an
    // error and sends no signal, which keeps the count at 1.
    crate->Destroy();
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "This Level Item has been already destroyed."));
}

TEST_F(LevelPartsTest, StagesChangeOnlyToAnotherId) {
    Level* level = Make<Level>("Level");
    int dispatched = 0;
    hub.Get<OVSgnl::LevelSignals::SetStage>().On([&](Level*) { ++dispatched; });
    Stage harbour("Harbour");
    // A different object with an equal id. If stages were compared by address, this one would be
    // accepted and the count below would be 3 instead of 2.
    Stage sameId("Harbour");
    Stage market("Market");
    Log::Capture log;
    level->SetStage(&harbour);
    level->SetStage(&sameId);
    level->SetStage(&market);
    EXPECT_EQ(dispatched, 2);
    EXPECT_EQ(level->currentStage(), &market);
    EXPECT_TRUE(log.Contains(Log::Level::Info, "Set level stage: Harbour"));
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Same stage's id."));
}

TEST_F(LevelPartsTest, ALevelsSkyBecomesTheScenesWhenItStarts) {
    // The test owns the material and the render settings are global, so the skybox is set back to
    // null at the end, before the material is destroyed.
    auto sky = std::make_unique<Engine::Material>(Engine::Shader::Sky);
    auto* skybox = Engine::SceneObject::Create("Level")->AddComponent<LevelSkybox>();
    skybox->_skybox = Engine::AssetRef<Engine::Material>(sky.get());
    EXPECT_NE(Engine::RenderSettings::skybox(), sky.get());
    // A single frame is enough to start the component; until then the scene's sky is unchanged, as
    // the check before it shows.
    world->Step(1.0f / 60.0f);
    EXPECT_EQ(Engine::RenderSettings::skybox(), sky.get());
    Engine::RenderSettings::SetSkybox(nullptr);
}

TEST_F(LevelPartsTest, TheOverlayManagerForwardsOnlyToTheLastLevelRun) {
    Engine::SceneObject* object = Engine::SceneObject::Create("TransitionOverlayManager");
    auto* overlayManager = object->AddComponent<OrvelCore::Game::UI::TransitionOverlayManager>();
    container.Inject(*overlayManager);
    auto* shown = dynamic_cast<TestTransitionOverlay*>(overlayManager->overlay());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->covered); // the screen starts covered
    // With a duration of 0 the overlay runs its completion inside Show and Hide themselves, so the
    // rest of the test needs no frames.
    shown->_duration = 0.0f;

    OrvelSignals::SignalHub firstHub{"First"};
    OrvelSignals::SignalHub secondHub{"Second"};
    Level* first = Make<Level>("First");
    // Replaces the shared hub given by Make. With a hub per level, the entries in heard tell which
    // level the overlay's signals were forwarded to.
    first->hub = &firstHub;
    Level* second = Make<Level>("Second");
    second->hub = &secondHub;
    std::vector<std::string> heard;
    firstHub.Get<OVSgnl::ITransitionOverlaySignals::ShowStart>().On([&] { heard.push_back("first"); });
    secondHub.Get<OVSgnl::ITransitionOverlaySignals::ShowStart>().On([&] { heard.push_back("second"); });
    secondHub.Get<OVSgnl::ITransitionOverlaySignals::HideComplete>().On(
        [&] { heard.push_back("second hidden"); });

    // The signal is static, so the test can announce levels without a running level manager. The
    // second announcement has to detach the first level, although that one never became ready.
    LevelManager::onLevelRun().Dispatch(first);
    LevelManager::onLevelRun().Dispatch(second); // before the first became ready
    shown->Show();
    EXPECT_THAT(heard, ElementsAre("second"));
    // Each level hides the overlay once it is ready.
    second->OnReady();
    EXPECT_THAT(heard, ElementsAre("second", "second hidden"));
    EXPECT_FALSE(shown->covered);

    // The static signal outlives the destroyed object, so the overlay manager must have removed
    // its listener by then; the count of 0 confirms it.
    Engine::World::current().DestroyImmediate(object);
    LevelManager::onLevelRun().Dispatch(second); // the destroyed manager hears nothing
    EXPECT_EQ(LevelManager::onLevelRun().count(), 0);
}

} // namespace
