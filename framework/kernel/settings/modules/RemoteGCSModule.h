#pragma once

#include "framework/kernel/settings/GameCoreSettingsModule.h"
#include "platform/engine/assets/FieldTable.h"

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

        static void DescribeFields(Engine::FieldTable<Config>& table) {
            table.Field("gameKey", &Config::gameKey).Field("serviceKey", &Config::serviceKey);
        }
    };

    std::vector<Config> configs;

    std::string label() const override { return "Remote"; }
    std::string description() const override { return "Remote configs"; }

    static void DescribeFields(Engine::FieldTable<RemoteGCSModule>& table) {
        table.Field("configs", &RemoteGCSModule::configs);
    }
};

} // namespace OrvelCore::Game::GameSettings
