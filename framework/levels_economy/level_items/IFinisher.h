#pragma once

namespace OrvelCore::Game::Levels {

// Marks the components of objects that may reach a finish.
class IFinisher {
public:
    virtual ~IFinisher() = default;
};

} // namespace OrvelCore::Game::Levels
