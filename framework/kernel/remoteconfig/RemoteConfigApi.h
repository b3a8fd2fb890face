#pragma once

#include "foundation/signals/ASignal.h"

#include <cstdint>
#include <string>

namespace OrvelCore::Game::RemoteConfig::Api {

// Where a remote value came from.
enum class RemoteConfigOrigin : int { Default = 0, Cached = 1, Remote = 2 };

// The fetcher's completion, with the origin of the values it delivers; a field of the fetcher, not a
// hub signal.
class RemoteConfigFetcherSignal : public OrvelSignals::ASignal<RemoteConfigOrigin> {
public:
    RemoteConfigFetcherSignal() = default;
};

// The remote configuration service as the values see it. A fetch completes later, on the main thread,
// by dispatching onFetchCompleted.
class IRemoteConfigFetcher {
public:
    virtual ~IRemoteConfigFetcher() = default;
    virtual RemoteConfigFetcherSignal& onFetchCompleted() = 0;
    virtual void Fetch() = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue = false) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") = 0;
};

// A remote value: IRemoteConfigValue<> asks for a fetch; IRemoteConfigValue<T> adds the typed value in
// effect and its origin.
template <typename T = void>
class IRemoteConfigValue;

template <>
class IRemoteConfigValue<void> {
public:
    virtual ~IRemoteConfigValue() = default;
    virtual void Fetch() = 0;
};

template <typename T>
class IRemoteConfigValue : public IRemoteConfigValue<void> {
public:
    virtual const T& value() const = 0;
    virtual RemoteConfigOrigin origin() const = 0;
};

} // namespace OrvelCore::Game::RemoteConfig::Api
