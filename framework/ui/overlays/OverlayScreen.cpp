/*
 * Fades a full-screen overlay in and out through the alpha of its canvas group and dispatches a
 * signal at the start and end of each fade. Init leaves the screen transparent and inactive, so
 * Show activates it before fading. Hide ends in one step that deactivates the screen, reports the
 * end and destroys it.
 */
#include "framework/ui/overlays/OverlayScreen.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/tweens/UiTweens.h"

#include <memory>

namespace OrvelCore::Game::UI {

::UI::CanvasGroup* OverlayScreen::group() {
    if (_groupCached == nullptr) {
        _groupCached = sceneObject()->GetOrAddComponent<::UI::CanvasGroup>();
    }
    return _groupCached.get();
}

void OverlayScreen::Init() {
    group()->alpha = 0.0f;
    sceneObject()->SetActive(false);
}

void OverlayScreen::Show(float delay) {
    onShowStart().Dispatch(this);
    sceneObject()->SetActive(true);
    ::UI::Tweens::Fade(*group(), 1.0f, showDuration)
        .SetDelay(delay)
        .SetUpdate(true)
        .SetLink(*this)
        .OnComplete([this] { onShowComplete().Dispatch(this); });
}

void OverlayScreen::Hide(float delay) {
    onHideStart().Dispatch(this);
    // Both callbacks below hold this one flag, so a kill that follows a completion finds it set
    // and does nothing.
    auto ended = std::make_shared<bool>(false);
    const Engine::Ref<OverlayScreen> self(this);
    auto end = [self, ended] {
        if (*ended || self == nullptr) {
            return;
        }
        *ended = true;
        self->sceneObject()->SetActive(false);
        self->onHideComplete().Dispatch(self.get());
        self->Destroy(0.0f);
    };
    ::UI::Tweens::Fade(*group(), 0.0f, hideDuration)
        .SetDelay(delay)
        .SetUpdate(true)
        .SetLink(*this)
        .OnComplete(end)
        .OnKill(end);
}

} // namespace OrvelCore::Game::UI
