/*
 * Takes the place of both analytics receivers in a test and writes each call down instead of
 * sending it on. Resource events go to one list and design events to another, in the order of the
 * calls, so a test can compare a whole list at once. Nothing here clears the lists between calls.
 */
#pragma once

#include "framework/levels_economy/ads/api/Analytics/IDesignAnalytics.h"
#include "framework/levels_economy/ads/api/Analytics/IGameResourceAnalytics.h"

#include <string>
#include <vector>

namespace EconomyTests {

// Remembers the resource and design events it is sent.
class AnalyticsSpy : public OrvelCore::Game::API::Analytics::IGameResourceAnalytics,
                     public OrvelCore::Game::API::Analytics::IDesignAnalytics {
public:
    struct Resource {
        std::string flow; // "earn" or "spend"
        std::string currency;
        float amount;
        std::string resourceType;
        std::string resourceId;
        // Compares all five fields, the float amount exactly, so an expected amount must be the
        // same float.
        bool operator==(const Resource&) const = default;
    };

    void TrackGameResourceEventEarn(const std::string& currency, float amount,
                                    const std::string& resourceType, const std::string& resourceId) override {
        resources.push_back({"earn", currency, amount, resourceType, resourceId});
    }
    void TrackGameResourceEventSpend(const std::string& currency, float amount,
                                     const std::string& resourceType,
                                     const std::string& resourceId) override {
        resources.push_back({"spend", currency, amount, resourceType, resourceId});
    }
    void NewDesignEvent(const std::string& eventName) override { designs.push_back(eventName); }
    // The float is dropped: both overloads leave the same record.
    void NewDesignEvent(const std::string& eventName, float) override { designs.push_back(eventName); }

    std::vector<Resource> resources;
    std::vector<std::string> designs;
};

} // namespace EconomyTests
