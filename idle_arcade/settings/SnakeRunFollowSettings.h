#pragma once

#include "framework/kernel/settings/Settings.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelSDK::Modules::IdleArcade::ModuleSettings {

// The chain of followers of the snake-like follow.
class SnakeRunFollowSettings : public OrvelCore::Game::GameSettings::Settings<SnakeRunFollowSettings> {
public:
    static void
    Describe(Engine::ClassInfo<SnakeRunFollowSettings,
                               OrvelCore::Game::GameSettings::Settings<SnakeRunFollowSettings>>& c);

    float distance = 0.0f; // below this a follower slows in proportion to what is left
    float speed = 0.0f;    // units per second of closing in beyond the distance
};

} // namespace OrvelSDK::Modules::IdleArcade::ModuleSettings
