#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/physics/Collider.h"

namespace Physics {

// A box of the given size around the centre, turned with its object and scaled per axis.
class BoxCollider : public Collider {
public:
    const Engine::Vector3& size() const { return _size; }
    void SetSize(const Engine::Vector3& value);

    // Authored fields: those of Collider, then "_size".
    static void Describe(Engine::ClassInfo<BoxCollider, Collider>& c);

protected:
    Shape MakeShape(const Engine::Vector3& worldCenter, const Mat3& rotation,
                    const Engine::Vector3& scale) const override;
    Vec3 UnitInertia(const Engine::Vector3& scale) const override;

private:
    Engine::Vector3 _size{1.0f};
};

} // namespace Physics
