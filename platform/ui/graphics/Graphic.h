#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/canvas/UiNode.h"
#include "platform/ui/draw/GraphicDrawCache.h"
#include "platform/ui/draw/MeshBuilder.h"
#include "platform/ui/rect/RectTransform.h"

namespace Engine {
class Texture2D;
} // namespace Engine

namespace UI {

class Canvas;
struct Material;
struct Shape;

// A component on the same object as a graphic that changes its triangles after they are made (a
// colour gradient, for instance), in component order.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(MeshBuilder& mesh, const Rect& rect) = 0;
};

// Base of everything the UI draws: a tinted set of triangles in its rect, drawn by its canvas in
// hierarchy order. Its triangles are made again when they are marked dirty or its rect changes.
class Graphic : public UiNode {
public:
    Graphic()
        : UiNode(Kind::Graphic) {}

    const Engine::Color& color() const { return _color; }
    void SetColor(const Engine::Color& value);
    // Multiplies the colour when drawn, without remaking the triangles (a control's state tint).
    const Engine::Color& tint() const { return _tint; }
    void SetTint(const Engine::Color& value) { _tint = value; }
    // Whether pointers can hit it.
    bool raycastTarget = true;
    // nullptr: the default UI material.
    const Material* material = nullptr;

    RectTransform& rectTransform() const;
    Canvas* canvas() const;

    // The texture its uvs refer to; nullptr for plain white.
    virtual const Engine::Texture2D* mainTexture() const { return nullptr; }
    // The shape its triangles are shaded as (DrawMode::Shape), or nullptr for texture times colour.
    virtual const Shape* drawShape() const { return nullptr; }
    // Whether a point in its rect space (already inside its rect) counts as a hit.
    virtual bool IsRaycastLocationValid(const Engine::Vector2& localPoint) const;

    // The triangles in its rect space, made again first when needed; the UI system passes the scale
    // of the canvas it draws on.
    const MeshBuilder& mesh(float canvasScale = 0.0f);
    // The same for the rect its rect transform has now, when the caller knows it already.
    const MeshBuilder& mesh(const Rect& rect, float canvasScale);
    void SetVerticesDirty() { _dirty = true; }
    // Counts the times the triangles were made.
    std::uint64_t meshRevision() const { return _meshRevision; }
    // The UI system's copy of what the graphic drew last.
    GraphicDrawCache& drawCache() { return _drawCache; }

    static void Describe(Engine::ClassInfo<Graphic, UiNode>& c);

protected:
    // Whether the triangles are out of date for a reason the graphic knows itself (text made for
    // another canvas scale, say).
    virtual bool MeshOutdated() const { return false; }
    // The canvas scale of the last draw, 0 before any.
    float drawScale() const { return _drawScale; }
    // Writes the graphic's triangles for its rect; the default is one quad of its colour.
    virtual void PopulateMesh(MeshBuilder& mesh, const Rect& rect);

private:
    mutable Engine::Ref<RectTransform> _rect;
    Engine::Color _color = Engine::Color::white();
    Engine::Color _tint = Engine::Color::white();
    MeshBuilder _mesh;
    Rect _builtRect;
    bool _dirty = true;
    float _drawScale = 0.0f;
    std::uint64_t _meshRevision = 0;
    GraphicDrawCache _drawCache;
};

} // namespace UI
