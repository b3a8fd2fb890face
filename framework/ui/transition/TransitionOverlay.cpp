/*
 * Chooses the timing asset an overlay animates with, its own or the game-wide one.
 */
#include "framework/ui/transition/TransitionOverlay.h"

#include "framework/kernel/settings/GameCoreSettings.h"

namespace OrvelCore::Game::UI {

void TransitionOverlay::Describe(Engine::ClassInfo<TransitionOverlay, Engine::Behaviour>& c) {
    c.Field("_useOwnConfig", &TransitionOverlay::_useOwnConfig).Field("_config", &TransitionOverlay::_config);
}

const Configs::DataConfigs::TransitionOverlayDataConfig* TransitionOverlay::config() const {
    // The flag alone decides: an unset _config is not replaced by the global one.
    if (_useOwnConfig) {
        return _config.get();
    }
    const GameSettings::GameCoreSettings* settings = GameSettings::GameCoreSettings::def();
    return settings != nullptr ? settings->transitionOverlay.overlayConfig.get() : nullptr;
}

} // namespace OrvelCore::Game::UI
