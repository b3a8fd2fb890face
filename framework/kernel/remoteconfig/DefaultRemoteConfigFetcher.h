#pragma once

#include "framework/kernel/remoteconfig/RemoteConfigApi.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/ClassInfo.h"

#include <cstdint>
#include <string>

namespace OrvelCore::Game::RemoteConfig {

// The placeholder the project binds: it contacts no service and never completes a fetch; its reads
// give false, -1 or an empty text whatever they are asked.
class DefaultRemoteConfigFetcher : public Api::IRemoteConfigFetcher, public Di::IInitializable {
public:
    static void Describe(Engine::ClassInfo<DefaultRemoteConfigFetcher, Engine::NoBase,
                                           Api::IRemoteConfigFetcher, Di::IInitializable>&) {}

    Api::RemoteConfigFetcherSignal& onFetchCompleted() override { return _onFetchCompleted; }
    virtual void Construct() {}
    void Initialize() override {}
    void Fetch() override {}
    bool GetBool(const std::string& key, bool defaultValue = false) override;
    float GetFloat(const std::string& key, float defaultValue = 0) override;
    int GetInt(const std::string& key, int defaultValue = 0) override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") override;

protected:
    // The completion of a service response: its origin (the service's Remote 2, Cached 1, anything
    // else Default) is dispatched on onFetchCompleted.
    void OnFetchCompleted(int responseOrigin);

private:
    Api::RemoteConfigFetcherSignal _onFetchCompleted;
};

} // namespace OrvelCore::Game::RemoteConfig
