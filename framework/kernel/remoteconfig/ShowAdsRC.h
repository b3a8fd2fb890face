#pragma once

#include "framework/kernel/remoteconfig/PrimitiveValuesRC.h"

#include <string>

namespace OrvelCore::Game::RemoteConfig::Values {

// The remote switch that lets ads start when the ads settings ask for it.
class ShowAdsRC : public Primitives::BoolValueRC {
protected:
    std::string remoteKey() const override { return "showAds"; }
};

} // namespace OrvelCore::Game::RemoteConfig::Values
