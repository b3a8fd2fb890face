#pragma once

#include <nlohmann/json.hpp>

#include <memory>

namespace OrvelCore::Tools::CloneUtils {

// A deep copy made by writing the object to JSON and reading a fresh object back, so members the
// type's constructor makes are replaced, never merged into. The type needs the JSON serialiser's
// to_json and from_json.
template <typename T>
T CloneJson(const T& source) {
    const nlohmann::json written = source;
    return written.get<T>();
}

// A missing source gives a missing copy.
template <typename T>
std::shared_ptr<T> CloneJson(const std::shared_ptr<T>& source) {
    if (!source) {
        return nullptr;
    }
    return std::make_shared<T>(CloneJson(*source));
}

} // namespace OrvelCore::Tools::CloneUtils
