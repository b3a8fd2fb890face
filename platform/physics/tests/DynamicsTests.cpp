/*
 * Drops a box-shaped crate on a floor and checks how it settles, bounces and obeys frozen axes.
 * CrateDrop owns the bodies and contacts, and its Step runs one round of gravity, collision,
 * contact solving and movement. The tests set up the crate, repeat Step and then look at the
 * body's state.
 */
#include "platform/physics/dynamics/Integration.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Physics;

constexpr float kStep = 0.02f;
const Vec3 kGravity{0.0f, -9.81f, 0.0f};

// A crate dropped on a large floor box, simulated with the solver alone.
struct CrateDrop {
    // The floor's top is at y = 0: its centre is at -1 and its half height is 1.
    Box floor{Vec3(0, -1, 0), Mat3(1.0f), Vec3(10, 1, 10)};
    Vec3 halfExtents{0.25f, 0.1f, 0.25f};
    std::vector<SolverBody> bodies;
    std::vector<SolverContact> contacts;
    float restitution = 0.0f;

    explicit CrateDrop(const Quat& rotation, const Vec3& spin = Vec3(0)) {
        SolverBody crate;
        crate.centerOfMass = Vec3(0, 2, 0);
        crate.rotation = rotation;
        crate.angularVelocity = spin;
        crate.inverseMass = 1.0f;
        crate.inverseInertiaLocal = 1.0f / BoxInertia(halfExtents, 1.0f);
        bodies.push_back(crate);
    }

    void Step() {
        SolverBody& crate = bodies[0];
        IntegrateVelocity(crate, kGravity, Vec3(0), 0.0f, 0.05f, kStep);
        // Contacts are rebuilt from the current pose in each step, and solved before the position
        // moves so that the corrected velocity is the one applied.
        contacts.clear();
        ContactManifold manifold;
        // The floor goes first, so the normals point from floor to crate, matching bodyA and bodyB
        // below.
        if (Collide(floor, Box{crate.centerOfMass, glm::mat3_cast(crate.rotation), halfExtents}, manifold)) {
            for (int i = 0; i < manifold.count; ++i) {
                SolverContact contact;
                // The floor has no entry in bodies, so it gets -1 instead of an index.
                contact.bodyA = -1;
                contact.bodyB = 0;
                contact.contact = manifold.points[static_cast<std::size_t>(i)];
                contact.restitution = restitution;
                contacts.push_back(contact);
            }
        }
        SolveContacts(bodies, contacts, kStep);
        IntegratePosition(crate, kStep);
    }
};

TEST(PhysicsDynamicsTest, FallingCrateComesToRestOnTheFloor) {
    const Quat tilts[] = {Quat(1, 0, 0, 0), glm::angleAxis(0.6f, glm::normalize(Vec3(1, 0.3f, 0.5f)))};
    for (const Quat& tilt : tilts) {
        CrateDrop drop(tilt, Vec3(1.0f, 0.5f, 0.0f));
        // 250 steps of 0.02 make 5 simulated seconds.
        for (int step = 0; step < 250; ++step) {
            drop.Step();
        }
        const SolverBody& crate = drop.bodies[0];
        // The crate's half height is 0.1, so lying flat on the floor puts its centre there.
        EXPECT_NEAR(crate.centerOfMass.y, 0.1f, 0.02f);
        EXPECT_LT(glm::length(crate.velocity), 0.05f);
        EXPECT_LT(glm::length(crate.angularVelocity), 0.1f);
        // It lies flat: its thin axis points straight up or down.
        EXPECT_GT(std::fabs(glm::dot(crate.rotation * Vec3(0, 1, 0), Vec3(0, 1, 0))), 0.99f);
    }
}

TEST(PhysicsDynamicsTest, RestitutionBouncesAndFrozenAxesStayPut) {
    CrateDrop bouncy{Quat(1, 0, 0, 0)};
    bouncy.restitution = 0.8f;
    float highestAfterBounce = 0.0f;
    bool bounced = false;
    for (int step = 0; step < 100; ++step) {
        bouncy.Step();
        // The crate starts at rest and gravity pulls it down, so a clear upward speed shows a
        // bounce. Heights count only from then on, or the starting height of 2 would win.
        bounced = bounced || bouncy.bodies[0].velocity.y > 1.0f;
        if (bounced) {
            highestAfterBounce = std::max(highestAfterBounce, bouncy.bodies[0].centerOfMass.y);
        }
    }
    EXPECT_TRUE(bounced);
    // An ideal bounce returns 0.8 * 0.8 = 0.64 of the 1.9 drop, a centre height near 1.3, so 0.8
    // leaves room for losses.
    EXPECT_GT(highestAfterBounce, 0.8f);

    CrateDrop frozen{Quat(1, 0, 0, 0)};
    // The zero in y is meant to block vertical motion; in these 0.4 seconds a free crate would
    // fall by nearly 0.8.
    frozen.bodies[0].linearFree = Vec3(1, 0, 1);
    frozen.bodies[0].angularFree = Vec3(0);
    frozen.bodies[0].angularVelocity = Vec3(0);
    for (int step = 0; step < 20; ++step) {
        frozen.Step();
    }
    EXPECT_FLOAT_EQ(frozen.bodies[0].centerOfMass.y, 2.0f);
}

} // namespace
