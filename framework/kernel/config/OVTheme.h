#pragma once

#include "framework/kernel/config/DataConfig.h"

namespace OrvelCore::Game::Configs::DataConfigs {

// A level theme; concrete themes belong to a game.
class OVTheme : public DataConfig {
public:
    // ApplyInternal, then ApplyRenderSettings.
    void Apply();

    virtual void ApplyInternal() = 0;
    virtual void ApplyRenderSettings() {}
    virtual void Dispose() {}
};

} // namespace OrvelCore::Game::Configs::DataConfigs
