// Ray casts against each shape placed by rotated and scaled transforms, and full overlap buffers.
#include "platform/physics/Physics.h"
#include "platform/physics/tests/PhysicsTestScene.h"

#include <array>

namespace {

using namespace PhysicsTesting;
using Engine::Vector3;

class ReviewQueryTest : public PhysicsScene {};

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(ReviewQueryTest, RayHitsEachShapeAtItsSurfaceWithItsNormal) {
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
    auto* ball = MakeCollider<Physics::SphereCollider>("Ball", Vector3(0, 0, 30));
    ball->SetCenter(Vector3(0, 1, 0));
    ball->transform()->SetLocalScale(Vector3(2));
    Steps(1);

    struct Case {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        const Physics::Collider* collider;
        float distance;
        Vector3 normal;
    };
    const Case cases[] = {
        {"capsule side", Vector3(1, 5, 10), Vector3(0, -1, 0), capsule, 4.5f, Vector3(0, 1, 0)},
        {"capsule end", Vector3(-9, 0, 10), Vector3(1, 0, 0), capsule, 7.0f, Vector3(-1, 0, 0)},
        {"capsule end off axis", Vector3(1.5f + 0.3f, 5, 10), Vector3(0, -1, 0), capsule,
         5.0f - std::sqrt(0.25f - 0.09f), Vector3(0.6f, 0.8f, 0)},
        {"box scaled side", Vector3(0, 0, 15), Vector3(0, 0, 1), box, 4.0f, Vector3(0, 0, -1)},
        {"box narrow side", Vector3(5, 0, 20), Vector3(-1, 0, 0), box, 4.5f, Vector3(1, 0, 0)},
        {"ball offset and scaled", Vector3(0, 10, 30), Vector3(0, -1, 0), ball, 7.0f, Vector3(0, 1, 0)},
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

TEST_F(ReviewQueryTest, OverlapFillsTheBufferWithTheEarliestRegisteredOnly) {
    std::vector<Physics::Collider*> made;
    for (int i = 0; i < 60; ++i) {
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
