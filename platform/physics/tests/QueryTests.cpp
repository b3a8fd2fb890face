/*
 * Checks the scene queries against a row of colliders along the x axis whose positions, layers and
 * registration order are fixed in SetUp. Two orders of results matter: casts that list hits sort
 * them by distance, while overlaps list colliders by registration. Changes to a collider's own
 * shape are seen at once, but a moved transform is seen after a step or a sync.
 */
#include "platform/physics/Physics.h"
#include "platform/physics/tests/PhysicsTestScene.h"

#include <array>

namespace {

using namespace PhysicsTesting;
using Engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class PhysicsQueryTest : public PhysicsScene {
protected:
    // A ray from the origin along x meets the near surfaces at 2.5, 5.5, 8.5, 11.5 and 14.5, and
    // many expected distances come from these. The order of creation is the registration order
    // that the overlap tests compare, so reordering these lines breaks them.
    void SetUp() override {
        // Along the x axis: a sphere at 3, a box at 6 (layer 8), a capsule at 9 (layer 2), a trigger
        // box at 12 and a wall at 15.
        ball = MakeCollider<Physics::SphereCollider>("Ball", Vector3(3, 0, 0));
        crate = MakeBox("Crate", Vector3(6, 0, 0), Vector3(1));
        crate->sceneObject()->SetLayer(8);
        pole = MakeCollider<Physics::CapsuleCollider>("Pole", Vector3(9, 0, 0));
        pole->sceneObject()->SetLayer(2);
        zone = MakeBox("Zone", Vector3(12, 0, 0), Vector3(1), true);
        wall = MakeBox("Wall", Vector3(15, 0, 0), Vector3(1, 10, 10));
    }

    // Reads the collider of each entry, so the span has to cover filled entries and not the unused
    // tail of a buffer.
    std::vector<std::string> Names(std::span<const Physics::RaycastHit> hits) {
        std::vector<std::string> names;
        for (const auto& hit : hits) {
            names.push_back(hit.collider->name());
        }
        return names;
    }

    Physics::SphereCollider* ball = nullptr;
    Physics::BoxCollider* crate = nullptr;
    Physics::CapsuleCollider* pole = nullptr;
    Physics::BoxCollider* zone = nullptr;
    Physics::BoxCollider* wall = nullptr;
};

TEST_F(PhysicsQueryTest, RaycastFindsTheNearestAllowedShape) {
    Physics::RaycastHit hit;
    // The direction has length 2, yet the distance comes back as 2.5 in world units: its length
    // does not scale the result.
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(2, 0, 0), hit));
    EXPECT_EQ(hit.collider.get(), ball);
    EXPECT_FLOAT_EQ(hit.distance, 2.5f);
    EXPECT_EQ(hit.point, Vector3(2.5f, 0, 0));
    EXPECT_EQ(hit.normal, Vector3(-1, 0, 0));
    EXPECT_EQ(hit.transform(), ball->transform());

    struct Case {
        int mask;
        Physics::QueryTriggerInteraction triggers;
        const char* expected;
        float distance;
    };
    // Bit n of a mask admits layer n. Ball, zone and wall are left on the same default layer, so
    // clearing bit 0 removes all three, and clearing bit 8 as well leaves the pole.
    const int notBall = ~(1 << 0);
    const Case cases[] = {
        {Physics::kDefaultRaycastLayers, Physics::QueryTriggerInteraction::UseGlobal, "Ball", 2.5f},
        {1 << 8, Physics::QueryTriggerInteraction::UseGlobal, "Crate", 5.5f},
        {1 << 2, Physics::QueryTriggerInteraction::UseGlobal, "Pole", 8.5f}, // asked for layer 2
        {notBall & ~(1 << 8), Physics::QueryTriggerInteraction::UseGlobal, "Pole",
         8.5f},                                                               // -1 includes layer 2
        {1 << 0 & ~1, Physics::QueryTriggerInteraction::UseGlobal, "", 0.0f}, // empty mask
    };
    for (const auto& c : cases) {
        bool found =
            Physics::Raycast(Vector3(0), Vector3(1, 0, 0), hit, Physics::kInfinity, c.mask, c.triggers);
        // The cases share hit, which may still hold an earlier result, so its fields are read just
        // when found is true.
        EXPECT_EQ(found ? hit.collider->name() : std::string(), c.expected) << "mask " << c.mask;
        if (found) {
            EXPECT_FLOAT_EQ(hit.distance, c.distance);
        }
    }
    // Beyond the maximum distance nothing counts.
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(1, 0, 0), 2.4f));
    // A zero direction cannot be normalised; the query answers with no hit.
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0), 100.0f));
}

TEST_F(PhysicsQueryTest, RaycastAllSkipsLayerTwoByDefaultAndSortsByDistance) {
    // The pole is missing because the default mask leaves out layer 2; the zone is listed because
    // the global setting admits triggers at first.
    auto hits = Physics::RaycastAll(Vector3(0), Vector3(1, 0, 0));
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Ball", "Crate", "Zone", "Wall"}));
    hits = Physics::RaycastAll(Vector3(0), Vector3(1, 0, 0), Physics::kInfinity, Physics::kAllLayers,
                               Physics::QueryTriggerInteraction::Ignore);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Ball", "Crate", "Pole", "Wall"}));
    // This setting decides for queries that do not state an interaction; the explicit Collide
    // below overrides it.
    physics.SetQueriesHitTriggers(false);
    hits = Physics::RaycastAll(Vector3(0), Vector3(1, 0, 0));
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Ball", "Crate", "Wall"}));
    hits = Physics::RaycastAll(Vector3(0), Vector3(1, 0, 0), Physics::kInfinity,
                               Physics::kDefaultRaycastLayers, Physics::QueryTriggerInteraction::Collide);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Ball", "Crate", "Zone", "Wall"}));
}

TEST_F(PhysicsQueryTest, RaycastNonAllocKeepsTheNearestThatFit) {
    std::array<Physics::RaycastHit, 2> buffer;
    // From x = 20 the wall is 4.5 away and the zone 7.5. The limit of 9 below keeps those two and
    // drops the crate at 13.5. At y = 5.5 the ray passes over the wall, whose top is at 5.
    EXPECT_EQ(Physics::RaycastNonAlloc(Vector3(20, 0, 0), Vector3(-1, 0, 0), buffer), 2);
    EXPECT_EQ(Names(buffer), (std::vector<std::string>{"Wall", "Zone"}));
    std::array<Physics::RaycastHit, 10> roomy;
    EXPECT_EQ(Physics::RaycastNonAlloc(Vector3(20, 0, 0), Vector3(-1, 0, 0), roomy, 9.0f), 2);
    EXPECT_EQ(Physics::RaycastNonAlloc(Vector3(20, 5.5f, 0), Vector3(-1, 0, 0), roomy), 0);
}

TEST_F(PhysicsQueryTest, BackFaceHitsOnlyInsideTheScopeThatAskedForThem) {
    std::array<Physics::RaycastHit, 4> buffer;
    // The ray starts at the crate's centre, so the one surface it can meet is the inside of the
    // top face, 0.5 up.
    EXPECT_EQ(Physics::RaycastNonAlloc(Vector3(6, 0, 0), Vector3(0, 1, 0), buffer), 0);
    {
        Physics::BackfaceHitsScope backFaces(true);
        ASSERT_EQ(Physics::RaycastNonAlloc(Vector3(6, 0, 0), Vector3(0, 1, 0), buffer), 1);
        EXPECT_EQ(buffer[0].collider.get(), crate);
        EXPECT_EQ(buffer[0].normal, Vector3(0, 1, 0));
        EXPECT_FLOAT_EQ(buffer[0].distance, 0.5f);
    }
    // The scope put the earlier value back when it ended; the second scope shows the same with
    // true as the value to restore.
    EXPECT_FALSE(Physics::queriesHitBackfaces());
    Physics::SetQueriesHitBackfaces(true);
    {
        Physics::BackfaceHitsScope none(false);
        EXPECT_EQ(Physics::RaycastNonAlloc(Vector3(6, 0, 0), Vector3(0, 1, 0), buffer), 0);
    }
    EXPECT_TRUE(Physics::queriesHitBackfaces());
}

TEST_F(PhysicsQueryTest, SphereCastSweepsABall) {
    Physics::RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vector3(6, 5, 0), 0.25f, Vector3(0, -1, 0), hit));
    EXPECT_EQ(hit.collider.get(), crate);
    // The swept ball's centre travels 5 - 0.5 - 0.25 = 4.25 before it touches the crate's top.
    EXPECT_FLOAT_EQ(hit.distance, 4.25f);
    EXPECT_EQ(hit.normal, Vector3(0, 1, 0));
    // Passing beside the ball at 0.7 from its centre: a thin ray misses, a ball of 0.25 touches.
    EXPECT_FALSE(Physics::Raycast(Vector3(3, 0.7f, -5), Vector3(0, 0, 1)));
    EXPECT_TRUE(Physics::SphereCast(Vector3(3, 0.7f, -5), 0.25f, Vector3(0, 0, 1), hit, 10.0f));
    std::array<Physics::RaycastHit, 8> buffer;
    // At height 0.6 a ball of 0.2 grazes the ball (0.7 from its centre) where a thin ray passes over it.
    int count = Physics::SphereCastNonAlloc(Vector3(0, 0.6f, 0), 0.2f, Vector3(1, 0, 0), buffer);
    EXPECT_EQ(Names(std::span(buffer.data(), static_cast<std::size_t>(count))),
              (std::vector<std::string>{"Ball", "Crate", "Zone", "Wall"}));
    EXPECT_EQ(Physics::RaycastAll(Vector3(0, 0.6f, 0), Vector3(1, 0, 0)).size(), 1u); // the wall only
}

TEST_F(PhysicsQueryTest, OverlapSphereListsCollidersInRegistrationOrderWithinTheBuffer) {
    std::array<Engine::Ref<Physics::Collider>, 50> buffer;
    // Everything within 10 of x 9: all five, in the order they were enabled.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(9, 0, 0), 6.5f, buffer), 5);
    // Radius 6.5 around x = 9 reaches from 2.5 to 15.5, so it touches the ball, which ends at 3.5,
    // and the wall, which begins at 14.5. The pole is found although it is on layer 2: unlike ray
    // casts, overlaps do not leave that layer out by default.
    EXPECT_EQ(buffer[0].get(), ball);
    EXPECT_EQ(buffer[1].get(), crate);
    EXPECT_EQ(buffer[2].get(), pole);
    EXPECT_EQ(buffer[3].get(), zone);
    EXPECT_EQ(buffer[4].get(), wall);
    std::array<Engine::Ref<Physics::Collider>, 2> small;
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(9, 0, 0), 6.5f, small), 2);
    // A full buffer keeps the earliest registered, not the nearest: the pole stands at the query's
    // centre and is still left out.
    EXPECT_EQ(small[1].get(), crate);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(9, 0, 0), 6.5f, buffer, Physics::kAllLayers,
                                             Physics::QueryTriggerInteraction::Ignore),
              4);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc(Vector3(9, 0, 0), 6.5f, buffer, 1 << 2), 1);
    // A collider enabled again counts as the newest.
    ball->SetEnabled(false);
    ball->SetEnabled(true);
    auto all = Physics::OverlapSphere(Vector3(9, 0, 0), 6.5f);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all.back().get(), ball);
    // Disabled colliders and inactive objects are not found.
    crate->SetEnabled(false);
    zone->sceneObject()->SetActive(false);
    EXPECT_EQ(Physics::OverlapSphere(Vector3(9, 0, 0), 6.5f).size(), 3u);
}

TEST_F(PhysicsQueryTest, OverlapCapsuleFindsWhatTheSweptBallTouchesInRegistrationOrder) {
    struct Case {
        const char* name;
        Vector3 point0;
        Vector3 point1;
        float radius;
        int mask;
        Physics::QueryTriggerInteraction triggers;
        std::vector<std::string> expected;
    };
    const auto useGlobal = Physics::QueryTriggerInteraction::UseGlobal;
    const auto ignore = Physics::QueryTriggerInteraction::Ignore;
    // The lying capsule covers x from 4.9 to 13.1, clear of the ball ending at 3.5 and the wall
    // starting at 14.5. The standing one is 0.5 from the crate's face, so radius 0.45 misses and
    // 0.55 touches. The end cap at y = 0.55 reaches down to 0.45, below the ball's top at 0.5.
    // Equal end points act as a sphere, and a negative radius finds nothing even with its point
    // inside the pole.
    const std::vector<Case> cases{
        {"lying from the crate to the zone",
         Vector3(5.2f, 0, 0),
         Vector3(12.8f, 0, 0),
         0.3f,
         Physics::kAllLayers,
         useGlobal,
         {"Crate", "Pole", "Zone"}},
        {"the same without triggers",
         Vector3(5.2f, 0, 0),
         Vector3(12.8f, 0, 0),
         0.3f,
         Physics::kAllLayers,
         ignore,
         {"Crate", "Pole"}},
        {"the same on layer 2 only",
         Vector3(5.2f, 0, 0),
         Vector3(12.8f, 0, 0),
         0.3f,
         1 << 2,
         useGlobal,
         {"Pole"}},
        {"standing clear beside the crate",
         Vector3(7, -3, 0),
         Vector3(7, 3, 0),
         0.45f,
         Physics::kAllLayers,
         useGlobal,
         {}},
        {"standing against the crate",
         Vector3(7, -3, 0),
         Vector3(7, 3, 0),
         0.55f,
         Physics::kAllLayers,
         useGlobal,
         {"Crate"}},
        {"its end cap reaching the ball",
         Vector3(3, 2, 0),
         Vector3(3, 0.55f, 0),
         0.1f,
         Physics::kAllLayers,
         useGlobal,
         {"Ball"}},
        {"a point: a ball",
         Vector3(9, 1.4f, 0),
         Vector3(9, 1.4f, 0),
         0.5f,
         Physics::kAllLayers,
         useGlobal,
         {"Pole"}},
        {"a negative radius", Vector3(9, 0, 0), Vector3(9, 0, 0), -1.0f, Physics::kAllLayers, useGlobal, {}},
    };
    std::array<Engine::Ref<Physics::Collider>, 8> buffer;
    for (const Case& c : cases) {
        const int count =
            physics.OverlapCapsuleNonAlloc(c.point0, c.point1, c.radius, buffer, c.mask, c.triggers);
        std::vector<std::string> names;
        // The count bounds the loop because the buffer is reused and may hold colliders of earlier
        // cases beyond it.
        for (int i = 0; i < count; ++i) {
            names.push_back(buffer[static_cast<std::size_t>(i)]->name());
        }
        EXPECT_EQ(names, c.expected) << c.name;
    }
    std::array<Engine::Ref<Physics::Collider>, 1> one;
    EXPECT_EQ(Physics::OverlapCapsuleNonAlloc(Vector3(5.2f, 0, 0), Vector3(12.8f, 0, 0), 0.3f, one), 1);
    EXPECT_EQ(one[0].get(), crate);
    EXPECT_EQ(Physics::OverlapCapsule(Vector3(5.2f, 0, 0), Vector3(12.8f, 0, 0), 0.3f).size(), 3u);
}

TEST_F(PhysicsQueryTest, QueriesSeeChangedCollidersAtOnceAndMovedTransformsAfterASync) {
    Physics::RaycastHit hit;
    crate->SetSize(Vector3(3));
    ASSERT_TRUE(Physics::Raycast(Vector3(6, 5, 0), Vector3(0, -1, 0), hit));
    // The crate's top is now at 1.5, seen without a step or sync.
    EXPECT_FLOAT_EQ(hit.distance, 3.5f);
    crate->transform()->SetPosition(Vector3(6, -10, 0));
    EXPECT_TRUE(Physics::Raycast(Vector3(6, 5, 0), Vector3(0, -1, 0), 5.0f)); // as of the last step
    Physics::SyncTransforms();
    EXPECT_FALSE(Physics::Raycast(Vector3(6, 5, 0), Vector3(0, -1, 0), 5.0f));
    crate->transform()->SetPosition(Vector3(6, 0, 0));
    // With automatic sync the query itself picks up the move back to y = 0, without a call to
    // SyncTransforms.
    physics.SetAutoSyncTransforms(true);
    EXPECT_TRUE(Physics::Raycast(Vector3(6, 5, 0), Vector3(0, -1, 0), 5.0f));
}

TEST_F(PhysicsQueryTest, ColliderBoundsFollowTheTransformAlsoWhileInactive) {
    crate->transform()->SetLocalScale(Vector3(2, 1, 1));
    crate->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    crate->SetCenter(Vector3(0, 1, 0));
    crate->sceneObject()->SetActive(false);
    Engine::Bounds bounds = crate->bounds();
    // Turned 90 degrees about y, the crate's own x axis lies along world z, so the scaled length 2
    // shows up in the z size. The centre offset lies on the turning axis, where the scale is 1, so
    // it stays 1 up.
    EXPECT_NEAR(bounds.center().x, 6.0f, 1e-5f);
    EXPECT_NEAR(bounds.center().y, 1.0f, 1e-5f);
    EXPECT_NEAR(bounds.size().x, 1.0f, 1e-5f);
    EXPECT_NEAR(bounds.size().z, 2.0f, 1e-5f);
    auto* capsule = pole;
    capsule->SetDirection(0);
    capsule->SetHeight(4.0f);
    // Direction 0 is x. The height includes the caps, so the total length is 4, and the thickness
    // is twice the 0.5 radius.
    EXPECT_NEAR(capsule->bounds().size().x, 4.0f, 1e-5f);
    EXPECT_NEAR(capsule->bounds().size().y, 1.0f, 1e-5f);
}

// Ray casts against each shape placed by rotated and scaled transforms.
TEST_F(PhysicsQueryTest, RayHitsEachShapeAtItsSurfaceWithItsNormal) {
    // A capsule lying along x (direction 0), 4 long, radius 0.5, centred at (0, 0, 10).
    auto* capsule = MakeCollider<Physics::CapsuleCollider>("Capsule", Vector3(0, 0, 10));
    capsule->SetDirection(0);
    capsule->SetRadius(0.5f);
    capsule->SetHeight(4.0f);
    // A box rotated 90 degrees about y and scaled 2 along its own x: 2 deep in world z, at (0, 0, 20).
    auto* box = MakeBox("Box", Vector3(0, 0, 20), Vector3(1));
    box->transform()->SetEulerAngles(Vector3(0, 90, 0));
    box->transform()->SetLocalScale(Vector3(2, 1, 1));
    // A ball of radius 1 (scaled 2) with its centre offset by (0, 1, 0), on an object at (0, 0, 30).
    auto* offsetBall = MakeCollider<Physics::SphereCollider>("Ball", Vector3(0, 0, 30));
    offsetBall->SetCenter(Vector3(0, 1, 0));
    offsetBall->transform()->SetLocalScale(Vector3(2));
    // One step brings the moved and scaled transforms into the physics; without it the queries
    // could use earlier poses.
    Steps(1);

    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        const Physics::Collider* collider;
        float distance;
        Vector3 normal;
    };
    // The capsule covers x from -2 to 2 with cap centres at -1.5 and 1.5. Struck 0.3 past a cap
    // centre, its surface is 0.4 high, so the distance is 4.6 and the normal (0.3, 0.4) / 0.5 =
    // (0.6, 0.8). The scale doubles the ball's offset too: centre at y = 2, radius 1, top at 3, so
    // 10 - 3 = 7.
    const Case cases[] = {
        {"capsule side", Vector3(1, 5, 10), Vector3(0, -1, 0), capsule, 4.5f, Vector3(0, 1, 0)},
        {"capsule end", Vector3(-9, 0, 10), Vector3(1, 0, 0), capsule, 7.0f, Vector3(-1, 0, 0)},
        {"capsule end off axis", Vector3(1.5f + 0.3f, 5, 10), Vector3(0, -1, 0), capsule,
         5.0f - std::sqrt(0.25f - 0.09f), Vector3(0.6f, 0.8f, 0)},
        {"box scaled side", Vector3(0, 0, 15), Vector3(0, 0, 1), box, 4.0f, Vector3(0, 0, -1)},
        {"box narrow side", Vector3(5, 0, 20), Vector3(-1, 0, 0), box, 4.5f, Vector3(1, 0, 0)},
        {"ball offset and scaled", Vector3(0, 10, 30), Vector3(0, -1, 0), offsetBall, 7.0f, Vector3(0, 1, 0)},
    };
    for (const Case& c : cases) {
        Physics::RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit)) << c.name;
        EXPECT_EQ(hit.collider.get(), c.collider) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
        ExpectNear(hit.normal, c.normal, c.name);
        ExpectNear(hit.point, c.origin + glm::normalize(c.direction) * c.distance, c.name);
    }
}

TEST_F(PhysicsQueryTest, OverlapFillsTheBufferWithTheEarliestRegisteredOnly) {
    std::vector<Physics::Collider*> made;
    for (int i = 0; i < 60; ++i) {
        // The first box stands farthest out, at x = 0.59, with its near face at 0.09 still inside
        // the 0.1 probe; the last stands at 0. Registration order is thus the reverse of nearness,
        // so a buffer filled by distance would fail the comparison. Even numbers are triggers.
        made.push_back(MakeBox("Box" + std::to_string(i), Vector3(static_cast<float>(59 - i) * 0.01f, 0, 0),
                               Vector3(1), i % 2 == 0));
    }
    std::array<Engine::Ref<Physics::Collider>, 50> buffer;
    ASSERT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0), 0.1f, buffer), 50);
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        EXPECT_EQ(buffer[i].get(), made[i]) << i;
    }
    // Without triggers: the odd ones, still in registration order.
    ASSERT_EQ(Physics::OverlapSphereNonAlloc(Vector3(0), 0.1f, buffer, Physics::kAllLayers,
                                             Physics::QueryTriggerInteraction::Ignore),
              30);
    EXPECT_EQ(buffer[0].get(), made[1]);
    EXPECT_EQ(buffer[29].get(), made[59]);
}

} // namespace
