#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/ui/canvas/UiNode.h"

namespace UI {

// Fades and switches off the UI below it: alpha multiplies down the hierarchy (unless a group
// ignores its parents'), interactable false makes the controls below non-interactable, and
// blocksRaycasts false lets pointers pass through everything below it.
class CanvasGroup final : public UiNode {
public:
    static void Describe(Engine::ClassInfo<CanvasGroup, UiNode>& c);

    CanvasGroup()
        : UiNode(Kind::CanvasGroup) {}

    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The alpha the object's graphics get from every enabled group on it and above it.
    static float EffectiveAlpha(const Engine::SceneObject& object);
    // False when an enabled group on the object or above it (up to one ignoring its parents) is not
    // interactable.
    static bool AllowsInteraction(const Engine::SceneObject& object);
    // False when such a group does not block raycasts.
    static bool AllowsRaycasts(const Engine::SceneObject& object);
};

} // namespace UI
