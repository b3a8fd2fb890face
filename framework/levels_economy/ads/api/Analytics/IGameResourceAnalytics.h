/*
 * Interface for reporting currency amounts earned and spent, each with a resource type and a
 * resource id.
 */
#pragma once

#include <string>

namespace OrvelCore::Game::API::Analytics {

// Gains and spendings of the game's currencies.
class IGameResourceAnalytics {
public:
    virtual ~IGameResourceAnalytics() = default;

    // Earning and spending have separate methods, so the direction is told by the call made.
    virtual void TrackGameResourceEventEarn(const std::string& currency, float amount,
                                            const std::string& resourceType,
                                            const std::string& resourceId) = 0;
    virtual void TrackGameResourceEventSpend(const std::string& currency, float amount,
                                             const std::string& resourceType,
                                             const std::string& resourceId) = 0;
};

} // namespace OrvelCore::Game::API::Analytics
