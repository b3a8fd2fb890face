/*
 * Creates the transition overlay from the settings' template and ties it to the level being run.
 * Awake makes the overlay and covers the screen, and Construct subscribes to level runs. Each run
 * arranges for the overlay to hide when that level is ready and redirects the overlay's four
 * signals to that level's hub.
 */
#include "framework/ui/transition/TransitionOverlayManager.h"

#include "foundation/declarations/OVSgnl.h"
#include "framework/kernel/settings/GameCoreSettings.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/levels_economy/levels/LevelManager.h"
#include "platform/engine/core/SceneObject.h"

namespace OrvelCore::Game::UI {

namespace {

namespace Overlay = Misc::OVSgnl::ITransitionOverlaySignals;

// Dispatches S on the level's hub while the level lives.
template <typename S>
OrvelSignals::TheSignal<>::CallbackPtr Forward(OrvelSignals::TheSignal<>& from, Levels::Level* level) {
    // The hub is checked at dispatch because the level can change or go after this call. The
    // returned callback is needed later to remove the lambda with Off.
    return from.On([target = Engine::Ref<Levels::Level>(level)] {
        if (Levels::Level* alive = target.get(); alive != nullptr && alive->hub != nullptr) {
            alive->hub->Get<S>().Dispatch();
        }
    });
}

} // namespace

void TransitionOverlayManager::Describe(Engine::ClassInfo<TransitionOverlayManager, Engine::Behaviour>& c) {
    c.Name("TransitionOverlayManager");
    using Self = TransitionOverlayManager;
    c.Field("_belowContainer", &Self::_belowContainer)
        .Field("_container", &Self::_container)
        .Field("_aboveContainer", &Self::_aboveContainer);
}

void TransitionOverlayManager::Awake() {
    const GameSettings::GameCoreSettings* settings = GameSettings::GameCoreSettings::def();
    if (settings == nullptr || !settings->transitionOverlay.overlayTemplate) {
        return;
    }
    // Without an authored container the overlay is placed under the manager itself.
    Engine::Transform* parent = _container.get() != nullptr ? _container.get() : transform();
    if (TransitionOverlay* made = settings->transitionOverlay.overlayTemplate.Instantiate(parent)) {
        _overlay = Engine::Ref<TransitionOverlay>(made);
        made->Initialize();
    }
}

void TransitionOverlayManager::Construct() {
    // A repeated call must not subscribe twice, or each level run would be handled twice.
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    Levels::LevelManager::onLevelRun().On({this, &TransitionOverlayManager::OnLevelRun});
}

void TransitionOverlayManager::OnDestroy() {
    if (_subscribed) {
        // The subscription holds a plain pointer to this manager, so it has to be removed before
        // the manager goes.
        Levels::LevelManager::onLevelRun().Off({this, &TransitionOverlayManager::OnLevelRun});
        _subscribed = false;
    }
    DropForwardings();
}

void TransitionOverlayManager::OnLevelRun(Levels::Level* level) {
    if (level == nullptr || level->hub == nullptr) {
        return;
    }
    // The level's hub may keep this callback longer than the manager lives, hence the Ref. The
    // overlay is looked up when the signal arrives, not now.
    level->hub->Get<Misc::OVSgnl::LevelSignals::Ready>().Once(
        [self = Engine::Ref<TransitionOverlayManager>(this)](Levels::Level*) {
            TransitionOverlayManager* manager = self.get();
            if (manager != nullptr && manager->overlay() != nullptr) {
                manager->overlay()->Hide();
            }
        });
    // The old forwardings go first; otherwise the previous level's hub would go on receiving the
    // overlay's signals while that level lives.
    DropForwardings();
    TransitionOverlay* shown = overlay();
    if (shown == nullptr) {
        return;
    }
    // The order must match the signals array in DropForwardings, which pairs the two by index.
    _forwardings = {Forward<Overlay::ShowStart>(shown->onShowStart(), level),
                    Forward<Overlay::ShowComplete>(shown->onShowComplete(), level),
                    Forward<Overlay::HideStart>(shown->onHideStart(), level),
                    Forward<Overlay::HideComplete>(shown->onHideComplete(), level)};
}

void TransitionOverlayManager::DropForwardings() {
    TransitionOverlay* shown = overlay();
    // If the overlay is gone, its signals went with it, so there is nothing to unsubscribe from.
    if (shown != nullptr) {
        OrvelSignals::TheSignal<>* signals[] = {&shown->onShowStart(), &shown->onShowComplete(),
                                                &shown->onHideStart(), &shown->onHideComplete()};
        for (std::size_t i = 0; i < _forwardings.size(); ++i) {
            if (_forwardings[i] != nullptr) {
                signals[i]->Off(_forwardings[i]);
            }
        }
    }
    // Cleared in either case, so that a second call finds no stale callbacks.
    _forwardings = {};
}

} // namespace OrvelCore::Game::UI
