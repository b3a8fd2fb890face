/*
 * Works out what the canvas groups on an object and its ancestors add up to. The three queries
 * share one upward walk, ForEachGroup, which their visitor can end early by returning false.
 */
#include "platform/ui/canvas/CanvasGroup.h"

#include <algorithm>

#include "platform/engine/core/SceneObject.h"

namespace UI {

namespace {

template <typename Visit>
void ForEachGroup(const Engine::SceneObject& object, Visit&& visit) {
    for (const Engine::SceneObject* current = &object; current != nullptr; current = current->parent()) {
        bool stop = false;
        for (CanvasGroup* group : current->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) {
                continue;
            }
            if (!visit(*group)) {
                return;
            }
            // Only noted here, so that the object's other groups are still visited before the
            // climb ends.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) {
            return;
        }
    }
}

} // namespace

float CanvasGroup::EffectiveAlpha(const Engine::SceneObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // Each group is clamped before multiplying: 0.5 on the object under a parent's 2.0 gives
        // 0.5.
        alpha *= std::clamp(group.alpha, 0.0f, 1.0f);
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const Engine::SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // Returning the flag ends the walk at the first refusal, so no group higher up can
        // overwrite it.
        allowed = group.interactable;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const Engine::SceneObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        allowed = group.blocksRaycasts;
        return allowed;
    });
    return allowed;
}

} // namespace UI
