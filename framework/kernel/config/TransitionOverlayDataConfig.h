/*
 * Holds the durations, delays and easing curves for showing and hiding the transition overlay,
 * with defaults in the member initialisers.
 */
#pragma once

#include "framework/kernel/config/DataConfig.h"
#include "framework/kernel/config/EaseNames.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/tween/Ease.h"

namespace OrvelCore::Game::Configs::DataConfigs {

// The timings of the scene transition overlay, in seconds.
class TransitionOverlayDataConfig : public DataConfig {
public:
    float showDuration = 0.35f;
    float hideDuration = 0.5f;
    // Played one after the other, the default delay and duration total 0.35 s for showing and 0.85
    // s for hiding.
    float showDelay = 0.0f;
    float hideDelay = 0.35f;
    Tween::Ease showEase = Tween::Ease::OutQuad;
    Tween::Ease hideEase = Tween::Ease::OutQuad;

    static void Describe(Engine::ClassInfo<TransitionOverlayDataConfig, DataConfig>& c);
};

} // namespace OrvelCore::Game::Configs::DataConfigs
