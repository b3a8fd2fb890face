#pragma once

#include "platform/engine/assets/Asset.h"

#include <string>

namespace OrvelCore::Game::GameSettings {

// Base of the modules of GameCoreNewSettings: an authored data asset of its own, referenced from the
// central asset. Its label and description are fixed per module class.
class GameCoreSettingsModule : public Engine::Asset {
public:
    virtual std::string label() const = 0;
    virtual std::string description() const = 0;
};

} // namespace OrvelCore::Game::GameSettings
