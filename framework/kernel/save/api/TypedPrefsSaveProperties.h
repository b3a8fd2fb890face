/*
 * Concrete value types for a property kept in the engine's preferences. Each class hands its key,
 * default and domain to the base through the constructor and adds only two hooks: Read fetches
 * from the preferences with the default as fallback, and Write stores the held _value. Each pair
 * has to use the same preference type, since what Write stores is what Read later asks for.
 */
#pragma once

#include "framework/kernel/save/api/DefaultPrefsSaveProperty.h"

#include <string>

namespace OrvelCore::Game::SaveProperties::Api {

// Stored as the int 1 or 0; any stored value above 0 reads as true.
class BoolPrefsSaveProperty : public DefaultPrefsSaveProperty<bool> {
public:
    explicit BoolPrefsSaveProperty(std::string key, bool defaultValue = false, Domain domain = std::nullopt)
        : DefaultPrefsSaveProperty(std::move(key), defaultValue, std::move(domain)) {}

protected:
    // The default is turned into 1 or 0 first, so it meets the same test as a stored number: a
    // default of true gives 1 > 0, hence true, while a stored 0 or -1 gives false.
    bool Read() override { return Engine::Preferences::GetInt(key(), defaultValue() ? 1 : 0) > 0; }
    void Write() override { Engine::Preferences::SetInt(key(), _value ? 1 : 0); }
};

class IntPrefsSaveProperty : public DefaultPrefsSaveProperty<int> {
public:
    explicit IntPrefsSaveProperty(std::string key, int defaultValue = 0, Domain domain = std::nullopt)
        : DefaultPrefsSaveProperty(std::move(key), defaultValue, std::move(domain)) {}

protected:
    int Read() override { return Engine::Preferences::GetInt(key(), defaultValue()); }
    void Write() override { Engine::Preferences::SetInt(key(), _value); }
};

class FloatPrefsSaveProperty : public DefaultPrefsSaveProperty<float> {
public:
    explicit FloatPrefsSaveProperty(std::string key, float defaultValue = 0.0f, Domain domain = std::nullopt)
        : DefaultPrefsSaveProperty(std::move(key), defaultValue, std::move(domain)) {}

protected:
    float Read() override { return Engine::Preferences::GetFloat(key(), defaultValue()); }
    void Write() override { Engine::Preferences::SetFloat(key(), _value); }
};

class StringPrefsSaveProperty : public DefaultPrefsSaveProperty<std::string> {
public:
    explicit StringPrefsSaveProperty(std::string key, std::string defaultValue = {},
                                     Domain domain = std::nullopt)
        : DefaultPrefsSaveProperty(std::move(key), std::move(defaultValue), std::move(domain)) {}

protected:
    std::string Read() override { return Engine::Preferences::GetString(key(), defaultValue()); }
    void Write() override { Engine::Preferences::SetString(key(), _value); }
};

} // namespace OrvelCore::Game::SaveProperties::Api
