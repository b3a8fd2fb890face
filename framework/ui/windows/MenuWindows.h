#pragma once

#include "foundation/signals/ASignal.h"
#include "foundation/ui/IUIWindow.h"
#include "foundation/ui/UiSfxPlayers.h"
#include "framework/ui/windows/UIMenuWindow.h"
#include "platform/di/Container.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Ease.h"

#include <string>

namespace UI {
class Button;
class CanvasGroup;
} // namespace UI

namespace OrvelCore::Game::States {
class State;
} // namespace OrvelCore::Game::States

namespace OrvelCore::Game::Levels {
class Level;
} // namespace OrvelCore::Game::Levels

namespace OrvelCore::Game::UI {

// The in-play menu: fades in on a switch to _showAtState and out on a switch to _hideAtState (show is
// tested first), on scaled time, without window signals. A new fade first stops the running one.
// Its restart button, when it has one, restarts the running level.
class GameplayUIMenuWindow : public UIMenuWindow {
public:
    Engine::Ref<::UI::Button> _btnRestart;
    std::string _showAtState = "Play";
    std::string _hideAtState = "End";
    Engine::Ref<Levels::Level> level;
    IButtonUiClickSfxPlayer* buttonUiClickSfxPlayer = nullptr;

    static constexpr float fadeDuration = 0.5f;

    using UIWindow::Hide;
    using UIWindow::Show;
    // Active from the fade's first frame.
    void Show(float delay) override;
    // Inactive once faded out.
    void Hide(float delay) override;

    static void Describe(Engine::ClassInfo<GameplayUIMenuWindow, UIMenuWindow>& c);

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void OnStateSwitch(States::State* state);

    Engine::Ref<::UI::CanvasGroup> _group;
    OrvelSignals::ASignal<States::State*>::CallbackPtr _switch;
};

// The menu visible when the level loads, dismissed once: it is shown only by starting active, and
// its hide stops blocking input at once, dispatches hide start at once and fades out.
class LevelStartUIMenuWindow : public UIMenuWindow, public ILevelStartWindow {
public:
    bool destroyWhenHide = true;
    float hideDuration = 0.75f;
    Tween::Ease hideEase = Tween::Ease::OutQuad;

    using UIWindow::Hide;
    using UIWindow::Show;
    // Not supported: throws std::logic_error.
    void Show(float delay) override;
    // Once; destroys the window 1 s after the fade when destroyWhenHide.
    void Hide(float delay) override;

    static void Describe(Engine::ClassInfo<LevelStartUIMenuWindow, UIMenuWindow, ILevelStartWindow>& c);

protected:
    void Init() override;

private:
    Engine::Ref<::UI::CanvasGroup> _group;
};

} // namespace OrvelCore::Game::UI
