#pragma once

#include "platform/physics/geometry/ContactGeneration.h"

#include <glm/mat3x3.hpp>

#include <vector>

namespace Physics {

// A body as the solver sees it: world centre of mass, orientation, velocities and inverse mass
// properties. Immovable bodies (static colliders, kinematic bodies) are not listed: contacts name
// them with the index -1.
struct SolverBody {
    Vec3 centerOfMass{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 velocity{0.0f};
    Vec3 angularVelocity{0.0f};
    float inverseMass = 0.0f;
    Vec3 inverseInertiaLocal{0.0f}; // diagonal, in the body's own axes
    Vec3 linearFree{1.0f};          // 0 on frozen world axes of movement
    Vec3 angularFree{1.0f};         // 0 on frozen world axes of rotation

    glm::mat3 inverseInertiaWorld{0.0f}; // filled by the solver

    void ApplyImpulse(const Vec3& impulse, const Vec3& arm);
};

struct SolverContact {
    int bodyA = -1;
    int bodyB = -1;
    ManifoldPoint contact; // normal from A to B
    float friction = 0.6f;
    float restitution = 0.0f;

    // Working values of the solver.
    Vec3 armA{0.0f};
    Vec3 armB{0.0f};
    Vec3 tangents[2]{};
    float normalMass = 0.0f;
    float tangentMass[2]{};
    float targetSpeed = 0.0f;
    // Accumulated impulses; the values given on entry are applied first (warm start), so a
    // contact that lasts starts each step from what it needed in the last one.
    float normalImpulse = 0.0f;
    float tangentImpulse[2]{};
};

struct SolverSettings {
    int iterations = 8;
    float positionCorrection = 0.2f; // share of the overlap removed per step
    float allowedOverlap = 0.005f;
    float bounceThreshold = 1.0f; // closing speeds below this do not bounce
    float maxCorrectionSpeed = 5.0f;
};

// Sequential impulses with Coulomb friction and restitution: changes the bodies' velocities so that
// no contact closes, each contact's friction staying within its share of the normal impulse.
void SolveContacts(std::vector<SolverBody>& bodies, std::vector<SolverContact>& contacts, float deltaTime,
                   const SolverSettings& settings = {});

} // namespace Physics
