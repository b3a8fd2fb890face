#include "platform/ui/layout/LayoutRebuilder.h"

#include <algorithm>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/ui/canvas/UiSystem.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/LayoutInterfaces.h"
#include "platform/ui/rect/RectTransform.h"

namespace UI {

namespace {

template <typename Interface>
std::vector<Interface*> Enabled(const Engine::SceneObject& object) {
    std::vector<Interface*> found;
    for (Engine::Component* component : object.GetComponents<Engine::Component>()) {
        if (auto* match = dynamic_cast<Interface*>(component); match != nullptr && component->enabled()) {
            found.push_back(match);
        }
    }
    return found;
}

// Asked for every rect marked for a rebuild and each parent up to the layout root, so it collects
// nothing.
bool HasLayoutGroup(const Engine::SceneObject& object) {
    for (std::size_t index = 0; index < object.componentCount(); ++index) {
        Engine::Component* component = object.GetComponentAt(index);
        if (component->enabled() && dynamic_cast<ILayoutGroup*>(component) != nullptr) {
            return true;
        }
    }
    return false;
}

void CalculateInputs(Engine::SceneObject& object, int axis) {
    if (!object.activeInHierarchy() || object.GetComponent<RectTransform>() == nullptr) {
        return;
    }
    const std::vector<ILayoutElement*> elements = Enabled<ILayoutElement>(object);
    if (elements.empty() && !HasLayoutGroup(object)) {
        return;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        CalculateInputs(*object.GetChildObject(i), axis);
    }
    for (ILayoutElement* element : elements) {
        if (axis == 0) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

void Control(Engine::SceneObject& object, int axis) {
    if (!object.activeInHierarchy() || object.GetComponent<RectTransform>() == nullptr) {
        return;
    }
    const std::vector<ILayoutController*> controllers = Enabled<ILayoutController>(object);
    if (controllers.empty()) {
        return;
    }
    // Self controllers first: a fitter sizes the rect its group then fills.
    for (int pass = 0; pass < 2; ++pass) {
        for (ILayoutController* controller : controllers) {
            const bool self = dynamic_cast<ILayoutSelfController*>(controller) != nullptr;
            if (self != (pass == 0)) {
                continue;
            }
            if (axis == 0) {
                controller->SetLayoutHorizontal();
            } else {
                controller->SetLayoutVertical();
            }
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        Control(*object.GetChildObject(i), axis);
    }
}

void NoteLaidOut(Engine::SceneObject& object) {
    if (!object.activeInHierarchy()) {
        return;
    }
    for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
        if (group->enabled()) {
            group->NoteLaidOut();
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        NoteLaidOut(*object.GetChildObject(i));
    }
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    Engine::World* world = Engine::World::currentOrNull();
    if (world == nullptr || world->isShuttingDown()) {
        return;
    }
    RectTransform* root = &rect;
    while (RectTransform* up = root->parentRect()) {
        if (!HasLayoutGroup(*up->sceneObject())) {
            break;
        }
        root = up;
    }
    world->Service<UiSystem>().layout().Mark(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    Engine::World* world = Engine::World::currentOrNull();
    UiSystem* system = world != nullptr ? &world->Service<UiSystem>() : nullptr;
    const bool was = system != nullptr && system->isRebuildingLayout();
    if (system != nullptr) {
        system->SetRebuildingLayout(true);
    }
    Rebuild(rect);
    if (system != nullptr) {
        system->SetRebuildingLayout(was);
    }
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
    Engine::SceneObject& object = *root.sceneObject();
    CalculateInputs(object, 0);
    Control(object, 0);
    CalculateInputs(object, 1);
    Control(object, 1);
    NoteLaidOut(object);
}

void LayoutRebuilder::Register(LayoutGroup& group) {
    for (const auto& known : _groups) {
        if (known.get() == &group) {
            return;
        }
    }
    _groups.emplace_back(&group);
}

void LayoutRebuilder::Unregister(LayoutGroup& group) {
    std::erase_if(_groups,
                  [&](const Engine::Ref<LayoutGroup>& known) { return !known || known.get() == &group; });
}

void LayoutRebuilder::Mark(RectTransform& root) {
    for (const auto& known : _dirty) {
        if (known.get() == &root) {
            return;
        }
    }
    _dirty.emplace_back(&root);
}

void LayoutRebuilder::RebuildDirty(UiSystem& system) {
    std::erase_if(_groups, [](const Engine::Ref<LayoutGroup>& known) { return !known; });
    for (const auto& group : _groups) {
        if (group->isActiveAndEnabled() && group->ChangedSinceLayout()) {
            MarkLayoutForRebuild(group->rectTransform());
        }
    }
    if (_dirty.empty()) {
        return;
    }
    std::vector<Engine::Ref<RectTransform>> dirty;
    dirty.swap(_dirty);
    system.SetRebuildingLayout(true);
    for (const auto& root : dirty) {
        RectTransform* rect = root.get();
        if (rect == nullptr || !rect->sceneObject()->activeInHierarchy()) {
            continue;
        }
        // Laid out with a dirty root above it.
        bool covered = false;
        for (const auto& other : dirty) {
            if (other.get() != nullptr && other.get() != rect &&
                rect->transform()->IsChildOf(*other->transform())) {
                covered = true;
                break;
            }
        }
        if (!covered) {
            Rebuild(*rect);
        }
    }
    system.SetRebuildingLayout(false);
    // What the passes marked themselves is laid out already. The list keeps its room for the next
    // frame's marks.
    _dirty.clear();
    dirty.clear();
    _dirty.swap(dirty);
}

} // namespace UI
