#include "platform/physics/PhysicsTypes.h"

#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace Physics {

void Collider::DescribeFields(Engine::FieldTable<Collider>& table) {
    table.Field("_center", &Collider::_center);
    table.Field("_isTrigger", &Collider::_isTrigger);
    table.Field("_friction", &Collider::_friction);
    table.Field("_bounciness", &Collider::_bounciness);
}

void SphereCollider::DescribeFields(Engine::FieldTable<SphereCollider>& table) {
    table.Inherit<Collider>();
    table.Field("_radius", &SphereCollider::_radius);
}

void BoxCollider::DescribeFields(Engine::FieldTable<BoxCollider>& table) {
    table.Inherit<Collider>();
    table.Field("_size", &BoxCollider::_size);
}

void CapsuleCollider::DescribeFields(Engine::FieldTable<CapsuleCollider>& table) {
    table.Inherit<Collider>();
    table.Field("_radius", &CapsuleCollider::_radius);
    table.Field("_height", &CapsuleCollider::_height);
    table.Field("_direction", &CapsuleCollider::_direction);
}

void Rigidbody::DescribeFields(Engine::FieldTable<Rigidbody>& table) {
    table.Field("_mass", &Rigidbody::_mass);
    table.Field("_useGravity", &Rigidbody::_useGravity);
    table.Field("_isKinematic", &Rigidbody::_isKinematic);
    table.Field("_drag", &Rigidbody::_drag);
    table.Field("_angularDrag", &Rigidbody::_angularDrag);
    table.Field("_constraints", &Rigidbody::_constraints);
}

void RegisterPhysicsTypes() {
    Engine::ComponentRegistry::Register<SphereCollider>("SphereCollider");
    Engine::ComponentRegistry::Register<BoxCollider>("BoxCollider");
    Engine::ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    Engine::ComponentRegistry::Register<Rigidbody>("Rigidbody");
}

} // namespace Physics
