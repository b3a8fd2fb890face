#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/physics/Collider.h"

namespace Physics {

// A ball of the given radius around the centre; the largest scale component scales the radius.
class SphereCollider : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float value);

    // Authored fields: those of Collider, then "_radius".
    static void Describe(Engine::ClassInfo<SphereCollider, Collider>& c);

protected:
    Shape MakeShape(const Engine::Vector3& worldCenter, const Mat3& rotation,
                    const Engine::Vector3& scale) const override;
    Vec3 UnitInertia(const Engine::Vector3& scale) const override;

private:
    float _radius = 0.5f;
};

} // namespace Physics
