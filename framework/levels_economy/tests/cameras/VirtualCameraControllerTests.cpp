#include "CameraSceneFixture.h"

#include "foundation/declarations/OVSgnl.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

namespace {

using CameraRig::VirtualCamera;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class VirtualCameraControllerTest : public CameraTests::CameraSceneFixture {
protected:
    // Added before any test makes the controller, so both are known by id, and inactive, so main
    // is the only camera on at the start.
    VirtualCameraControllerTest() {
        a = AddLinked("A", {5, 0, 0}, false);
        b = AddLinked("B", {0, 5, 0}, false);
    }
    static bool Active(const VirtualCamera* camera) { return camera->sceneObject()->activeSelf(); }

    VirtualCamera* a = nullptr;
    VirtualCamera* b = nullptr;
};

TEST_F(VirtualCameraControllerTest, FindsItsCamerasByIdAndReportsUnknownAndTakenIds) {
    Log::Capture log;
    MakeController();
    EXPECT_EQ(controller->Get("A"), a);
    EXPECT_EQ(controller->main(), main);
    EXPECT_EQ(controller->activeVCam(), main) << "main is active at the start";
    EXPECT_TRUE(controller->isMainActive());

    EXPECT_EQ(controller->Get("Missing"), nullptr);
    controller->Add("A", b);
    EXPECT_EQ(controller->Get("A"), a) << "the first keeps the id";
    // The first removal succeeds silently; the second finds nothing and logs, which makes the
    // third of the messages expected below.
    controller->Remove("A");
    controller->Remove("A");
    EXPECT_THAT(CameraTests::Messages(log), ElementsAre("Does not contain virtual camera with id Missing",
                                                        "Already have virtual camera with such id: A",
                                                        "Does not contain virtual camera with id A"));

    Engine::SceneObject* target = Engine::SceneObject::Create("Target");
    // No camera has the id "Gone", yet the other two still get the target.
    controller->SetFollow(target->transform(), {"B", "Main", "Gone"});
    EXPECT_EQ(b->follow.get(), target->transform());
    EXPECT_EQ(main->follow.get(), target->transform());
}

TEST_F(VirtualCameraControllerTest, SwitchingActivatesTheCameraAndAnnouncesIt) {
    MakeController();
    world.Step(0.1f);
    // Drops what was raised while the brain took up main, so the list holds only the switches made
    // below.
    events.clear();
    std::vector<std::pair<VirtualCamera*, VirtualCamera*>> switches;
    hub.Get<OrvelCore::Game::Misc::OVSgnl::VirtualCameraSignals::Switch>().On(
        [&](VirtualCamera* before, VirtualCamera* now) { switches.emplace_back(before, now); });

    controller->SetActive("A");
    EXPECT_TRUE(Active(a));
    EXPECT_FALSE(Active(main));
    // Camera A is already active, so this is no new switch: the list below holds just two pairs.
    controller->SetActive(a);
    world.Step(0.1f);
    EXPECT_EQ(Live(), "VCam A");
    controller->SetActiveMain();
    world.Step(0.1f);
    EXPECT_EQ(Live(), "VCam Main");
    EXPECT_THAT(switches, ElementsAre(std::make_pair(main, a), std::make_pair(a, main)));
    // With cuts, start and complete come in the same step. The "main" signal stands before the
    // second pair because SetActiveMain raises it at once, before the brain has been stepped.
    EXPECT_THAT(events, ElementsAre("start", "complete", "main", "start", "complete"));
}

TEST_F(VirtualCameraControllerTest, AnUnknownIdKeepsTheCameraShown) {
    MakeController();
    controller->SetActive("A");
    Log::Capture log;
    controller->SetActive("Nowhere");
    EXPECT_EQ(controller->activeVCam(), a);
    EXPECT_TRUE(Active(a));
    world.Step(0.1f);
    EXPECT_EQ(Live(), "VCam A");
    EXPECT_THAT(CameraTests::Messages(log), ElementsAre("Does not contain virtual camera with id Nowhere"));
}

TEST_F(VirtualCameraControllerTest, ATimedSwitchReturnsInUnscaledTimeUnlessAnotherSwitchComesFirst) {
    MakeController();
    Engine::Time::SetTimeScale(0.0f);
    // The return is due after 2 + 1 = 3 seconds: A still shows at 2.9 and main is back at 3.1.
    // Scaled time stands still during the whole test, so the count must run in unscaled time.
    controller->SetActive(a, 2.0f, 1.0f);
    EXPECT_EQ(controller->activeVCam(), a);
    world.RunFor(2.9f);
    EXPECT_EQ(controller->activeVCam(), a);
    world.RunFor(0.2f);
    EXPECT_EQ(controller->activeVCam(), main) << "back after delay + duration";

    controller->SetActive(a, 2.0f);
    world.RunFor(1.0f);
    // Comes one second into a two-second switch. Three seconds after that switch its return is
    // long due, but B still shows.
    controller->SetActive(b);
    world.RunFor(2.0f);
    EXPECT_EQ(controller->activeVCam(), b) << "the return was cancelled";

    controller->SetActive(a, 1.0f);
    // Replaces the return of the one-second switch with its own. At 3.5 seconds, past its three,
    // it goes back to A, the camera shown before it, and not to main.
    controller->SetActive(main, 3.0f);
    world.RunFor(1.5f);
    EXPECT_EQ(controller->activeVCam(), main) << "only the last timed switch returns";
    world.RunFor(2.0f);
    EXPECT_EQ(controller->activeVCam(), a);
}

TEST_F(VirtualCameraControllerTest, TheCompletionFollowsTheBlendOfTheLastSwitch) {
    // A blend of one second sets start and complete apart, so the test can switch again in
    // between.
    brain->defaultBlend = {CameraRig::BlendDefinition::Style::EaseInOut, 1.0f};
    MakeController();
    world.Step(0.1f);
    events.clear();
    Engine::Time::SetTimeScale(0.0f);
    controller->SetActive(a);
    world.Step(0.1f);
    EXPECT_THAT(events, ElementsAre("start"));
    world.RunFor(0.5f);
    controller->SetActive(b);
    world.Step(0.1f);
    // Now 1.4 seconds after the switch to A, whose completion would be due, but only 0.8 after the
    // switch to B. The next 0.4 takes B to 1.2 seconds, past its blend.
    world.RunFor(0.7f);
    EXPECT_THAT(events, ElementsAre("start", "start")) << "the first switch's completion is dropped";
    world.RunFor(0.4f);
    EXPECT_THAT(events, ElementsAre("start", "start", "complete"));
    EXPECT_FALSE(brain->isBlending());
}

TEST_F(VirtualCameraControllerTest, ATemporaryMainStandsInForMainUntilItsSetterResetsIt) {
    MakeController();
    // Made after the controller and so not among its links; it is passed by pointer.
    VirtualCamera* temporary = AddLinked("Temp", {1, 1, 1}, false);
    // These two only lend their addresses as identities; their values play no part.
    int setter = 0;
    int stranger = 0;
    controller->SetTempMain(temporary, &setter);
    EXPECT_EQ(controller->main(), temporary);
    EXPECT_FALSE(Active(main));
    EXPECT_TRUE(Active(temporary)) << "main was active, so the stand-in shows";
    world.Step(0.1f);
    EXPECT_EQ(Live(), "VCam Temp");

    controller->SetActive("A");
    controller->SetActiveMain();
    EXPECT_EQ(controller->activeVCam(), temporary);

    controller->ResetTempMain(temporary, &stranger);
    EXPECT_EQ(controller->main(), temporary) << "only its setter resets it";
    controller->ResetTempMain(temporary, &setter);
    EXPECT_EQ(controller->main(), main);
    EXPECT_EQ(controller->activeVCam(), main);
    EXPECT_TRUE(Active(main));
    world.Step(0.1f);
    EXPECT_EQ(Live(), "VCam Main");
}

TEST_F(VirtualCameraControllerTest, ATemporaryMainSetWhileAnotherCameraShowsWaitsForMain) {
    MakeController();
    VirtualCamera* temporary = AddLinked("Temp", {1, 1, 1}, false);
    controller->SetActive("A");
    int setter = 0;
    controller->SetTempMain(temporary, &setter);
    EXPECT_FALSE(Active(temporary));
    EXPECT_EQ(controller->activeVCam(), a);
    controller->SetActiveMain();
    EXPECT_TRUE(Active(temporary));
}

} // namespace
