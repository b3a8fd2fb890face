/*
 * Ties the authored names of the overlay's timings and eases to the members that hold them.
 */
#include "framework/kernel/config/TransitionOverlayDataConfig.h"

namespace OrvelCore::Game::Configs::DataConfigs {

void TransitionOverlayDataConfig::Describe(Engine::ClassInfo<TransitionOverlayDataConfig, DataConfig>& c) {
    c.Name("TransitionOverlayDataConfig");
    using Self = TransitionOverlayDataConfig;
    // The strings are the authored keys, separate from the C++ names, so a renamed member can keep
    // its key.
    c.Field("showDuration", &Self::showDuration)
        .Field("hideDuration", &Self::hideDuration)
        .Field("showDelay", &Self::showDelay)
        .Field("hideDelay", &Self::hideDelay)
        .Field("showEase", &Self::showEase)
        .Field("hideEase", &Self::hideEase);
}

} // namespace OrvelCore::Game::Configs::DataConfigs
