#pragma once

#include "framework/kernel/save/api/FileSaveProperty.h"

#include <string>

namespace OrvelCore::Game::SaveProperties::Api {

// A file property whose key, default and domain are given when it is made (by models and scene
// objects), optionally released with a scene object.
template <typename T>
class TheSaveProperty : public FileSaveProperty<T> {
public:
    explicit TheSaveProperty(std::string key, T defaultValue = T{}, Domain domain = std::nullopt,
                             Engine::SceneObject* linkToDispose = nullptr)
        : _key(std::move(key))
        , _defaultValue(std::move(defaultValue)) {
        this->SetDomain(std::move(domain));
        if (linkToDispose != nullptr) {
            this->LinkToDispose(*linkToDispose);
        }
    }

    std::string key() const override { return _key; }
    T defaultValue() const override { return _defaultValue; }

private:
    const std::string _key;
    const T _defaultValue;
};

} // namespace OrvelCore::Game::SaveProperties::Api
