/*
 * Checks the overlay screens and the input blocker through their visible state and the order of
 * their events. Screens are built in code, watched by the fixture's journal and then injected,
 * after which showing and hiding run as tweens while the world steps. A finished hide also
 * destroys the screen, so tests that hide one keep a Ref to its object and compare that with null.
 */
#include "WindowFixture.h"

#include "framework/ui/containers/BlockOverlay.h"
#include "framework/ui/overlays/ProgressOverlayScreen.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/text/Text.h"

#include <gmock/gmock.h>

namespace {

using namespace OrvelCore::Game::UI;
using testing::ElementsAre;

class OverlayScreenTest : public WindowsTest::WindowFixture {
protected:
    // Watch comes before Inject so that the journal can open with the creation event. The caller
    // must not use the returned reference once a hide has ended, since the object is destroyed
    // then.
    DiscTextTimerOverlayScreen& MakeScreen() {
        Engine::SceneObject* root = MakeUiObject("Progress");
        auto* screen = root->AddComponent<DiscTextTimerOverlayScreen>();
        screen->_disc = MakeUiObject("Disc", root)->AddComponent<UI::Image>();
        screen->_txtPercent = MakeUiObject("Percent", root)->AddComponent<UI::Text>();
        Watch(*screen);
        Inject(*root);
        return *screen;
    }
};

TEST_F(OverlayScreenTest, StartsHiddenAndFadesInAndOutOnRealTimeWhilePaused) {
    DiscTextTimerOverlayScreen& screen = MakeScreen();
    const Engine::Ref<Engine::SceneObject> object(screen.sceneObject());
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(screen.group()->alpha, 0.0f);
    // A stopped time scale proves that both fades and the hide's delay run on real time.
    Engine::Time::SetTimeScale(0.0f);

    screen.Show(0.0f);
    EXPECT_TRUE(object->activeSelf());
    Run(0.3f);
    EXPECT_FLOAT_EQ(screen.group()->alpha, 1.0f);

    screen.Hide(0.1f);
    Run(0.2f);
    // The hide is still running 0.2 s after the call and has ended by 0.27 s, so the 0.1 s
    // argument lengthens it and does not replace the fade.
    EXPECT_EQ(Count("hide complete"), 0);
    Run(0.07f);
    EXPECT_EQ(Count("hide complete"), 1);
    EXPECT_EQ(object, nullptr);
    // Each event reaches the screen's own listeners first and the hub second.
    EXPECT_THAT(journal, ElementsAre("created", "hub created", "show start", "hub show start",
                                     "show complete", "hub show complete", "hide start", "hub hide start",
                                     "hide complete", "hub hide complete"));
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(OverlayScreenTest, AKilledHideEndsOnceWhileTheScreenExists) {
    DiscTextTimerOverlayScreen& screen = MakeScreen();
    const Engine::Ref<Engine::SceneObject> object(screen.sceneObject());
    screen.Show(0.0f);
    screen.Hide(0.5f);
    // Killing the fade ends the hide inside this call: completion is raised and the object goes
    // inactive. The object itself still exists until the world runs on, and its destruction must
    // not raise completion again.
    Tween::KillTweensOf(screen.group());
    EXPECT_EQ(Count("hide complete"), 1);
    EXPECT_FALSE(object->activeSelf());
    Run(1.0f);
    EXPECT_EQ(Count("hide complete"), 1);
    EXPECT_EQ(object, nullptr);

    // A screen destroyed during its hide ends nothing.
    DiscTextTimerOverlayScreen& other = MakeScreen();
    other.Hide(0.0f);
    Engine::DestroyImmediate(other.sceneObject());
    Run(0.3f);
    // The count is still the one from the first screen, so the destroyed screen added nothing.
    EXPECT_EQ(Count("hide complete"), 1);
}

TEST_F(OverlayScreenTest, ProgressFillsTheDiscAndRoundsThePercentHalfToEven) {
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0%"}, {0.125f, "12%"}, {0.375f, "38%"}, {0.5f, "50%"}, {0.994f, "99%"}, {1.0f, "100%"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(DiscTextTimerOverlayScreen::PercentText(value), text) << value;
    }
    DiscTextTimerOverlayScreen& screen = MakeScreen();
    screen.SetProgress(0.375f);
    EXPECT_FLOAT_EQ(screen._disc->fillAmount(), 0.375f);
    EXPECT_EQ(screen._txtPercent->text(), "38%");
}

TEST_F(OverlayScreenTest, InterstitialContentIsSwitchedWhenThereIsSome) {
    Engine::SceneObject* root = MakeUiObject("Interstitial");
    auto* screen = root->AddComponent<InterstitialOverlayScreen>();
    Inject(*root);
    // No content is set yet, so this call must simply do nothing.
    screen->ShowContent(true);
    screen->_content = MakeUiObject("Content", root);
    screen->ShowContent(false);
    EXPECT_FALSE(screen->_content->activeSelf());
    screen->ShowContent(true);
    EXPECT_TRUE(screen->_content->activeSelf());
}

TEST_F(OverlayScreenTest, ABlockerStaysActiveUntilEveryActivatorLetsGo) {
    Engine::SceneObject* object = MakeUiObject("WindowBlockOverlay");
    auto* blocker = object->AddComponent<WindowBlockOverlay>();
    EXPECT_FALSE(object->activeSelf());
    int first = 0;
    int second = 0;
    // Activators are told apart by address and held once each. The repeated Activate(&first) adds
    // nothing, so one Deactivate(&first) releases it, and only the second activator then keeps the
    // blocker up. Releasing an absent activator changes nothing.
    blocker->Activate(&first);
    blocker->Activate(&second);
    blocker->Activate(&first);
    EXPECT_TRUE(object->activeSelf());
    blocker->Deactivate(&first);
    EXPECT_TRUE(object->activeSelf());
    blocker->Deactivate(&first);
    blocker->Deactivate("never added");
    EXPECT_TRUE(object->activeSelf());
    blocker->Deactivate(&second);
    EXPECT_FALSE(object->activeSelf());
}

} // namespace
