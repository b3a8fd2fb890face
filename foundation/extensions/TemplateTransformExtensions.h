#pragma once

namespace Engine {
class Transform;
}

namespace OrvelCore::Tools::TemplateTransformExtensions {

// Kept for authoring tools: at run time there is nothing to revert.
inline bool RevertAllAddedChildren(Engine::Transform&) {
    return false;
}

} // namespace OrvelCore::Tools::TemplateTransformExtensions
