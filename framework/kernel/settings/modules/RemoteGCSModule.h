#pragma once

#include "framework/kernel/settings/GameCoreSettingsModule.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>
#include <vector>

namespace OrvelCore::Game::GameSettings {

// Remote configuration: which key of the remote source holds each value the code asks for.
class RemoteGCSModule : public GameCoreSettingsModule {
public:
    struct Config {
        // The key the code asks for.
        std::string gameKey;
        // The key under which the remote-configuration source holds the value.
        std::string serviceKey;

        static void Describe(Engine::ClassInfo<Config>& c) {
            c.Field("gameKey", &Config::gameKey).Field("serviceKey", &Config::serviceKey);
        }
    };

    std::vector<Config> configs;

    std::string label() const override { return "Remote"; }
    std::string description() const override { return "Remote configs"; }

    static void Describe(Engine::ClassInfo<RemoteGCSModule, GameCoreSettingsModule>& c) {
        c.Name("RemoteGCSModule");
        c.Field("configs", &RemoteGCSModule::configs);
    }
};

} // namespace OrvelCore::Game::GameSettings
