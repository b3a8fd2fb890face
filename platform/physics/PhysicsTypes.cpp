/*
 * Describes the physics components to the engine by tying field names to members, and registers
 * the types that can be created. Each Describe lists just the fields its own class adds and names
 * its base in the ClassInfo type. The names are strings separate from the members, so renaming a
 * member does not change the name its field is described under.
 */
#include "platform/physics/PhysicsTypes.h"

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace Physics {

// No Name is given here: Collider has pure virtual methods, so no object is ever just a Collider.
void Collider::Describe(Engine::ClassInfo<Collider, Engine::Component>& c) {
    c.Field("_center", &Collider::_center);
    c.Field("_isTrigger", &Collider::_isTrigger);
    c.Field("_friction", &Collider::_friction);
    c.Field("_bounciness", &Collider::_bounciness);
}

void SphereCollider::Describe(Engine::ClassInfo<SphereCollider, Collider>& c) {
    c.Name("SphereCollider");
    c.Field("_radius", &SphereCollider::_radius);
}

void BoxCollider::Describe(Engine::ClassInfo<BoxCollider, Collider>& c) {
    c.Name("BoxCollider");
    c.Field("_size", &BoxCollider::_size);
}

void CapsuleCollider::Describe(Engine::ClassInfo<CapsuleCollider, Collider>& c) {
    c.Name("CapsuleCollider");
    c.Field("_radius", &CapsuleCollider::_radius);
    c.Field("_height", &CapsuleCollider::_height);
    // The axis is described as a plain number: 0, 1 or 2.
    c.Field("_direction", &CapsuleCollider::_direction);
}

void Rigidbody::Describe(Engine::ClassInfo<Rigidbody, Engine::Component>& c) {
    c.Name("Rigidbody");
    c.Field("_mass", &Rigidbody::_mass);
    c.Field("_useGravity", &Rigidbody::_useGravity);
    c.Field("_isKinematic", &Rigidbody::_isKinematic);
    c.Field("_drag", &Rigidbody::_drag);
    c.Field("_angularDrag", &Rigidbody::_angularDrag);
    c.Field("_constraints", &Rigidbody::_constraints);
}

void RegisterPhysicsTypes() {
    // Collider is absent because it is abstract. A new collider type needs its own Describe and an
    // entry in this list.
    Engine::Register<SphereCollider, BoxCollider, CapsuleCollider, Rigidbody>();
}

} // namespace Physics
