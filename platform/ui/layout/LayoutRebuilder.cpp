/*
 * Queues rects whose layout is out of date and rebuilds them. Marking climbs from a rect through
 * parents with an enabled layout group and queues the topmost one reached. RebuildDirty adds the
 * groups that report a change, takes the queue and rebuilds the roots that do not sit below
 * another queued one. A rebuild measures children before parents and places parents before
 * children, first for x and then for y, and a flag on the UI system is set while this runs.
 */
#include "platform/ui/layout/LayoutRebuilder.h"

#include <algorithm>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/ui/canvas/UiSystem.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/LayoutInterfaces.h"
#include "platform/ui/layout/LayoutParts.h"
#include "platform/ui/rect/RectTransform.h"

namespace UI {

namespace {

// Asked for every rect marked for a rebuild and each parent up to the layout root.
bool HasLayoutGroup(const RectTransform& rect) {
    return rect.layoutParts().HasEnabledGroup();
}

// Recurses before asking the object's own elements, since a group adds up sizes its children must
// have worked out already. An object with neither an enabled element nor an enabled group ends the
// descent.
void CalculateInputs(Engine::SceneObject& object, int axis) {
    const RectTransform* rect = object.activeInHierarchy() ? FindRect(object) : nullptr;
    if (rect == nullptr) {
        return;
    }
    const LayoutParts& parts = rect->layoutParts();
    bool anyElement = false;
    for (const LayoutParts::Element& element : parts.elements) {
        anyElement = anyElement || element.component->enabled();
    }
    if (!anyElement && !parts.HasEnabledGroup()) {
        return;
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        CalculateInputs(*object.GetChildObject(i), axis);
    }
    // The parts are looked at again: the children's passes may have changed the object.
    for (const LayoutParts::Element& element : rect->layoutParts().elements) {
        if (!element.component->enabled()) {
            continue;
        }
        if (axis == 0) {
            element.element->CalculateLayoutInputHorizontal();
        } else {
            element.element->CalculateLayoutInputVertical();
        }
    }
}

void Control(Engine::SceneObject& object, int axis) {
    const RectTransform* rect = object.activeInHierarchy() ? FindRect(object) : nullptr;
    if (rect == nullptr) {
        return;
    }
    const LayoutParts& parts = rect->layoutParts();
    bool anyController = false;
    for (const LayoutParts::Controller& controller : parts.controllers) {
        anyController = anyController || controller.component->enabled();
    }
    if (!anyController) {
        return;
    }
    // Self controllers first: a fitter sizes the rect its group then fills.
    for (int pass = 0; pass < 2; ++pass) {
        for (const LayoutParts::Controller& controller : rect->layoutParts().controllers) {
            if (!controller.component->enabled() || controller.self != (pass == 0)) {
                continue;
            }
            if (axis == 0) {
                controller.controller->SetLayoutHorizontal();
            } else {
                controller.controller->SetLayoutVertical();
            }
        }
    }
    // Children come last, because their own controllers work from the sizes just set on them.
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        Control(*object.GetChildObject(i), axis);
    }
}

void NoteLaidOut(Engine::SceneObject& object) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (const RectTransform* rect = FindRect(object)) {
        for (LayoutGroup* group : rect->layoutParts().groups) {
            if (group->enabled()) {
                group->NoteLaidOut();
            }
        }
    } else {
        // The cached parts hang on the rect, so without one the groups are looked up on the object
        // itself.
        for (LayoutGroup* group : object.GetComponents<LayoutGroup>()) {
            if (group->enabled()) {
                group->NoteLaidOut();
            }
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        NoteLaidOut(*object.GetChildObject(i));
    }
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    Engine::World* world = Engine::World::currentOrNull();
    // Components also mark when they are disabled, so a call can arrive with no world to queue in
    // or one that is shutting down; the mark is then dropped.
    if (world == nullptr || world->isShuttingDown()) {
        return;
    }
    RectTransform* root = &rect;
    // A changed child can change the size of each group above it, so the rebuild has to start at
    // the top of the chain. With A above B above C and groups on A and B, marking C queues A if
    // nothing above A has a group; without a group on B, C itself is queued.
    while (RectTransform* up = root->parentRect()) {
        if (!HasLayoutGroup(*up)) {
            break;
        }
        root = up;
    }
    world->Service<UiSystem>().layout().Mark(*root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    Engine::World* world = Engine::World::currentOrNull();
    UiSystem* system = world != nullptr ? &world->Service<UiSystem>() : nullptr;
    // The earlier value is put back afterwards, so a call made during a running rebuild does not
    // clear the flag for the outer one.
    const bool was = system != nullptr && system->isRebuildingLayout();
    if (system != nullptr) {
        system->SetRebuildingLayout(true);
    }
    Rebuild(rect);
    if (system != nullptr) {
        system->SetRebuildingLayout(was);
    }
}

bool LayoutRebuilder::IsRebuildingLayout(const Engine::Component& component) {
    const UiSystem* system = Engine::World::of(component).FindService<UiSystem>();
    return system != nullptr && system->isRebuildingLayout();
}

// The x axis is finished before y is measured, so an element whose height depends on its width,
// such as wrapped text, can use the final width.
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

// Also drops entries whose group no longer exists.
void LayoutRebuilder::Unregister(LayoutGroup& group) {
    std::erase_if(_groups,
                  [&](const Engine::Ref<LayoutGroup>& known) { return !known || known.get() == &group; });
}

// A root is queued once however many of its children mark it.
void LayoutRebuilder::Mark(RectTransform& root) {
    for (const auto& known : _dirty) {
        if (known.get() == &root) {
            return;
        }
    }
    _dirty.emplace_back(&root);
}

void LayoutRebuilder::RebuildDirty(UiSystem& system) {
    // Gone groups are removed first, as the loop below uses each entry without a check.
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
    // Swapping leaves _dirty empty, so marks made during the passes go there and do not change the
    // list being walked.
    dirty.swap(_dirty);
    system.SetRebuildingLayout(true);
    for (const auto& root : dirty) {
        RectTransform* rect = root.get();
        // A root may have been destroyed or turned off since it was marked.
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
    // The swap turns this list into the queue, so an entry left in it would be rebuilt again on
    // the next call.
    dirty.clear();
    _dirty.swap(dirty);
}

} // namespace UI
