/*
 * Advances a body's velocities and pose by one time step and gives the inertia of solid shapes.
 * IntegratePosition applies no freeze masks itself and uses the velocities as they stand.
 */
#include "platform/physics/dynamics/Integration.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Physics {

void IntegrateVelocity(SolverBody& body, const Vec3& acceleration, const Vec3& angularAcceleration,
                       float linearDamping, float angularDamping, float deltaTime) {
    body.velocity += body.linearFree * acceleration * deltaTime;
    body.angularVelocity += body.angularFree * angularAcceleration * deltaTime;
    // Dividing keeps the sign however long the step: damping 2 over 0.5 seconds halves the speed.
    body.velocity *= 1.0f / (1.0f + deltaTime * std::max(linearDamping, 0.0f));
    body.angularVelocity *= 1.0f / (1.0f + deltaTime * std::max(angularDamping, 0.0f));
    // Clears speed the body already had on frozen axes.
    body.velocity *= body.linearFree;
    body.angularVelocity *= body.angularFree;
}

void IntegratePosition(SolverBody& body, float deltaTime) {
    body.centerOfMass += body.velocity * deltaTime;
    const Vec3& w = body.angularVelocity;
    Quat spin(0.0f, w.x, w.y, w.z);
    // Adds half of spin times rotation, a first-order step that lengthens the quaternion, hence
    // the normalizing.
    body.rotation = glm::normalize(body.rotation + (spin * body.rotation) * (0.5f * deltaTime));
}

Vec3 BoxInertia(const Vec3& halfExtents, float mass) {
    Vec3 size = halfExtents * 2.0f;
    Vec3 squared = size * size;
    return Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) * (mass / 12.0f);
}

Vec3 SphereInertia(float radius, float mass) {
    return Vec3(0.4f * mass * radius * radius);
}

Vec3 CapsuleInertia(float radius, float height, float mass) {
    // Taken as a solid cylinder of the full height; close enough for a game.
    float length = std::max(height, 2.0f * radius);
    // A height below the diameter has been raised to the diameter, as for a ball.
    float across = mass * (3.0f * radius * radius + length * length) / 12.0f;
    return Vec3(across, 0.5f * mass * radius * radius, across);
}

} // namespace Physics
