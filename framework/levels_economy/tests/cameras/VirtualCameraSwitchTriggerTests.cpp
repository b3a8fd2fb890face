/*
 * Tests the triggers that switch cameras when a character walks in and switch back when it leaves.
 * Most tests call the enter and exit handlers directly with colliders made by the fixture; the
 * last two put a body in the trigger's way and let the physics report it. Triggers of one type
 * share a static count of those taken, and this decides which entry switches and which exit
 * returns. A test must therefore leave or destroy every trigger it has taken.
 */
#include "CameraSceneFixture.h"

#include "foundation/cameras/IVirtualCameraSwitchUser.h"
#include "framework/levels_economy/cameras/VirtualCameraSwitchTrigger.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using CameraRig::VirtualCamera;
using OrvelCore::Game::Cameras::IVirtualCameraSwitchUser;
using OrvelCore::Game::Cameras::VirtualCameraSwitchMainTrigger;
using OrvelCore::Game::Cameras::VirtualCameraSwitchTrigger;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The player's view: the marker on the character's root.
class SwitchUser : public Engine::Component, public IVirtualCameraSwitchUser {};

class SwitchTriggerTest : public CameraTests::CameraSceneFixture {
protected:
    SwitchTriggerTest() {
        a = AddLinked("A", {5, 0, 0}, false);
        b = AddLinked("B", {0, 5, 0}, false);
        MakeController();
        player = MakeUser("Player");
    }
    // Runs while the scene still stands, so a trigger that a test leaves taken is still counted
    // and fails here.
    ~SwitchTriggerTest() override {
        // The class-wide counts outlive every scene: each test leaves them as it found them.
        EXPECT_FALSE(VirtualCameraSwitchTrigger::enterAuditor().hasBlockers());
        EXPECT_FALSE(VirtualCameraSwitchMainTrigger::mainEnterAuditor().hasBlockers());
    }

    // A character root with the marker and a tagged collider below it.
    Physics::Collider* MakeUser(const char* name, bool tagged = true, bool marked = true) {
        auto* root = Engine::SceneObject::Create(name);
        if (marked) {
            root->AddComponent<SwitchUser>();
        }
        auto* sensor = Engine::SceneObject::Create("Sensor", root->transform());
        if (tagged) {
            sensor->SetTag(std::string(OrvelCore::Game::Cameras::kVirtualCameraSwitchUserTag));
        }
        return sensor->AddComponent<Physics::BoxCollider>();
    }
    template <typename Trigger = VirtualCameraSwitchTrigger>
    Trigger* MakeTrigger(const std::string& id, bool exitToMain = true, Engine::Vector3 at = {0, 0, 0}) {
        auto* object = Engine::SceneObject::Create("Trigger " + id);
        object->transform()->SetPosition(at);
        auto* box = object->AddComponent<Physics::BoxCollider>();
        box->SetIsTrigger(true);
        // Reaches one unit from the object to each side, so a trigger at z = 5 begins at z = 4.
        box->SetSize({2, 2, 2});
        auto* trigger = object->AddComponent<Trigger>();
        trigger->_idConfig = Config(id);
        trigger->_onExitSwitchToMain = exitToMain;
        trigger->virtualCameraController = controller.get();
        trigger->virtualCameraLinks = links;
        // Comes last because it looks for the link with the config's id among the links set above.
        trigger->Construct();
        return trigger;
    }

    VirtualCamera* a = nullptr;
    VirtualCamera* b = nullptr;
    Physics::Collider* player = nullptr;
};

TEST_F(SwitchTriggerTest, OnlyATaggedSwitchUserSwitchesTheCamera) {
    auto* trigger = MakeTrigger("A");
    Physics::Collider* untagged = MakeUser("Untagged", false);
    Physics::Collider* unmarked = MakeUser("Unmarked", true, false);
    // Each of these colliders lacks one condition, and neither may take the trigger.
    trigger->OnTriggerEnter(*untagged);
    trigger->OnTriggerEnter(*unmarked);
    EXPECT_EQ(controller->activeVCam(), main);
    EXPECT_FALSE(trigger->occupied());
    trigger->OnTriggerEnter(*player);
    EXPECT_EQ(controller->activeVCam(), a);
    // This collider never counted as inside, so its exit must not release the trigger that the
    // player still holds.
    trigger->OnTriggerExit(*untagged);
    EXPECT_EQ(controller->activeVCam(), a);
    trigger->OnTriggerExit(*player);
    EXPECT_EQ(controller->activeVCam(), main);
}

TEST_F(SwitchTriggerTest, WithoutExitSwitchingTheCameraStaysAndTheTriggerStaysTaken) {
    auto* trigger = MakeTrigger("A", false);
    Physics::Collider* other = MakeUser("Other");
    trigger->OnTriggerEnter(*player);
    trigger->OnTriggerExit(*player);
    EXPECT_EQ(controller->activeVCam(), a);
    EXPECT_TRUE(trigger->occupied());
    // Puts main back by hand, so that a switch caused by the next entry would show.
    controller->SetActiveMain();
    trigger->OnTriggerEnter(*other);
    EXPECT_EQ(controller->activeVCam(), main) << "later entries are ignored";
    // The exit did not release this trigger; destroying it does, as the fixture's final check
    // requires.
    Engine::DestroyImmediate(trigger->sceneObject());
}

TEST_F(SwitchTriggerTest, OverlappingTriggersKeepTheFirstUntilAllAreLeft) {
    auto* first = MakeTrigger("A");
    auto* second = MakeTrigger("B");
    Physics::Collider* other = MakeUser("Other");
    first->OnTriggerEnter(*player);
    // The first trigger is already taken, so this entry is counted but does not switch to B.
    second->OnTriggerEnter(*other);
    EXPECT_EQ(controller->activeVCam(), a);
    // The second trigger is still taken, so leaving the first changes nothing; main returns only
    // when the last one is left.
    first->OnTriggerExit(*player);
    EXPECT_EQ(controller->activeVCam(), a);
    second->OnTriggerExit(*other);
    EXPECT_EQ(controller->activeVCam(), main);
}

TEST_F(SwitchTriggerTest, AMainTriggerStandsInForMainWhileTaken) {
    auto* trigger = MakeTrigger<VirtualCameraSwitchMainTrigger>("B");
    // Makes B the controller's main camera instead of switching away from main, and B shows at
    // once because main was showing.
    trigger->OnTriggerEnter(*player);
    EXPECT_EQ(controller->main(), b);
    EXPECT_TRUE(b->sceneObject()->activeSelf());
    EXPECT_FALSE(main->sceneObject()->activeSelf());
    EXPECT_TRUE(VirtualCameraSwitchMainTrigger::mainEnterAuditor().hasBlockers());
    EXPECT_FALSE(VirtualCameraSwitchTrigger::enterAuditor().hasBlockers()) << "a count of its own";
    trigger->OnTriggerExit(*player);
    EXPECT_EQ(controller->main(), main);
    EXPECT_TRUE(main->sceneObject()->activeSelf());
    world.Step(0.1f);
    EXPECT_EQ(Live(), "VCam Main");
}

TEST_F(SwitchTriggerTest, ATriggerWithoutALinkOrDisabledAtInjectionStaysInert) {
    Log::Capture log;
    // The config exists but no link carries its id. That is reported as information, not as an
    // error, and the trigger then ignores entries.
    auto* unlinked = MakeTrigger("Nowhere");
    EXPECT_THAT(CameraTests::Messages(log, Log::Level::Info),
                ElementsAre("Didn't find virtual camera link with id Nowhere"));
    unlinked->OnTriggerEnter(*player);
    EXPECT_FALSE(unlinked->occupied());

    // Built by hand because MakeTrigger would construct it while enabled.
    auto* object = Engine::SceneObject::Create("Disabled");
    auto* disabled = object->AddComponent<VirtualCameraSwitchTrigger>();
    disabled->_idConfig = Config("A");
    disabled->virtualCameraController = controller.get();
    disabled->virtualCameraLinks = links;
    disabled->SetEnabled(false);
    disabled->Construct();
    // Enabling it later does not make up for the construction it went through while disabled.
    disabled->SetEnabled(true);
    disabled->OnTriggerEnter(*player);
    EXPECT_EQ(controller->activeVCam(), main);
}

TEST_F(SwitchTriggerTest, ATriggerDestroyedWhileTakenWithdrawsWithoutSwitching) {
    // The player stands in the trigger: the physics reports the entry, and the exit when the
    // trigger's object goes.
    player->transform()->parent()->sceneObject()->AddComponent<Physics::Rigidbody>()->SetIsKinematic(true);
    // With exit switching on, the exit reported on destruction would normally lead back to main,
    // so that pass is the one that shows the camera is left alone.
    for (bool exitToMain : {true, false}) {
        auto* gone = MakeTrigger("A", exitToMain, {0, 0, 0});
        // The player already stands at the origin, inside the new trigger, so the step alone
        // brings the entry.
        world.Step(0.1f);
        ASSERT_EQ(controller->activeVCam(), a);
        world.Step(0.1f);
        events.clear();
        Engine::DestroyImmediate(gone->sceneObject());
        EXPECT_EQ(controller->activeVCam(), a) << "no camera call";
        EXPECT_THAT(events, IsEmpty());

        // The next scene's trigger switches again.
        controller->SetActiveMain();
        // Twenty units away, out of the player's reach, so the physics stays silent and only the
        // calls below count. That B shows proves that the destroyed trigger gave up its place in
        // the shared count.
        auto* next = MakeTrigger("B", true, {20, 0, 0});
        next->OnTriggerEnter(*player);
        EXPECT_EQ(controller->activeVCam(), b) << exitToMain;
        next->OnTriggerExit(*player);
        // Leaves nothing taken or standing before the second pass begins.
        Engine::DestroyImmediate(next->sceneObject());
    }
}

TEST_F(SwitchTriggerTest, AKinematicBodyWalkingInSwitchesTheBrainAndTheSwitchCompletesInUnscaledTime) {
    // Both passes expect the same timing, which holds only if the blend ignores the time scale.
    for (float timeScaleAfterEntering : {1.0f, 0.0f}) {
        brain->defaultBlend = {CameraRig::BlendDefinition::Style::EaseInOut, 1.0f};
        auto* trigger = MakeTrigger("A", true, {0, 0, 5});
        Engine::SceneObject* root = player->transform()->parent()->sceneObject();
        root->transform()->SetPosition({0, 0, 0});
        root->AddComponent<Physics::Rigidbody>()->SetIsKinematic(true);
        // Lets the scene settle with the player still outside the trigger, so the signals cleared
        // next do not mix with those of the walk.
        world.RunFor(0.2f);
        events.clear();

        // Walks forward a step per frame until the trigger switches.
        int frames = 0;
        // At 0.1 units a frame the root reaches the trigger's centre at z = 5 after 50 frames, so
        // the limit of 120 only ends a walk that never switches.
        while (controller->activeVCam() != a && frames < 120) {
            root->transform()->SetPosition(root->transform()->position() + Engine::Vector3(0, 0, 0.1f));
            world.Step(1.0f / 60.0f);
            ++frames;
        }
        ASSERT_EQ(controller->activeVCam(), a);
        EXPECT_THAT(events, ElementsAre("start")) << "the brain took the switch in the same frame";
        EXPECT_EQ(Live(), "VCam A");
        EXPECT_TRUE(brain->isBlending());

        Engine::Time::SetTimeScale(timeScaleAfterEntering);
        // Still short of the one-second blend; the next 0.15 brings the total to 1.05 seconds and
        // past its end.
        world.RunFor(0.9f);
        EXPECT_THAT(events, ElementsAre("start"));
        world.RunFor(0.15f);
        EXPECT_THAT(events, ElementsAre("start", "complete")) << "time scale " << timeScaleAfterEntering;
        EXPECT_FALSE(brain->isBlending());

        Engine::Time::SetTimeScale(1.0f);
        // Far outside the trigger, and the short run lets the physics report the exit.
        root->transform()->SetPosition({0, 0, -20});
        world.RunFor(0.1f);
        EXPECT_EQ(controller->activeVCam(), main) << "walked out";
        // Each pass adds its own body, so this one is removed before the next.
        Engine::DestroyImmediate(root->GetComponent<Physics::Rigidbody>());
        Engine::DestroyImmediate(trigger->sceneObject());
        // Outlasts the one-second blend back to main, so the next pass does not start in the
        // middle of it.
        world.RunFor(1.2f);
    }
}

} // namespace
