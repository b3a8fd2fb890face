#pragma once

namespace OrvelCore::Game::API {

// Whether the player allows tracking.
class IUserDataTrackingProvider {
public:
    virtual ~IUserDataTrackingProvider() = default;

    virtual bool IsAnalyticsTrackingEnabled() = 0;
    virtual bool IsAdvertisingTrackingEnabled() = 0;
};

} // namespace OrvelCore::Game::API
