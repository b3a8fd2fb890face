/*
 * Keeps a graphic's triangles between draws and makes them again only when something they depend
 * on has changed. Setters mark them dirty; mesh() then clears the builder, has the subclass fill
 * it through PopulateMesh and lets the modifiers on the object edit the result.
 */
#include "platform/ui/graphics/Graphic.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/ui/canvas/Canvas.h"

namespace UI {

// The colour is written into the vertices, so unlike the tint it needs a rebuild.
void Graphic::SetColor(const Engine::Color& value) {
    _color = value;
    _dirty = true;
}

RectTransform& Graphic::rectTransform() const {
    if (RectTransform* cached = _rect.get()) {
        return *cached;
    }
    RectTransform& rect = RectOf(*sceneObject());
    _rect = &rect;
    return rect;
}

Canvas* Graphic::canvas() const {
    return Canvas::NearestCanvas(*sceneObject());
}

bool Graphic::IsRaycastLocationValid(const Engine::Vector2&) const {
    return true;
}

void Graphic::PopulateMesh(MeshBuilder& mesh, const Rect& rect) {
    mesh.AddQuad(rect.min(), rect.max(), {0.0f, 0.0f}, {1.0f, 1.0f}, _color);
}

const MeshBuilder& Graphic::mesh(float canvasScale) {
    return mesh(rectTransform().rect(), canvasScale);
}

const MeshBuilder& Graphic::mesh(const Rect& rect, float canvasScale) {
    // Stored before the staleness test, so that MeshOutdated and PopulateMesh can read the new
    // scale through drawScale(). A scale of 0 keeps the last one.
    if (canvasScale > 0.0f) {
        _drawScale = canvasScale;
    }
    if (_dirty || !(rect == _builtRect) || MeshOutdated()) {
        _mesh.Clear();
        PopulateMesh(_mesh, rect);
        for (IMeshModifier* modifier : GetComponents<IMeshModifier>()) {
            if (auto* component = dynamic_cast<Engine::Component*>(modifier);
                component == nullptr || component->enabled()) {
                modifier->ModifyMesh(_mesh, rect);
            }
        }
        _builtRect = rect;
        _dirty = false;
        ++_meshRevision;
    }
    return _mesh;
}

} // namespace UI
