#pragma once

#include "platform/physics/dynamics/ContactSolver.h"

namespace Physics {

// Semi-implicit Euler: velocities first (with the given accelerations and damping per second), then
// positions with the new velocities. Frozen axes neither speed up nor move.
void IntegrateVelocity(SolverBody& body, const Vec3& acceleration, const Vec3& angularAcceleration,
                       float linearDamping, float angularDamping, float deltaTime);
void IntegratePosition(SolverBody& body, float deltaTime);

// Diagonal inertia of solid shapes of the given mass, in the shape's own axes.
Vec3 BoxInertia(const Vec3& halfExtents, float mass);
Vec3 SphereInertia(float radius, float mass);
// A capsule along its local y axis: height is the total length, caps included.
Vec3 CapsuleInertia(float radius, float height, float mass);

} // namespace Physics
