/*
 * Drives a dialog window and a glass window through show, hide, repeated calls and destruction on
 * simulated time, then checks the journal, alpha, scale and lifetime. The builders fill the
 * authored fields, start listening and inject last, since injection raises the created signal.
 * Tests clear the journal when only later signals matter. Run lengths are picked to land just
 * before or just after the moment a step is due.
 */
#include "WindowFixture.h"

#include "framework/ui/windows/GlassUIWindow.h"
#include "framework/ui/windows/UIDialogWindow.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"

#include <gmock/gmock.h>

namespace {

using OrvelCore::Game::UI::GlassUIWindow;
using OrvelCore::Game::UI::UIDialogWindow;
using testing::ElementsAre;

// A scene behaviour of its own class, registered so that the context fills it as that class.
class TestGlassWindow : public GlassUIWindow {
public:
    int contentCalls = 0;
    static void Describe(Engine::ClassInfo<TestGlassWindow, GlassUIWindow>& c) {
        c.Name("WindowModelTestGlass");
    }

protected:
    // Ignores the sequence it is given, so it adds no tweens and only the call count shows that it
    // ran.
    void ShowContent(Tween::Sequence) override { ++contentCalls; }
};

// The builders return references to components owned by the scene, which dangle once a window
// destroys itself. Tests that go on past that point check an Engine::Ref.
class WindowModelTest : public WindowsTest::WindowFixture {
protected:
    // An inactive dialog with its overlay and panel, injected.
    UIDialogWindow& MakeDialog(bool ignoreTimeScale = false) {
        Engine::SceneObject* root = MakeUiObject("Dialog");
        // Starts inactive so that a test can see the show switch the object on after its delay.
        root->SetActive(false);
        auto* dialog = root->AddComponent<UIDialogWindow>();
        dialog->_overlay = MakeUiObject("Overlay", root)->AddComponent<UI::Image>();
        dialog->_dialog = MakeUiObject("Panel", root)->AddComponent<UI::CanvasGroup>();
        dialog->_ignoreTimeScale = ignoreTimeScale;
        // Listening has to start before injection, or the "created" entry would be missed.
        Watch(*dialog);
        Inject(*root);
        return *dialog;
    }
    // Unlike the dialog, the faded group sits on the window's own object. The class is registered
    // before injection, which relies on it.
    TestGlassWindow& MakeGlass() {
        Engine::Register<TestGlassWindow>();
        Engine::SceneObject* root = MakeUiObject("Glass");
        root->SetActive(false);
        auto* glass = root->AddComponent<TestGlassWindow>();
        glass->_group = root->AddComponent<UI::CanvasGroup>();
        Watch(*glass);
        Inject(*root);
        return *glass;
    }
};

TEST_F(WindowModelTest, ConstructForwardsEverySignalToTheHubOnceAfterTheWindowsOwnListeners) {
    UIDialogWindow& dialog = MakeDialog();
    EXPECT_THAT(journal, ElementsAre("created", "hub created"));
    journal.clear();
    dialog.Show(0.0f);
    // With no delay, 0.6 s covers the whole show, and 0.4 s below covers the whole hide.
    Run(0.6f);
    dialog.Hide(0.0f);
    Run(0.4f);
    EXPECT_THAT(journal, ElementsAre("show start", "hub show start", "show complete", "hub show complete",
                                     "hide start", "hub hide start", "hide complete", "hub hide complete"));
}

TEST_F(WindowModelTest, DialogShowWaitsItsDelayAndCompletesAfterThePanelScale) {
    UIDialogWindow& dialog = MakeDialog();
    EXPECT_EQ(dialog.overlayCanvasGroup()->alpha, 0.0f);
    EXPECT_EQ(dialog.dialog()->transform()->localScale(), Engine::Vector3(0.0f));
    journal.clear();

    dialog.Show(0.5f);
    EXPECT_THAT(journal, ElementsAre("show start", "hub show start"));
    // At 0.45 s the 0.5 s delay is still running, and at 0.55 s the dialog is active. At 0.95 s
    // the panel is still scaling and at 1.05 s it is done, so the scale must take between 0.45 s
    // and 0.55 s.
    Run(0.45f);
    EXPECT_FALSE(dialog.sceneObject()->activeSelf());
    Run(0.1f);
    EXPECT_TRUE(dialog.sceneObject()->activeSelf());
    Run(0.4f);
    EXPECT_EQ(Count("show complete"), 0);
    Run(0.1f);
    EXPECT_EQ(Count("show complete"), 1);
    EXPECT_FLOAT_EQ(dialog.overlayCanvasGroup()->alpha, 1.0f);
    EXPECT_FLOAT_EQ(dialog.dialog()->transform()->localScale().x, 1.0f);
}

TEST_F(WindowModelTest, DialogHideEndsAfterTheLongestTweenAndDestroysTheDialog) {
    UIDialogWindow& dialog = MakeDialog();
    // The Ref compares equal to null once the object is destroyed, which a plain reference could
    // not tell.
    const Engine::Ref<Engine::SceneObject> object(dialog.sceneObject());
    dialog.Show(0.0f);
    Run(0.2f);
    journal.clear();
    // Hiding during the show kills it: no show complete.
    dialog.Hide(0.1f);
    // 0.4 s after the call is 0.3 s past the delay, too early for completion; at 0.5 s it must
    // have come.
    Run(0.4f);
    EXPECT_EQ(Count("hide complete"), 0);
    Run(0.1f);
    EXPECT_EQ(Count("hide complete"), 1);
    EXPECT_EQ(Count("show complete"), 0);
    // Three more frames leave time for the destruction that follows completion.
    Run(0.05f);
    EXPECT_EQ(object, nullptr);
}

TEST_F(WindowModelTest, DialogRunsWhilePausedOnlyWhenItIgnoresTheTimeScale) {
    UIDialogWindow& unscaled = MakeDialog(true);
    UIDialogWindow& scaled = MakeDialog(false);
    Engine::Time::SetTimeScale(0.0f);
    unscaled.Show(0.0f);
    scaled.Show(0.0f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(unscaled.dialog()->transform()->localScale().x, 1.0f);
    EXPECT_EQ(scaled.dialog()->transform()->localScale().x, 0.0f);
    // Both dialogs write to the same journal, so a count of 1 means that the scaled one has not
    // finished.
    EXPECT_EQ(Count("show complete"), 1);
    // A failed EXPECT does not leave the test, so the normal scale is restored even then.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(WindowModelTest, DialogsShowAgainWithoutAGuard) {
    UIDialogWindow& dialog = MakeDialog();
    journal.clear();
    dialog.Show(0.0f);
    dialog.Show(0.0f);
    Run(0.6f);
    // Each call announces a start, but the second replaces the first's animation, so one
    // completion arrives. For a dialog shown() remains false even after that.
    EXPECT_EQ(Count("show start"), 2);
    EXPECT_EQ(Count("show complete"), 1);
    EXPECT_FALSE(dialog.shown());
}

TEST_F(WindowModelTest, GlassShowsOnceFadesOnScaledTimeAndDestroysItselfOnceHidden) {
    TestGlassWindow& glass = MakeGlass();
    const Engine::Ref<Engine::SceneObject> object(glass.sceneObject());
    EXPECT_EQ(glass._group->alpha, 0.0f);
    journal.clear();
    glass.Show(0.0f);
    // The second call is dropped because the window already counts as shown, which is true at once
    // and not only after the fade.
    glass.Show(0.0f);
    EXPECT_TRUE(glass.shown());
    EXPECT_EQ(Count("show start"), 1);
    Run(0.55f);
    EXPECT_EQ(Count("show complete"), 1);
    EXPECT_EQ(glass.contentCalls, 1);
    EXPECT_FLOAT_EQ(glass._group->alpha, 1.0f);

    glass.Hide(0.0f);
    glass.Hide(0.0f);
    EXPECT_EQ(Count("hide start"), 1);
    Run(0.55f);
    EXPECT_EQ(Count("hide complete"), 1);
    EXPECT_EQ(object, nullptr);
}

TEST_F(WindowModelTest, AWindowDestroyedDuringItsShowCallsNothingBack) {
    TestGlassWindow& glass = MakeGlass();
    UIDialogWindow& dialog = MakeDialog();
    glass.Show(0.1f);
    dialog.Show(0.1f);
    // Both windows go while their 0.1 s delay is pending. The journal is cleared afterwards, and
    // one second is long enough for either show to have finished had it lived.
    Engine::DestroyImmediate(glass.sceneObject());
    Engine::DestroyImmediate(dialog.sceneObject());
    journal.clear();
    Run(1.0f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(WindowModelTest, TheCloseButtonClosesAndHidesWhenAsked) {
    Engine::SceneObject* root = MakeUiObject("Dialog");
    // Built by hand because MakeDialog injects before it returns, and the button must be in place
    // by then.
    auto* dialog = root->AddComponent<UIDialogWindow>();
    dialog->_overlay = MakeUiObject("Overlay", root)->AddComponent<UI::Image>();
    dialog->_dialog = MakeUiObject("Panel", root)->AddComponent<UI::CanvasGroup>();
    dialog->_btnClose = MakeUiObject("Close", root)->AddComponent<UI::Button>();
    dialog->_hideOnCloseClick = true;
    int closes = 0;
    dialog->onCloseClick.On([&closes] { ++closes; });
    Watch(*dialog);
    Inject(*root);
    dialog->btnClose()->onClick.Invoke();
    EXPECT_EQ(closes, 1);
    // No time is run: the click raises the hide start signal within the same call.
    EXPECT_EQ(Count("hide start"), 1);
}

} // namespace
