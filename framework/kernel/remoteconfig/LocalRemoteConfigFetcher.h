#pragma once

#include "framework/kernel/remoteconfig/DefaultRemoteConfigFetcher.h"
#include "platform/remoteconfig/RemoteConfigService.h"

#include <cstdint>
#include <string>

namespace OrvelCore::Game::RemoteConfig {

// A fetcher over the local remote configuration source (a JSON file named in that layer's settings):
// a fetch completes on a later frame with the origin of the values read, through the placeholder's
// origin mapping. An installer that replaces BindRemoteConfigService binds it in place of the
// placeholder.
class LocalRemoteConfigFetcher : public DefaultRemoteConfigFetcher {
public:
    LocalRemoteConfigFetcher() = default;
    explicit LocalRemoteConfigFetcher(::RemoteConfig::Settings settings)
        : _service(std::move(settings)) {}

    void Fetch() override;
    bool GetBool(const std::string& key, bool defaultValue = false) override;
    float GetFloat(const std::string& key, float defaultValue = 0) override;
    int GetInt(const std::string& key, int defaultValue = 0) override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override;

private:
    ::RemoteConfig::Service _service;
};

} // namespace OrvelCore::Game::RemoteConfig
