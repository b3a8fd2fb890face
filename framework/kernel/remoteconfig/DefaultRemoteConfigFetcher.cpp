/*
 * Answers typed reads with fixed values, ignoring both the key and the caller's default, and turns
 * an integer response code into the origin dispatched to subscribers.
 */
#include "framework/kernel/remoteconfig/DefaultRemoteConfigFetcher.h"

namespace OrvelCore::Game::RemoteConfig {

bool DefaultRemoteConfigFetcher::GetBool(const std::string&, bool) {
    return false;
}

float DefaultRemoteConfigFetcher::GetFloat(const std::string&, float) {
    return -1.0f;
}

int DefaultRemoteConfigFetcher::GetInt(const std::string&, int) {
    return -1;
}

std::int64_t DefaultRemoteConfigFetcher::GetLong(const std::string&, std::int64_t) {
    return -1;
}

std::string DefaultRemoteConfigFetcher::GetString(const std::string&, const std::string&) {
    return {};
}

void DefaultRemoteConfigFetcher::OnFetchCompleted(int responseOrigin) {
    // Starting at Default means that a code other than 1 or 2, such as 0 or 7, still dispatches a
    // completion.
    Api::RemoteConfigOrigin origin = Api::RemoteConfigOrigin::Default;
    if (responseOrigin == 2) {
        origin = Api::RemoteConfigOrigin::Remote;
    } else if (responseOrigin == 1) {
        origin = Api::RemoteConfigOrigin::Cached;
    }
    _onFetchCompleted.Dispatch(origin);
}

} // namespace OrvelCore::Game::RemoteConfig
