#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/core/Component.h"
#include "platform/engine/math/Matrix.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"

namespace Engine {

enum class Space { World, Self };

// Placement of a scene object: local position, rotation and scale relative to its parent; world
// values are derived from the parent chain. Every scene object has exactly one, created with it.
class Transform final : public Component {
public:
    const Vector3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& value);
    const Quaternion& localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& value);
    const Vector3& localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& value);
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // The world scale as far as a scale vector can express it (exact without rotated non-uniform
    // parents).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Directions::forward; }
    Vector3 up() const { return rotation() * Directions::up; }
    Vector3 right() const { return rotation() * Directions::right; }
    // Turns the transform so that its forward is the given world direction.
    void SetForward(const Vector3& direction) {
        SetRotation(Quaternion::LookRotation(direction, Directions::up));
    }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    // Between local and world space: points (position, rotation and scale), directions (rotation
    // only) and vectors (rotation and scale).
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& offset, Space relativeTo = Space::Self);
    // Rotates by Euler angles, or by degrees about an axis, in own or world space.
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    // Points forward at the target with the given world up.
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Directions::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Directions::up);

    // nullptr at the root.
    Transform* parent() const;
    Transform* root() const;
    // Moves the object under parent (nullptr: to the root of its scene) as the last child; keeps its
    // world placement when worldPositionStays, else its local values. Parenting under itself or a
    // descendant is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const;
    // Throws std::out_of_range for an index outside 0..childCount-1.
    Transform* GetChild(std::size_t index) const;
    // Position among the siblings (among the scene's roots for a root).
    std::size_t GetSiblingIndex() const;
    // Clamped to the last position.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by name, or by a path of names separated by '/'; nullptr when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    // Counts the changes at and below this transform: a local position, rotation or scale set to a
    // new value, children coming, going or changing order, and components below it turning on or
    // off (objects turning active or inactive, added and destroyed ones included). A reader that
    // keeps what it derived from a hierarchy compares it to know nothing there changed; what lies
    // above the transform (its parents' placement) it checks itself.
    std::uint64_t hierarchyRevision() const { return _hierarchyRevision; }
    // Counts a change here, for this transform and every one above it; for components whose own
    // values shape what the hierarchy shows (a rect's size, say).
    void NoteHierarchyChanged();

protected:
    bool canBeDisabled() const override { return false; }

private:
    Vector3 _localPosition{0.0f};
    Quaternion _localRotation;
    Vector3 _localScale{1.0f};
    std::uint64_t _hierarchyRevision = 0;
};

} // namespace Engine
