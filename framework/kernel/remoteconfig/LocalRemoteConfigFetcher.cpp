/*
 * Forwards typed reads to the owned service with the caller's key and default, and routes a
 * fetch's completion through the inherited OnFetchCompleted, so it reaches the subscribers of the
 * base class's signal.
 */
#include "framework/kernel/remoteconfig/LocalRemoteConfigFetcher.h"

namespace OrvelCore::Game::RemoteConfig {

// The origin crosses as a plain int, so the mapping rests on the service enum's numeric values:
// renumbering them would compile and report wrong origins.
void LocalRemoteConfigFetcher::Fetch() {
    // The service drops the completion when it is gone, and it goes with this fetcher.
    _service.Fetch([this](::RemoteConfig::Origin origin) { OnFetchCompleted(static_cast<int>(origin)); });
}

bool LocalRemoteConfigFetcher::GetBool(const std::string& key, bool defaultValue) {
    return _service.GetBool(key, defaultValue);
}

float LocalRemoteConfigFetcher::GetFloat(const std::string& key, float defaultValue) {
    return _service.GetFloat(key, defaultValue);
}

int LocalRemoteConfigFetcher::GetInt(const std::string& key, int defaultValue) {
    return _service.GetInt(key, defaultValue);
}

std::int64_t LocalRemoteConfigFetcher::GetLong(const std::string& key, std::int64_t defaultValue) {
    return _service.GetLong(key, defaultValue);
}

std::string LocalRemoteConfigFetcher::GetString(const std::string& key, const std::string& defaultValue) {
    return _service.GetString(key, defaultValue);
}

} // namespace OrvelCore::Game::RemoteConfig
