/*
 * Keeps a UI object's anchored placement and its Transform's local position in step, in both
 * directions. SyncFromTransform takes in moves made through the Transform; Reapply writes the
 * local position from the anchored values and goes down through the child rects. The setters of
 * anchored values sync first, change their member and reapply last, and new ones must keep that
 * order. Sizes are not stored: rect() works them out from the parent's rect, which asks its own
 * parent in turn.
 */
#include "platform/ui/rect/RectTransform.h"

#include <cmath>
#include <typeinfo>
#include <utility>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/ui/layout/LayoutParts.h"

namespace UI {

using Engine::Vector2;
using Engine::Vector3;

RectTransform& RectOf(Engine::SceneObject& object) {
    if (RectTransform* found = FindRect(object)) {
        return *found;
    }
    return *object.AddComponent<RectTransform>();
}

RectTransform* FindRect(const Engine::SceneObject& object) {
    // Past the object's transform, which never is one; the class is final, so its type says it all.
    for (std::size_t c = 0; c < object.componentCount(); ++c) {
        Engine::Component* component = object.GetComponentAt(c);
        if (component != object.transform() && typeid(*component) == typeid(RectTransform)) {
            return static_cast<RectTransform*>(component);
        }
    }
    return nullptr;
}

RectTransform::RectTransform() = default;

// Defined here, where LayoutParts is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
RectTransform::~RectTransform() = default;

const LayoutParts& RectTransform::layoutParts() const {
    if (_layoutParts == nullptr) {
        _layoutParts = std::make_unique<LayoutParts>();
    }
    // Refreshed on each call, so a reference kept from an earlier call sees its contents change
    // with the next one.
    _layoutParts->Refresh(*sceneObject());
    return *_layoutParts;
}

// ---- placement ----

RectTransform* RectTransform::parentRect() const {
    Engine::Transform* up = transform()->parent();
    if (up == nullptr) {
        return nullptr;
    }
    // A parent keeps its rect until the rect is destroyed; one without a rect may get one later.
    if (up == _parentSeen) {
        // Only a rect that was found counts as known. A remembered null falls through to a new
        // search, so a rect added to the same parent later is picked up.
        if (RectTransform* known = _parentRect.get()) {
            return known;
        }
    }
    RectTransform* found = FindRect(*up->sceneObject());
    _parentSeen = up;
    _parentRect = found;
    return found;
}

Rect RectTransform::ParentRect() const {
    RectTransform* up = parentRect();
    return up != nullptr ? up->rect() : Rect{};
}

Vector2 RectTransform::Size(const Rect& parentRect) const {
    // A parent 400 wide with anchors 0.25 and 0.75 and a sizeDelta of 20 gives 400 * 0.5 + 20 =
    // 220. With both anchors equal the size is sizeDelta alone.
    return parentRect.size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

Vector2 RectTransform::ParentReferencePoint(const Rect& parentRect) const {
    // The pivot picks the point between the anchors: with anchors 0.25 and 0.75, pivot 0 picks
    // 0.25 and pivot 0.5 picks 0.5. In a parent reaching from -200 to 200 these are -100 and 0.
    const Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parentRect.min() + parentRect.size() * anchor;
}

void RectTransform::SyncFromTransform() const {
    const Vector3& local = transform()->localPosition();
    const Vector2 now{local.x, local.y};
    // The exchange empties the read value, so it is applied once and later syncs follow the
    // Transform again.
    if (const std::optional<Vector2> authored = std::exchange(_authoredPosition.read, std::nullopt)) {
        // A value read from a file wins over the Transform read with it.
        _anchoredPosition =
            std::isfinite(authored->x) && std::isfinite(authored->y) ? *authored : Vector2(0.0f);
        _written = now;
        _hasWritten = true;
    } else if (!_hasWritten) {
        // First contact without a file value: the anchored position is derived from where the
        // Transform already is, so the object does not jump.
        _anchoredPosition = now - ParentReferencePoint(ParentRect());
        _written = now;
        _hasWritten = true;
    } else if (now != _written) {
        // Only the difference is added: a move from x 10 to x 15 raises the anchored x by 5,
        // whatever the anchors are.
        _anchoredPosition += now - _written;
        _written = now;
    }
}

void RectTransform::Reapply() {
    // Must come before the write below, which would otherwise overwrite a move made through the
    // Transform since the last sync.
    SyncFromTransform();
    const Vector2 point = ParentReferencePoint(ParentRect()) + _anchoredPosition;
    Vector3 local = transform()->localPosition();
    local.x = point.x;
    local.y = point.y;
    transform()->SetLocalPosition(local);
    // Remembering the written point keeps the next sync from taking this write for an outside
    // move.
    _written = point;
    Engine::Transform* own = transform();
    for (std::size_t i = 0; i < own->childCount(); ++i) {
        // A child without a rect ends the descent on its branch; rects further below it are not
        // re-placed from here.
        if (auto* child = FindRect(*own->GetChild(i)->sceneObject())) {
            child->Reapply();
        }
    }
}

void RectTransform::Awake() {
    // Only a value read from a file needs placing here. A rect made in code leaves its Transform
    // alone until something asks for its position or sets a value.
    if (_authoredPosition.read) {
        Reapply();
    }
}

bool RectTransform::Refuse(const char* what, std::initializer_list<float> values) const {
    for (float value : values) {
        // Setters call this before they change anything, so a refused value leaves the rect as it
        // was.
        if (!std::isfinite(value)) {
            Log::Error(Log::Format("RectTransform of '{0}': a non-finite {1} is refused", name(), what));
            return true;
        }
    }
    return false;
}

// ---- values ----

Vector2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return _anchoredPosition;
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    SetAnchors(value, _anchorMax);
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    SetAnchors(_anchorMin, value);
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    if (Refuse("anchor", {min.x, min.y, max.x, max.y})) {
        return;
    }
    // The first sync derives the anchored position from the current anchors, so it has to run
    // before they are replaced.
    SyncFromTransform();
    if (min != _anchorMin || max != _anchorMax) {
        transform()->NoteHierarchyChanged();
    }
    _anchorMin = min;
    _anchorMax = max;
    Reapply();
}

void RectTransform::SetPivot(const Vector2& value) {
    if (Refuse("pivot", {value.x, value.y})) {
        return;
    }
    SyncFromTransform();
    if (value != _pivot) {
        transform()->NoteHierarchyChanged();
    }
    _pivot = value;
    Reapply();
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    if (Refuse("anchored position", {value.x, value.y})) {
        return;
    }
    SyncFromTransform();
    _anchoredPosition = value;
    Reapply();
}

void RectTransform::SetAnchoredPositionX(float x) {
    // The getter syncs, so the y passed on includes moves made through the Transform.
    SetAnchoredPosition({x, anchoredPosition().y});
}

void RectTransform::SetAnchoredPositionY(float y) {
    SetAnchoredPosition({anchoredPosition().x, y});
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    if (Refuse("size delta", {value.x, value.y})) {
        return;
    }
    SyncFromTransform();
    if (value != _sizeDelta) {
        transform()->NoteHierarchyChanged();
    }
    _sizeDelta = value;
    Reapply();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - _sizeDelta * _pivot;
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + _sizeDelta * (Vector2(1.0f) - _pivot);
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    if (Refuse("offset", {value.x, value.y})) {
        return;
    }
    const Vector2 offset = value - offsetMin();
    if (offset != Vector2(0.0f)) {
        transform()->NoteHierarchyChanged();
    }
    // The upper-right corner stays put. With pivot 0.5, sizeDelta 100 and position 0, moving the
    // lower offset from -50 to -30 gives size 80 and position 10, so the upper offset is still 50.
    _sizeDelta -= offset;
    _anchoredPosition += offset * (Vector2(1.0f) - _pivot);
    Reapply();
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    if (Refuse("offset", {value.x, value.y})) {
        return;
    }
    const Vector2 offset = value - offsetMax();
    if (offset != Vector2(0.0f)) {
        transform()->NoteHierarchyChanged();
    }
    _sizeDelta += offset;
    // The mirror case: moving the upper offset from 50 to 70 gives size 120 and position 10, and
    // the lower offset stays -50.
    _anchoredPosition += offset * _pivot;
    Reapply();
}

Rect RectTransform::rect() const {
    return RectWithin(ParentRect());
}

Rect RectTransform::RectWithin(const Rect& parentRect) const {
    const Vector2 size = Size(parentRect);
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    if (Refuse("size", {size}) || axis < 0 || axis > 1) {
        return;
    }
    const Rect parent = ParentRect();
    Vector2 delta = _sizeDelta;
    // Size() solved for sizeDelta: in a parent 400 wide with anchors 0 and 1, a wanted width of
    // 300 gives -100. The other axis keeps its value.
    delta[axis] = size - parent.size()[axis] * (_anchorMax[axis] - _anchorMin[axis]);
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.x, r.y, 0.0f), Vector3(r.x, r.y + r.height, 0.0f),
            Vector3(r.x + r.width, r.y + r.height, 0.0f), Vector3(r.x + r.width, r.y, 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    for (Vector3& corner : corners) {
        corner = transform()->TransformPoint(corner);
    }
    return corners;
}

void RectTransform::SetWorldPosition(const Vector3& position) {
    if (Refuse("position", {position.x, position.y, position.z})) {
        return;
    }
    transform()->SetPosition(position);
    // Takes the move into the anchored position. The children need no Reapply, since this rect,
    // measured from its own pivot, has not changed.
    SyncFromTransform();
}

} // namespace UI
