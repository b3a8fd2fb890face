#pragma once

#include "platform/json/Json.h"

#include <concepts>
#include <memory>

namespace OrvelCore::Tools::CloneUtils {

// A type CloneJson copies: functions declared beside it write it to a JSON value and read a value back
// into a fresh object, Engine::Json ToJson(const T&) and void FromJson(const Engine::Json&, T&).
template <typename T>
concept JsonCopyable = std::default_initializable<T> &&
    requires(const T& source, T& target, const Engine::Json& json) {
    { ToJson(source) } -> std::same_as<Engine::Json>;
    FromJson(json, target);
};

// A deep copy made by writing the object to JSON and reading a fresh object back, so members the
// type's constructor makes are replaced, never merged into.
template <JsonCopyable T>
T CloneJson(const T& source) {
    const Engine::Json written = ToJson(source);
    T copy;
    FromJson(written, copy);
    return copy;
}

// A missing source gives a missing copy.
template <JsonCopyable T>
std::shared_ptr<T> CloneJson(const std::shared_ptr<T>& source) {
    if (!source) {
        return nullptr;
    }
    return std::make_shared<T>(CloneJson(*source));
}

} // namespace OrvelCore::Tools::CloneUtils
