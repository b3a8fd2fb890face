#pragma once

namespace OrvelCore::Game::API {

// A part of the ad provider that starts with ads: called once, when ads start.
class IAdsStarter {
public:
    virtual ~IAdsStarter() = default;
    virtual void Start() = 0;
};

} // namespace OrvelCore::Game::API
