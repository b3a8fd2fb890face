#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/physics/Collider.h"

namespace Physics {

// A capsule around the centre along one local axis (direction: 0 x, 1 y, 2 z): height is its full
// length, caps included (never less than the diameter). The scale along the direction scales the
// height, the larger of the two other scale components the radius.
class CapsuleCollider : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float value);
    float height() const { return _height; }
    void SetHeight(float value);
    int direction() const { return _direction; }
    // Values other than 0, 1 and 2 are refused with an error.
    void SetDirection(int value);

    // Authored fields: those of Collider, then "_radius", "_height", "_direction".
    static void Describe(Engine::ClassInfo<CapsuleCollider, Collider>& c);

protected:
    Shape MakeShape(const Engine::Vector3& worldCenter, const Mat3& rotation,
                    const Engine::Vector3& scale) const override;
    Vec3 UnitInertia(const Engine::Vector3& scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

} // namespace Physics
