/*
 * Sorts an object's components into the lists the layout passes walk, by the layout types each one
 * implements. Refresh refills the lists only when the components differ from those last seen,
 * while HasEnabledGroup reads the enabled flags afresh on each call.
 */
#include "platform/ui/layout/LayoutParts.h"

#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/LayoutInterfaces.h"

namespace UI {

void LayoutParts::Refresh(const Engine::SceneObject& object) {
    const std::size_t count = object.componentCount();
    bool same = _seen.size() == count;
    // Compared by position, so a replaced or reordered component counts as a change even when the
    // count is equal.
    for (std::size_t c = 0; same && c < count; ++c) {
        same = _seen[c].get() == object.GetComponentAt(c);
    }
    if (same) {
        return;
    }
    _seen.clear();
    elements.clear();
    controllers.clear();
    ignorers.clear();
    groupComponents.clear();
    groups.clear();
    for (std::size_t c = 0; c < count; ++c) {
        Engine::Component* component = object.GetComponentAt(c);
        _seen.emplace_back(component);
        // The transform is noted in _seen first, so the count and positions match next time, but
        // it is not asked for layout types.
        if (component == object.transform()) {
            continue;
        }
        if (auto* element = Engine::ComponentAs<ILayoutElement>(component)) {
            elements.push_back({component, element});
        }
        if (auto* controller = Engine::ComponentAs<ILayoutController>(component)) {
            controllers.push_back(
                {component, controller, Engine::ComponentAs<ILayoutSelfController>(component) != nullptr});
        }
        if (auto* ignorer = Engine::ComponentAs<ILayoutIgnorer>(component)) {
            ignorers.push_back({component, ignorer});
        }
        if (Engine::ComponentAs<ILayoutGroup>(component) != nullptr) {
            groupComponents.push_back(component);
        }
        // One component can land in several lists: a LayoutGroup is an element, a controller and a
        // group at once.
        if (auto* group = Engine::ComponentAs<LayoutGroup>(component)) {
            groups.push_back(group);
        }
    }
}

bool LayoutParts::HasEnabledGroup() const {
    for (const Engine::Component* component : groupComponents) {
        if (component->enabled()) {
            return true;
        }
    }
    return false;
}

} // namespace UI
