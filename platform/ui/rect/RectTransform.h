#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include <array>
#include <initializer_list>
#include <memory>
#include <optional>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

namespace UI {

struct LayoutParts;

// An axis-aligned rectangle: position of its lower-left corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Engine::Vector2 min() const { return {x, y}; }
    Engine::Vector2 max() const { return {x + width, y + height}; }
    Engine::Vector2 size() const { return {width, height}; }
    Engine::Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Both edges included.
    bool Contains(const Engine::Vector2& point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    bool operator==(const Rect&) const = default;

    // Authored as {"x", "y", "width", "height"}.
    static void Describe(Engine::ClassInfo<Rect>& c);
};

class RectTransform;

// The anchored position as authored files hold it: written from the rect's current value, and
// applied when the rect wakes up after it was read (the Transform read with it is then ignored).
// A rect read from a file without the field has (0, 0) read.
struct AuthoredAnchoredPosition {
    const RectTransform* owner = nullptr;
    std::optional<Engine::Vector2> read;
};

// The rectangle of a UI object, beside its Transform: it places the object within its parent's
// rectangle by anchors. The anchors (min and max, 0..1 of the parent's rect per axis) fix two points
// of the parent; the object's size is the distance between them plus sizeDelta, and its pivot (0..1
// of its own rect) lies at anchoredPosition from the point between the anchors that the pivot picks.
// The transform's local position is kept at the pivot; moving the transform directly moves the
// anchored position with it. Without a rectangle above it the parent's rect is an empty one at the
// parent's origin. Non-finite values are refused with an error.
class RectTransform final : public Engine::Component {
public:
    static void Describe(Engine::ClassInfo<RectTransform, Engine::Component>& c);

    RectTransform();
    ~RectTransform() override;

    const Engine::Vector2& anchorMin() const { return _anchorMin; }
    const Engine::Vector2& anchorMax() const { return _anchorMax; }
    const Engine::Vector2& pivot() const { return _pivot; }
    Engine::Vector2 anchoredPosition() const;
    const Engine::Vector2& sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(const Engine::Vector2& value);
    void SetAnchorMax(const Engine::Vector2& value);
    void SetAnchors(const Engine::Vector2& min, const Engine::Vector2& max);
    // Like the anchors, the pivot keeps the anchored position: the rect moves around it.
    void SetPivot(const Engine::Vector2& value);
    void SetAnchoredPosition(const Engine::Vector2& value);
    void SetAnchoredPositionX(float x);
    void SetAnchoredPositionY(float y);
    void SetSizeDelta(const Engine::Vector2& value);

    // The lower-left and upper-right corners relative to the anchor points.
    Engine::Vector2 offsetMin() const;
    Engine::Vector2 offsetMax() const;
    void SetOffsetMin(const Engine::Vector2& value);
    void SetOffsetMax(const Engine::Vector2& value);

    // The rect in the object's own space (the pivot at the origin).
    Rect rect() const;
    // The rect it has within a parent rect (what rect() gives with the parent's rect as found).
    Rect RectWithin(const Rect& parentRect) const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    // Sets the size along one axis from the anchors' distance (sizeDelta follows).
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rect's corners in world space: 0 lower left, 1 upper left, 2 upper right, 3 lower right.
    std::array<Engine::Vector3, 4> GetWorldCorners() const;
    std::array<Engine::Vector3, 4> GetLocalCorners() const;

    // Moves the object so that its pivot is at the world point (x and y; z as given).
    void SetWorldPosition(const Engine::Vector3& position);

    // The parent's rect transform, or nullptr.
    RectTransform* parentRect() const;
    // Writes the local position from the anchored values and re-places the children (whose anchors
    // follow this rect). Called by every setter; code that changed a parent's Transform calls it.
    void Reapply();

    // The layout components of its object, brought up to date, for the layout passes.
    const LayoutParts& layoutParts() const;

protected:
    void Awake() override;

private:
    Engine::Vector2 ParentReferencePoint(const Rect& parentRect) const;
    Rect ParentRect() const;
    Engine::Vector2 Size(const Rect& parentRect) const;
    void SyncFromTransform() const;
    bool Refuse(const char* what, std::initializer_list<float> values) const;

    Engine::Vector2 _anchorMin{0.5f};
    Engine::Vector2 _anchorMax{0.5f};
    Engine::Vector2 _pivot{0.5f};
    mutable Engine::Vector2 _anchoredPosition{0.0f};
    Engine::Vector2 _sizeDelta{100.0f};
    // The local position last written, to notice moves made through the Transform.
    mutable Engine::Vector2 _written{0.0f};
    mutable bool _hasWritten = false;
    mutable AuthoredAnchoredPosition _authoredPosition{this, std::nullopt};
    // The parent's rect as last found, while the object keeps that parent.
    mutable const Engine::Transform* _parentSeen = nullptr;
    mutable Engine::Ref<RectTransform> _parentRect;
    mutable std::unique_ptr<LayoutParts> _layoutParts;
};

// The rect transform of the object, added when it has none.
RectTransform& RectOf(Engine::SceneObject& object);
// The rect transform of the object, or nullptr.
RectTransform* FindRect(const Engine::SceneObject& object);

} // namespace UI
