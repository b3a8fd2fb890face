#pragma once

#include "foundation/signals/TheSignal.h"

namespace OrvelCore::Game::API {

// Banners. The framework calls Request (start showing banners), Hide and Destroy.
class IAdsBannerRunner {
public:
    OrvelSignals::TheSignal<> onLoad;
    OrvelSignals::TheSignal<> onLoadFail;
    OrvelSignals::TheSignal<> onClick;
    OrvelSignals::TheSignal<> onShow;
    OrvelSignals::TheSignal<> onHide;

    virtual ~IAdsBannerRunner() = default;

    virtual void Request() = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

} // namespace OrvelCore::Game::API
