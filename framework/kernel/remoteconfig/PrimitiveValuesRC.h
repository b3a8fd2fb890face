#pragma once

#include "framework/kernel/remoteconfig/RemoteConfigValue.h"

#include <cstdint>
#include <string>

// The typed remote values: each reads its key from the fetcher with its default.
namespace OrvelCore::Game::RemoteConfig::Values::Primitives {

class BoolValueRC : public RemoteConfigValue<bool> {
protected:
    bool defaultValue() const override { return false; }
    bool GetValue() override { return remoteConfigFetcher->GetBool(remoteKey(), defaultValue()); }
};

class FloatValueRC : public RemoteConfigValue<float> {
protected:
    float GetValue() override { return remoteConfigFetcher->GetFloat(remoteKey(), defaultValue()); }
};

class IntValueRC : public RemoteConfigValue<int> {
protected:
    int GetValue() override { return remoteConfigFetcher->GetInt(remoteKey(), defaultValue()); }
};

class LongValueRC : public RemoteConfigValue<std::int64_t> {
protected:
    std::int64_t GetValue() override { return remoteConfigFetcher->GetLong(remoteKey(), defaultValue()); }
};

// A missing text (null) is the empty string.
class StringValueRC : public RemoteConfigValue<std::string> {
protected:
    std::string GetValue() override { return remoteConfigFetcher->GetString(remoteKey(), defaultValue()); }
};

} // namespace OrvelCore::Game::RemoteConfig::Values::Primitives
