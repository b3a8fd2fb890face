#pragma once

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace UI {

class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class LayoutGroup;

// The components of one object the layout passes ask for, in component order, each found by its
// type once and again only when the object's components change. Whether each is enabled is asked
// when it is used.
struct LayoutParts {
    struct Element {
        Engine::Component* component;
        ILayoutElement* element;
    };
    struct Controller {
        Engine::Component* component;
        ILayoutController* controller;
        // A controller of its own rect (a size fitter), which runs before the groups.
        bool self;
    };
    struct Ignorer {
        Engine::Component* component;
        ILayoutIgnorer* ignorer;
    };

    std::vector<Element> elements;
    std::vector<Controller> controllers;
    std::vector<Ignorer> ignorers;
    // The layout groups, as components and as the group base the rebuilder notes layouts on.
    std::vector<Engine::Component*> groupComponents;
    std::vector<LayoutGroup*> groups;

    // Finds the parts again when the object's components are not those last seen.
    void Refresh(const Engine::SceneObject& object);
    bool HasEnabledGroup() const;

private:
    std::vector<Engine::Ref<Engine::Component>> _seen;
};

} // namespace UI
