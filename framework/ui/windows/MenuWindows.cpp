/*
 * Two menu windows that fade through a canvas group but live differently. The gameplay window
 * follows the state machine: a switch to _showAtState or _hideAtState fades it in or out, as often
 * as needed. The level start window goes one way: it begins visible or not according to
 * _activeAtStart, and can be hidden once. Both fetch or add their group in Init, which must run
 * before Show or Hide since these use it unchecked.
 */
#include "framework/ui/windows/MenuWindows.h"

#include "foundation/declarations/OVSgnl.h"
#include "framework/kernel/states/State.h"
#include "framework/levels_economy/levels/Level.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/tweens/UiTweens.h"

#include <stdexcept>

namespace OrvelCore::Game::UI {

void GameplayUIMenuWindow::Describe(Engine::ClassInfo<GameplayUIMenuWindow, UIMenuWindow>& c) {
    c.Name("GameplayUIMenuWindow");
    c.Field("_btnRestart", &GameplayUIMenuWindow::_btnRestart)
        .Field("_showAtState", &GameplayUIMenuWindow::_showAtState)
        .Field("_hideAtState", &GameplayUIMenuWindow::_hideAtState);
    c.Inject("level", &GameplayUIMenuWindow::level)
        .InjectOptional("buttonUiClickSfxPlayer", &GameplayUIMenuWindow::buttonUiClickSfxPlayer);
}

void GameplayUIMenuWindow::Init() {
    _group = sceneObject()->GetOrAddComponent<::UI::CanvasGroup>();
    _group->alpha = _activeAtStart ? 1.0f : 0.0f;
    if (_btnRestart != nullptr) {
        // The level restarts first, then the click sound plays; each is skipped when its object is
        // absent.
        _btnRestart->onClick.AddListener([this] {
            if (level != nullptr) {
                level->Restart();
            }
            if (buttonUiClickSfxPlayer != nullptr) {
                buttonUiClickSfxPlayer->Play();
            }
        });
    }
    if (hub != nullptr) {
        _switch = hub->Get<Misc::OVSgnl::StateMachineSignals::Switch>().On(
            [this](States::State* state) { OnStateSwitch(state); });
    }
    Log::Info("GameplayMenuWindow Start");
}

void GameplayUIMenuWindow::OnDestroy() {
    // Taken off before the base teardown, because the callback captures this and a later state
    // switch would reach a destroyed window.
    if (_switch != nullptr) {
        _switch->Off();
        _switch = nullptr;
    }
    UIMenuWindow::OnDestroy();
}

void GameplayUIMenuWindow::OnStateSwitch(States::State* state) {
    if (state == nullptr) {
        return;
    }
    const std::string id = state->id();
    // Showing is tested first, so if both fields name the same state the window is shown.
    if (id == _showAtState) {
        UIWindow::Show();
    } else if (id == _hideAtState) {
        UIWindow::Hide();
    }
}

void GameplayUIMenuWindow::Show(float delay) {
    Log::Info("GameplayMenuWindow Show");
    // Show and Hide share the window's id. Killing the earlier fade, including one still in its
    // delay, keeps two tweens from pulling alpha in opposite directions.
    Tween::Runner::of(*this).Kill(windowId());
    ::UI::Tweens::Fade(*_group, 1.0f, fadeDuration)
        .SetDelay(delay)
        .SetId(windowId())
        .SetLink(*this)
        .OnStart([this] { sceneObject()->SetActive(true); });
}

void GameplayUIMenuWindow::Hide(float delay) {
    Log::Info("GameplayMenuWindow Hide");
    Tween::Runner::of(*this).Kill(windowId());
    ::UI::Tweens::Fade(*_group, 0.0f, fadeDuration)
        .SetDelay(delay)
        .SetId(windowId())
        .SetLink(*this)
        .OnComplete([this] { sceneObject()->SetActive(false); });
}

void LevelStartUIMenuWindow::Describe(
    Engine::ClassInfo<LevelStartUIMenuWindow, UIMenuWindow, ILevelStartWindow>& c) {
    c.Name("LevelStartUIMenuWindow");
    c.Field("destroyWhenHide", &LevelStartUIMenuWindow::destroyWhenHide)
        .Field("hideDuration", &LevelStartUIMenuWindow::hideDuration)
        .Field("hideEase", &LevelStartUIMenuWindow::hideEase);
}

void LevelStartUIMenuWindow::Init() {
    // _shown mirrors the starting state, so Hide on a window that began inactive returns without
    // sending any signal.
    _shown = _activeAtStart;
    sceneObject()->SetActive(_activeAtStart);
    _group = sceneObject()->GetOrAddComponent<::UI::CanvasGroup>();
    _group->alpha = _activeAtStart ? 1.0f : 0.0f;
}

void LevelStartUIMenuWindow::Show(float) {
    throw std::logic_error(
        "LevelStartUIMenuWindow.Show is not implemented: the window is shown by starting active");
}

void LevelStartUIMenuWindow::Hide(float delay) {
    if (!_shown) {
        return;
    }
    _shown = false;
    onHideStart().Dispatch(this);
    // Blocking ends at once, even before the delay, so the fading window no longer catches touches
    // meant for what lies beneath.
    _group->blocksRaycasts = false;
    ::UI::Tweens::Fade(*_group, 0.0f, hideDuration)
        .SetEase(hideEase)
        .SetDelay(delay)
        .SetId(windowId())
        .SetLink(*this)
        .OnComplete([this] {
            onHideComplete().Dispatch(this);
            // Without this flag the object stays active at alpha 0, with its raycasts still off.
            if (destroyWhenHide) {
                Engine::World::current().Destroy(sceneObject(), 1.0f);
            }
        });
}

} // namespace OrvelCore::Game::UI
