/*
 * Holds a placement relative to the parent and works out world values on request by recursing up
 * the parent chain. World setters convert into the parent's space and end in the local setters,
 * which raise a revision counter here and on the ancestors when a value really changes.
 * Re-parenting goes through the world, which detaches and attaches the owning object, because
 * ownership sits in the child and root lists. The parent is read from the owning object, so world
 * queries need an owner.
 */
#include "platform/engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include <glm/matrix.hpp>

#include "platform/engine/core/Scene.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

namespace Engine {

namespace {

// Yields 0 for a zero divisor, so a parent flattened on one axis cannot put infinity or NaN into a
// child's local scale.
float SafeDivide(float value, float by) {
    return by != 0.0f ? value / by : 0.0f;
}

} // namespace

// ---- local placement ----

void Transform::SetLocalPosition(const Vector3& value) {
    if (value != _localPosition) {
        _localPosition = value;
        NoteHierarchyChanged();
    }
}

void Transform::SetLocalRotation(const Quaternion& value) {
    // Compared exactly: a rotation's own == forgives small turns.
    const Quaternion normalized = value.normalized();
    if (normalized.value != _localRotation.value) {
        _localRotation = normalized;
        NoteHierarchyChanged();
    }
}

void Transform::SetLocalScale(const Vector3& value) {
    if (value != _localScale) {
        _localScale = value;
        NoteHierarchyChanged();
    }
}

// Counts up on this transform and its ancestors but not its descendants: a root's counter reflects
// changes below it, while a child's stays put when its parent moves. The null check lets this run
// before an owner is set.
void Transform::NoteHierarchyChanged() {
    ++_hierarchyRevision;
    for (SceneObject* up = sceneObject() != nullptr ? sceneObject()->_parent : nullptr; up != nullptr;
         up = up->_parent) {
        ++up->_transform->_hierarchyRevision;
    }
}

// ---- world placement ----

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = TRS(_localPosition, _localRotation, _localScale);
    Transform* up = parent();
    // The parent's matrix stands on the left, so a point passes through the local placement first,
    // then outwards to the root.
    return up != nullptr ? up->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::position() const {
    Transform* up = parent();
    return up != nullptr ? up->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& value) {
    Transform* up = parent();
    SetLocalPosition(up != nullptr ? up->InverseTransformPoint(value) : value);
}

Quaternion Transform::rotation() const {
    Transform* up = parent();
    return up != nullptr ? (up->rotation() * _localRotation).normalized() : _localRotation;
}

void Transform::SetRotation(const Quaternion& value) {
    Transform* up = parent();
    // World is parent * local, so local is inverse(parent) * world: under a parent turned 90
    // degrees about y, a wanted 120 about y is stored as 30.
    SetLocalRotation(up != nullptr ? Quaternion::Inverse(up->rotation()) * value : value);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
    Transform* up = parent();
    // Scales multiply axis by axis with rotation ignored, so the result is only approximate when a
    // rotated child sits under an unevenly scaled parent.
    return up != nullptr ? up->lossyScale() * _localScale : _localScale;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return MultiplyPoint(localToWorldMatrix(), point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return MultiplyPoint(worldToLocalMatrix(), point);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const {
    return MultiplyVector(localToWorldMatrix(), vector);
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return MultiplyVector(worldToLocalMatrix(), vector);
}

void Transform::Translate(const Vector3& offset, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the other branch puts the
        // turn on the left, about world axes.
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * Quaternion::AngleAxis(degrees, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // Turns the offset from the pivot: with the pivot at the origin, position (1, 0, 0) and a half
    // turn about y lead to (-1, 0, 0). The same turn is then applied to the rotation.
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 direction = worldPosition - position();
    // A target at, or almost at, this position gives no direction to face, so the rotation is left
    // alone.
    if (SqrMagnitude(direction) > kVectorEpsilon * kVectorEpsilon) {
        SetRotation(Quaternion::LookRotation(direction, worldUp));
    }
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
    LookAt(target.position(), worldUp);
}

// ---- hierarchy ----

Transform* Transform::parent() const {
    SceneObject* up = sceneObject()->_parent;
    return up != nullptr ? up->_transform : nullptr;
}

Transform* Transform::root() const {
    const Transform* current = this;
    while (Transform* up = current->parent()) {
        current = up;
    }
    return const_cast<Transform*>(current);
}

std::size_t Transform::childCount() const {
    return sceneObject()->_children.size();
}

Transform* Transform::GetChild(std::size_t index) const {
    const auto& children = sceneObject()->_children;
    if (index >= children.size()) {
        throw std::out_of_range(Log::Format("Transform child index {0} is out of range (child count {1}).",
                                            index, children.size()));
    }
    return children[index]->_transform;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* current = this; current != nullptr; current = current->parent()) {
        if (current == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current != nullptr) {
        // For "a/b" the first pass picks the first direct child named a, the second looks for b
        // among its children. Without a slash, substr takes the whole rest; a failed step leaves
        // current null and ends the loop.
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const auto& child : current->sceneObject()->_children) {
            if (child->_name == name) {
                next = child->_transform;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never leaves this transform and counts as not found.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    SceneObject& object = *sceneObject();
    World& world = object.world();
    if (object._beingDestroyed || (newParent != nullptr && newParent->sceneObject()->_beingDestroyed)) {
        Log::Error(
            Log::Format("Cannot re-parent '{0}': an object involved is being destroyed.", object._name));
        return;
    }
    if (newParent != nullptr && &newParent->sceneObject()->world() != &world) {
        Log::Error(Log::Format("Cannot make '{0}' a child of '{1}': they belong to different worlds.",
                               object._name, newParent->sceneObject()->_name));
        return;
    }
    // IsChildOf also matches the transform itself, so this covers self-parenting; a cycle would
    // make the climbs to the root endless.
    if (newParent != nullptr && newParent->IsChildOf(*this)) {
        Log::Error(
            Log::Format("Cannot make '{0}' a child of itself or of one of its descendants.", object._name));
        return;
    }
    if (newParent == parent()) {
        return;
    }
    // Read before Detach, since the world placement and the scene are both found through the old
    // parent.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    Scene* scene = object.scene();

    std::unique_ptr<SceneObject> owned = world.Detach(object);
    world.Attach(std::move(owned), newParent != nullptr ? newParent->sceneObject() : nullptr, scene);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale is restored per axis: 6 under a parent scale of 2 becomes a local 3.
        Vector3 parentScale = newParent != nullptr ? newParent->lossyScale() : Vector3(1.0f);
        SetLocalScale(Vector3(SafeDivide(worldScale.x, parentScale.x),
                              SafeDivide(worldScale.y, parentScale.y),
                              SafeDivide(worldScale.z, parentScale.z)));
    }
    // Comes last, so the world's response finds the object under its new parent with its final
    // placement.
    world.OnHierarchyChanged(object);
}

std::size_t Transform::GetSiblingIndex() const {
    SceneObject& object = *sceneObject();
    const auto& siblings = object._parent != nullptr ? object._parent->_children : object._scene->_roots;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == &object) {
            return i;
        }
    }
    return 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
    SceneObject& object = *sceneObject();
    auto& siblings = object._parent != nullptr ? object._parent->_children : object._scene->_roots;
    std::size_t from = GetSiblingIndex();
    // An index past the end means the last slot; the list holds at least this object, so size - 1
    // cannot wrap.
    std::size_t to = std::min(index, siblings.size() - 1);
    if (from == to) {
        return;
    }
    // Ownership is taken out first, or erase would destroy the object. Insertion follows removal,
    // so the index is the final position: in [A, B, C], moving A to 2 gives [B, C, A].
    std::unique_ptr<SceneObject> moving = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(moving));
    // Sibling order counts as a change of the parent, so its revision is raised; a root has no
    // parent to note it.
    if (object._parent != nullptr) {
        object._parent->_transform->NoteHierarchyChanged();
    }
}

void Transform::SetAsLastSibling() {
    SceneObject& object = *sceneObject();
    const auto& siblings = object._parent != nullptr ? object._parent->_children : object._scene->_roots;
    SetSiblingIndex(siblings.size() - 1);
}

} // namespace Engine
