#pragma once

#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/log/Log.h"

namespace Engine {
class Transform;
}

namespace OrvelCore::Tools::TemplateUtils {

inline constexpr std::string_view instanceIsNullMessage = "Instance is null";

// A new instance of the template under parent (at the root when nullptr), named exactly like the
// template. A missing template logs "Instance is null" and makes nothing.
Engine::SceneObject* Instantiate(const Engine::Template* source, Engine::Transform* parent = nullptr);
Engine::SceneObject* Instantiate(const Engine::SceneObject* source, Engine::Transform* parent = nullptr);

// For a component template the result is the instance's counterpart of that component.
template <typename T>
requires std::is_base_of_v<Engine::Component, T> T* Instantiate(const T* source,
                                                                Engine::Transform* parent = nullptr) {
    if (source == nullptr) {
        Log::Error(instanceIsNullMessage);
        return nullptr;
    }
    return Engine::Instantiate(*source, parent);
}

template <typename T>
T* Instantiate(const Engine::TemplateOf<T>& source, Engine::Transform* parent = nullptr) {
    if (!source) {
        Log::Error(instanceIsNullMessage);
        return nullptr;
    }
    return source.Instantiate(parent);
}

} // namespace OrvelCore::Tools::TemplateUtils
