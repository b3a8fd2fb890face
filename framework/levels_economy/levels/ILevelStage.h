#pragma once

#include <string>

namespace OrvelCore::Game::Levels {

class Level;

// A part of a level with an id of its own (the idle-arcade module's rooms are stages).
class ILevelStage {
public:
    virtual ~ILevelStage() = default;
    virtual std::string id() const = 0;
    virtual Level* level() const = 0;
};

} // namespace OrvelCore::Game::Levels
