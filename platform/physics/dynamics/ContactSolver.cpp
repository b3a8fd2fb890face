/*
 * Changes body velocities so that contacts stop closing, by applying impulses contact after
 * contact. SolveContacts first turns each body's inverse inertia into world axes, then prepares
 * arms, tangents, effective masses and target speed for each contact and applies the impulses
 * carried in with it. The iterations then correct friction and normal speed in turn, and each
 * correction is visible at once to the contacts after it. The accumulated impulses stay in the
 * contacts for the caller to hand in again.
 */
#include "platform/physics/dynamics/ContactSolver.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Physics {

namespace {

// immovable stands for every body named -1: zero velocities and zero inverse mass, so it never moves.
SolverBody& BodyAt(std::vector<SolverBody>& bodies, int index, SolverBody& immovable) {
    return index < 0 ? immovable : bodies[static_cast<std::size_t>(index)];
}

// The arm runs from the centre of mass to the point, both in world axes.
Vec3 VelocityAt(const SolverBody& body, const Vec3& arm) {
    return body.velocity + glm::cross(body.angularVelocity, arm);
}

// The inverse of the effective mass of the pair along direction at the two arms.
float InverseMassAlong(const SolverBody& a, const Vec3& armA, const SolverBody& b, const Vec3& armB,
                       const Vec3& direction) {
    // With both arms parallel to the direction the turning terms vanish: inverse masses of 0.5 and
    // 0.5 add up to 1. Movement along a frozen axis adds nothing, so the body counts as infinitely
    // heavy that way.
    Vec3 turnA = glm::cross(armA, direction);
    Vec3 turnB = glm::cross(armB, direction);
    return glm::dot(direction, a.linearFree * a.inverseMass * direction) +
           glm::dot(direction, b.linearFree * b.inverseMass * direction) +
           glm::dot(turnA, a.inverseInertiaWorld * turnA) + glm::dot(turnB, b.inverseInertiaWorld * turnB);
}

void Tangents(const Vec3& normal, Vec3& first, Vec3& second) {
    // The helper must not be nearly parallel to the normal, or the cross product would be too
    // short to normalize. The x axis serves until the normal leans 0.57 or more toward it. The
    // same normal gives the same tangents, so carried-over friction impulses keep their
    // directions.
    Vec3 helper = std::fabs(normal.x) < 0.57f ? Vec3(1.0f, 0.0f, 0.0f) : Vec3(0.0f, 1.0f, 0.0f);
    first = glm::normalize(glm::cross(normal, helper));
    second = glm::cross(normal, first);
}

// Normals point from A to B, so a positive impulse along one drives the two bodies apart.
void ApplyPair(SolverBody& a, SolverBody& b, const SolverContact& contact, const Vec3& impulse) {
    a.ApplyImpulse(-impulse, contact.armA);
    b.ApplyImpulse(impulse, contact.armB);
}

} // namespace

void SolverBody::ApplyImpulse(const Vec3& impulse, const Vec3& arm) {
    // Keeps the shared immovable body at rest however many contacts push against it.
    if (inverseMass <= 0.0f) {
        return;
    }
    velocity += linearFree * (impulse * inverseMass);
    angularVelocity += inverseInertiaWorld * glm::cross(arm, impulse);
}

void SolveContacts(std::vector<SolverBody>& bodies, std::vector<SolverContact>& contacts, float deltaTime,
                   const SolverSettings& settings) {
    for (SolverBody& body : bodies) {
        glm::mat3 rotation = glm::mat3_cast(body.rotation);
        glm::mat3 local(0.0f);
        local[0][0] = body.inverseInertiaLocal.x;
        local[1][1] = body.inverseInertiaLocal.y;
        local[2][2] = body.inverseInertiaLocal.z;
        glm::mat3 free(0.0f);
        free[0][0] = body.angularFree.x;
        free[1][1] = body.angularFree.y;
        free[2][2] = body.angularFree.z;
        // Read from the right: into body axes, scaled by the diagonal, back to world axes. The
        // mask stands on both sides to clear rows and columns alike, which keeps the matrix
        // symmetric and frozen axes free of spin.
        body.inverseInertiaWorld = free * rotation * local * glm::transpose(rotation) * free;
    }
    SolverBody immovable;
    immovable.linearFree = Vec3(0.0f);
    immovable.angularFree = Vec3(0.0f);
    // A zero time step turns the overlap correction off instead of dividing by zero.
    float inverseDeltaTime = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
    for (SolverContact& contact : contacts) {
        SolverBody& a = BodyAt(bodies, contact.bodyA, immovable);
        SolverBody& b = BodyAt(bodies, contact.bodyB, immovable);
        contact.armA = contact.bodyA < 0 ? Vec3(0.0f) : contact.contact.point - a.centerOfMass;
        contact.armB = contact.bodyB < 0 ? Vec3(0.0f) : contact.contact.point - b.centerOfMass;
        const Vec3& normal = contact.contact.normal;
        Tangents(normal, contact.tangents[0], contact.tangents[1]);
        float inverseMass = InverseMassAlong(a, contact.armA, b, contact.armB, normal);
        // Zero when neither side can give way, so that no impulse arises from such a contact.
        contact.normalMass = inverseMass > 0.0f ? 1.0f / inverseMass : 0.0f;
        for (int i = 0; i < 2; ++i) {
            float tangentInverse = InverseMassAlong(a, contact.armA, b, contact.armB, contact.tangents[i]);
            contact.tangentMass[i] = tangentInverse > 0.0f ? 1.0f / tangentInverse : 0.0f;
        }
        float closingSpeed = glm::dot(VelocityAt(b, contact.armB) - VelocityAt(a, contact.armA), normal);
        // Negative speed means approaching. At -4 with restitution 0.5 the target is +2; at -0.8
        // with the default threshold of 1 there is no bounce.
        float bounce = closingSpeed < -settings.bounceThreshold ? -contact.restitution * closingSpeed : 0.0f;
        // A depth of 0.025 with the default settings and a step of 0.02 gives 0.2 * 50 * 0.02 =
        // 0.2 units per second.
        float correction = std::min(settings.positionCorrection * inverseDeltaTime *
                                        std::max(contact.contact.depth - settings.allowedOverlap, 0.0f),
                                    settings.maxCorrectionSpeed);
        // The larger of the two, not the sum: a bounce already opens the overlap.
        contact.targetSpeed = std::max(bounce, correction);
        // Warm start: the impulses this contact needed in the last step are applied again at once.
        ApplyPair(a, b, contact,
                  normal * contact.normalImpulse + contact.tangents[0] * contact.tangentImpulse[0] +
                      contact.tangents[1] * contact.tangentImpulse[1]);
    }
    for (int iteration = 0; iteration < settings.iterations; ++iteration) {
        for (SolverContact& contact : contacts) {
            if (contact.bodyA < 0 && contact.bodyB < 0) {
                continue;
            }
            SolverBody& a = BodyAt(bodies, contact.bodyA, immovable);
            SolverBody& b = BodyAt(bodies, contact.bodyB, immovable);
            const Vec3& normal = contact.contact.normal;
            for (int i = 0; i < 2; ++i) {
                Vec3 relative = VelocityAt(b, contact.armB) - VelocityAt(a, contact.armA);
                float lambda = -glm::dot(relative, contact.tangents[i]) * contact.tangentMass[i];
                // The limit uses the normal impulse so far, so a contact that starts from zero
                // gets no friction in the first pass. Friction and the incoming normal impulse
                // must not be negative, since std::clamp needs -limit <= limit.
                float limit = contact.friction * contact.normalImpulse;
                float previous = contact.tangentImpulse[i];
                // The total is clamped, not the step: with 3 so far, 2 more wanted and a limit of
                // 4, only 1 is applied.
                contact.tangentImpulse[i] = std::clamp(previous + lambda, -limit, limit);
                ApplyPair(a, b, contact, contact.tangents[i] * (contact.tangentImpulse[i] - previous));
            }
            Vec3 relative = VelocityAt(b, contact.armB) - VelocityAt(a, contact.armA);
            float lambda = (contact.targetSpeed - glm::dot(relative, normal)) * contact.normalMass;
            float previous = contact.normalImpulse;
            // A contact may push but never pull, yet a later pass can take back earlier excess: 5
            // so far and a change of -7 end at 0, applying -5.
            contact.normalImpulse = std::max(previous + lambda, 0.0f);
            ApplyPair(a, b, contact, normal * (contact.normalImpulse - previous));
        }
    }
}

} // namespace Physics
