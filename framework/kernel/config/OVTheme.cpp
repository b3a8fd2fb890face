/*
 * Runs a theme's two overridable apply steps in fixed order.
 */
#include "framework/kernel/config/OVTheme.h"

namespace OrvelCore::Game::Configs::DataConfigs {

void OVTheme::Apply() {
    ApplyInternal();
    ApplyRenderSettings();
}

} // namespace OrvelCore::Game::Configs::DataConfigs
