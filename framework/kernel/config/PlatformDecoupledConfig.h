#pragma once

#include "platform/engine/app/Application.h"
#include "platform/engine/assets/ClassInfo.h"

#include <utility>

namespace OrvelCore::Game::Configs {

template <typename T = void>
class PlatformDecoupledConfig;

// The common type of all platform-decoupled values, written PlatformDecoupledConfig<>.
template <>
class PlatformDecoupledConfig<void> {};

// A settings value with one common value, optional values per platform and a runtime override. The
// constructor's value is the common value (the code default of a settings field); per-platform values
// are read only when the value is marked decoupled.
template <typename T>
class PlatformDecoupledConfig : public PlatformDecoupledConfig<> {
public:
    PlatformDecoupledConfig() = default;
    explicit PlatformDecoupledConfig(T initValue)
        : _commonValue(std::move(initValue)) {}

    // The runtime value when one is set; else, when decoupled, the running platform's value; else the
    // common value.
    const T& value() const;

    void SetRuntimeValue(T rtValue) {
        _useRuntimeValue = true;
        _runtimeValue = std::move(rtValue);
    }
    void ResetRuntimeValue() {
        _useRuntimeValue = false;
        _runtimeValue = T{};
    }

    // Settings data that still calls the common value "_defaultValue" loads into it.
    static void Describe(Engine::ClassInfo<PlatformDecoupledConfig, PlatformDecoupledConfig<>>& c) {
        c.Field("_commonValue", &PlatformDecoupledConfig::_commonValue)
            .Alias("_defaultValue")
            .Field("_androidValue", &PlatformDecoupledConfig::_androidValue)
            .Field("_iosValue", &PlatformDecoupledConfig::_iosValue)
            .Field("_webGlValue", &PlatformDecoupledConfig::_webGlValue)
            .Field("_editorValue", &PlatformDecoupledConfig::_editorValue)
            .Field("_decoupledEditorValue", &PlatformDecoupledConfig::_decoupledEditorValue)
            .Field("_decoupled", &PlatformDecoupledConfig::_decoupled);
    }

private:
    const T& PlatformValue(Engine::RuntimePlatform platform) const;

    T _commonValue{};
    T _androidValue{};
    T _iosValue{};
    T _webGlValue{};
    T _editorValue{};
    bool _decoupledEditorValue = false;
    bool _decoupled = false;

    bool _useRuntimeValue = false;
    T _runtimeValue{};
};

template <typename T>
const T& PlatformDecoupledConfig<T>::value() const {
    if (_useRuntimeValue) {
        return _runtimeValue;
    }
    if (_decoupled) {
        return PlatformValue(Engine::Application::platform());
    }
    return _commonValue;
}

// The editor stands in for the phone the game ships for, unless it has a value of its own.
template <typename T>
const T& PlatformDecoupledConfig<T>::PlatformValue(Engine::RuntimePlatform platform) const {
    switch (platform) {
    case Engine::RuntimePlatform::Android:
        return _androidValue;
    case Engine::RuntimePlatform::IOS:
        return _iosValue;
    case Engine::RuntimePlatform::WebGL:
        return _webGlValue;
    case Engine::RuntimePlatform::Editor:
        return _decoupledEditorValue ? _editorValue : _androidValue;
    }
    return _commonValue;
}

} // namespace OrvelCore::Game::Configs
