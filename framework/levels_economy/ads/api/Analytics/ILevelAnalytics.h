/*
 * Interface for reporting that a level was started, completed or failed, each by the level's
 * string id.
 */
#pragma once

#include <string>

namespace OrvelCore::Game::API::Analytics {

class ILevelAnalytics {
public:
    virtual ~ILevelAnalytics() = default;

    virtual void LevelStarted(const std::string& id) = 0;
    virtual void LevelCompleted(const std::string& id) = 0;
    virtual void LevelFailed(const std::string& id) = 0;
};

} // namespace OrvelCore::Game::API::Analytics
