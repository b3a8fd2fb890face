/*
 * Answers which canvas an object belongs to, and enters a canvas in the UI system while it is
 * enabled. The searches climb the parent chain through NearestCanvas, which skips disabled
 * canvases, so switching a canvas off can make a nested one a root. rootCanvas and sortingCanvas
 * repeat that climb on every call and store nothing.
 */
#include "platform/ui/canvas/Canvas.h"

#include <cmath>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/ui/canvas/UiSystem.h"
#include "platform/ui/rect/RectTransform.h"

namespace UI {

void Canvas::SetScaleFactor(float value) {
    // A refused value leaves the previous factor standing. UiSystem divides the screen size by
    // this factor, so zero must not get in.
    if (!std::isfinite(value) || value <= 0.0f) {
        Log::Error(Log::Format("Canvas '{0}': scale factor {1} refused", name(), value));
        return;
    }
    _scaleFactor = value;
}

Canvas* Canvas::NearestCanvas(const Engine::SceneObject& object) {
    for (const Engine::SceneObject* current = &object; current != nullptr; current = current->parent()) {
        for (std::size_t i = 0; i < current->componentCount(); ++i) {
            auto* canvas = Engine::ComponentAs<Canvas>(current->GetComponentAt(i));
            if (canvas != nullptr && canvas->enabled()) {
                return canvas;
            }
        }
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    const Engine::SceneObject* up = sceneObject()->parent();
    return up == nullptr || NearestCanvas(*up) == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* current = this;
    while (!current->isRootCanvas()) {
        // A canvas that is not a root has a parent with an enabled canvas on or above it, so
        // neither the dereference nor the result is null here.
        current = NearestCanvas(*current->sceneObject()->parent());
    }
    return current;
}

Canvas* Canvas::sortingCanvas() {
    Canvas* current = this;
    while (!current->isRootCanvas() && !current->overrideSorting) {
        current = NearestCanvas(*current->sceneObject()->parent());
    }
    return current;
}

RectTransform& Canvas::rectTransform() {
    return RectOf(*sceneObject());
}

bool Canvas::IsRebuildingLayout() {
    Engine::World* world = Engine::World::currentOrNull();
    UiSystem* system = world != nullptr ? world->FindService<UiSystem>() : nullptr;
    return system != nullptr && system->isRebuildingLayout();
}

void Canvas::OnEnable() {
    RectOf(*sceneObject());
    Engine::World::of(*this).Service<UiSystem>().Register(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* system = Engine::World::of(*this).FindService<UiSystem>()) {
        system->Unregister(*this);
    }
}

} // namespace UI
