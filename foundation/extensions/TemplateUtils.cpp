/*
 * Puts a null check in front of Engine::Instantiate, which takes its source by reference: a null
 * source is logged and answered with nullptr, and otherwise source and parent are passed on
 * unchanged.
 */
#include "foundation/extensions/TemplateUtils.h"

namespace OrvelCore::Tools::TemplateUtils {

Engine::SceneObject* Instantiate(const Engine::Template* source, Engine::Transform* parent) {
    if (source == nullptr) {
        Log::Error(instanceIsNullMessage);
        return nullptr;
    }
    return Engine::Instantiate(*source, parent);
}

Engine::SceneObject* Instantiate(const Engine::SceneObject* source, Engine::Transform* parent) {
    if (source == nullptr) {
        Log::Error(instanceIsNullMessage);
        return nullptr;
    }
    return Engine::Instantiate(*source, parent);
}

} // namespace OrvelCore::Tools::TemplateUtils
