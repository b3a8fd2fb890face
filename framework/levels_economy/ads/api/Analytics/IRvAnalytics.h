#pragma once

#include <string>

namespace OrvelCore::Game::API::Analytics {

class IRvAnalytics {
public:
    virtual ~IRvAnalytics() = default;

    // A rewarded video was offered to the player.
    virtual void RvSuggested(const std::string& placementName) = 0;
};

} // namespace OrvelCore::Game::API::Analytics
