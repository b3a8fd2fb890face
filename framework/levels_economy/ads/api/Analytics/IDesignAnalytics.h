/*
 * Interface for reporting design events by name, with an overload that adds a float value.
 */
#pragma once

#include <string>

namespace OrvelCore::Game::API::Analytics {

class IDesignAnalytics {
public:
    virtual ~IDesignAnalytics() = default;

    virtual void NewDesignEvent(const std::string& eventName) = 0;
    virtual void NewDesignEvent(const std::string& eventName, float eventValue) = 0;
};

} // namespace OrvelCore::Game::API::Analytics
