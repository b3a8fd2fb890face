#pragma once

#include "framework/kernel/save/data/base/FileSaveData.h"
#include "platform/json/Json.h"
#include "platform/savefile/Codec.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace OrvelCore::Game::SaveProperties::SaveData {

// Values of configurable properties by config key; a value is untyped (any JSON value).
class ConfigPropertiesInternalSaveData : public Base::FileSaveData<ConfigPropertiesInternalSaveData> {
public:
    // Gives the value and true when the key is held; null and false otherwise.
    bool TryGetValue(const std::string& key, Engine::Json& value) const {
        if (_configs) {
            if (const auto found = _configs->find(key); found != _configs->end()) {
                value = found->second;
                return true;
            }
        }
        value = nullptr;
        return false;
    }
    void SetValue(const std::string& key, Engine::Json value) {
        if (!_configs) {
            _configs.emplace();
        }
        (*_configs)[key] = std::move(value);
        DispatchChange();
    }

    static auto StoredFields() {
        return std::tuple{SaveFile::Stored("_configs", &ConfigPropertiesInternalSaveData::_configs)};
    }

private:
    std::optional<std::map<std::string, Engine::Json>> _configs;
};

class ConfigPropertiesSaveData : public Base::FileSavePropertyData<ConfigPropertiesInternalSaveData> {
public:
    using InternalSaveData = ConfigPropertiesInternalSaveData;
    std::string key() const override { return "ConfigProperties"; }
};

} // namespace OrvelCore::Game::SaveProperties::SaveData
