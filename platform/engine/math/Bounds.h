#pragma once

#include "platform/engine/math/Vector.h"

namespace Engine {

// An axis-aligned box given by its centre and size (extents = size / 2). The default box has centre
// and size zero.
class Bounds {
public:
    Bounds() = default;
    Bounds(const Vector3& center, const Vector3& size)
        : _center(center)
        , _extents(size * 0.5f) {}

    const Vector3& center() const { return _center; }
    Vector3 size() const { return _extents * 2.0f; }
    const Vector3& extents() const { return _extents; }
    Vector3 min() const { return _center - _extents; }
    Vector3 max() const { return _center + _extents; }

    void SetCenter(const Vector3& center) { _center = center; }
    void SetSize(const Vector3& size) { _extents = size * 0.5f; }
    void SetExtents(const Vector3& extents) { _extents = extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);

    // Grows the box to enclose the point or the other box.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    // Grows the size by amount on every axis.
    void Expand(float amount);
    // Inclusive of the faces.
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to point (point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;

    bool operator==(const Bounds&) const = default;

private:
    Vector3 _center{0.0f};
    Vector3 _extents{0.0f};
};

} // namespace Engine
