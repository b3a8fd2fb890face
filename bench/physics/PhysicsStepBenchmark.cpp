// One physics step of a raft-sized scene: 500 static colliders (boxes, spheres and capsules under
// a few parent objects, some of them triggers, on a large floor), 50 moving colliders and 20 sphere
// overlap queries per step; the sphere overlaps beside capsule overlaps of the same places.
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ContactListeners.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using Engine::Vector3;

// Counts trigger events so the work is not optimised away.
class Counter : public Engine::Component, public Physics::ITriggerListener {
public:
    // Enter, stay and exit add to the same total, so a pair that stays overlapped keeps adding to
    // it.
    void OnTriggerEnter(Physics::Collider&) override { ++events; }
    void OnTriggerStay(Physics::Collider&) override { ++events; }
    void OnTriggerExit(Physics::Collider&) override { ++events; }
    long events = 0;
};

// Builds the scene once, then each step is a Move, a Simulate and a round of queries driven from
// outside. The movers vector and the counter are plain pointers to components created in the
// constructor.
struct RaftScene {
    Engine::World world;
    // Bound from world while the members are initialised, so world has to stay declared above it.
    Physics::PhysicsWorld& physics = world.Service<Physics::PhysicsWorld>();
    std::vector<Physics::Rigidbody*> movers;
    Counter* counter = nullptr;
    int step = 0;

    explicit RaftScene(bool dynamicMovers) {
        auto* floor = Engine::SceneObject::Create("Floor");
        floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
        floor->AddComponent<Physics::BoxCollider>()->SetSize(Vector3(60, 1, 60));
        std::array<Engine::SceneObject*, 5> groups{};
        for (std::size_t g = 0; g < groups.size(); ++g) {
            groups[g] = Engine::SceneObject::Create("Group");
            groups[g]->transform()->SetPosition(Vector3(0, 0, 0));
        }
        // With the floor these make 500 static colliders. They stand in 25 columns and 20 rows, x
        // from -27 to 25.8 and z from -27 to 24.3, inside the 60 x 60 floor. The groups sit at the
        // origin, so the local positions are also world positions.
        for (int i = 0; i < 499; ++i) {
            auto* object =
                Engine::SceneObject::Create("Static", groups[static_cast<std::size_t>(i % 5)]->transform());
            float x = static_cast<float>(i % 25) * 2.2f - 27.0f;
            float z = static_cast<float>(i / 25) * 2.7f - 27.0f;
            object->transform()->SetLocalPosition(Vector3(x, 0.5f, z));
            Physics::Collider* collider = nullptr;
            switch (i % 3) {
            case 0:
                collider = object->AddComponent<Physics::BoxCollider>();
                break;
            case 1:
                collider = object->AddComponent<Physics::SphereCollider>();
                break;
            default:
                collider = object->AddComponent<Physics::CapsuleCollider>();
                break;
            }
            // Shapes repeat every 3 and triggers every 7, so triggers occur among all three
            // shapes: 0 is a box, 7 a sphere, 14 a capsule.
            collider->SetIsTrigger(i % 7 == 0);
        }
        for (int i = 0; i < 50; ++i) {
            auto* object = Engine::SceneObject::Create("Mover");
            object->transform()->SetPosition(Vector3(static_cast<float>(i % 10) * 5.0f - 25.0f, 0.6f,
                                                     static_cast<float>(i / 10) * 10.0f - 25.0f));
            auto* sphere = object->AddComponent<Physics::SphereCollider>();
            sphere->SetRadius(0.4f);
            // Kinematic movers alternate between trigger and solid; dynamic movers are all solid.
            sphere->SetIsTrigger(!dynamicMovers && i % 2 == 0);
            auto* body = object->AddComponent<Physics::Rigidbody>();
            body->SetIsKinematic(!dynamicMovers);
            movers.push_back(body);
        }
        // Needs the movers to exist already, as the listener goes on the object of mover 0.
        counter = movers.front()->sceneObject()->AddComponent<Counter>();
    }

    // Steers every mover round a circle at 2 units per second. The heading turns by 0.02 radians a
    // call, and 0.37 radians between neighbours keeps them from moving in unison. The 0.02 has to
    // match the time passed to Simulate. On the first call mover 0 has phase 0 and heading (2, 0,
    // 0), so a kinematic one shifts 0.04 along x.
    void Move() {
        float t = static_cast<float>(step++) * 0.02f;
        for (std::size_t i = 0; i < movers.size(); ++i) {
            Physics::Rigidbody* body = movers[i];
            float phase = static_cast<float>(i) * 0.37f + t;
            Vector3 heading(std::cos(phase) * 2.0f, 0.0f, std::sin(phase) * 2.0f);
            if (body->isKinematic()) {
                body->transform()->SetPosition(body->position() + heading * 0.02f);
            } else {
                // Only the horizontal velocity is replaced; zeroing y would wipe out the vertical
                // motion the simulation has built up.
                body->SetVelocity(Vector3(heading.x, body->velocity().y, heading.z));
            }
        }
    }

    // Asks around the first 20 movers, two rows of ten, and sums the hits. One array of 50 is
    // reused, so only the returned count says how much of it belongs to the latest query.
    int Queries() {
        std::array<Engine::Ref<Physics::Collider>, 50> surroundings;
        int found = 0;
        for (int q = 0; q < 20; ++q) {
            found += physics.OverlapSphereNonAlloc(movers[static_cast<std::size_t>(q)]->position(), 1.5f,
                                                   surroundings);
        }
        return found;
    }

    // The same places asked with an upright walker-sized capsule (1.5 across, 2 high) each.
    int CapsuleQueries() {
        std::array<Engine::Ref<Physics::Collider>, 50> surroundings;
        int found = 0;
        for (int q = 0; q < 20; ++q) {
            const Vector3 feet = movers[static_cast<std::size_t>(q)]->position();
            // The segment ends lie 0.75 and 1.25 above the mover's position and the radius adds
            // 0.75 at both ends, giving a span of 0 to 2 above it.
            found += physics.OverlapCapsuleNonAlloc(feet + Vector3(0, 0.75f, 0), feet + Vector3(0, 1.25f, 0),
                                                    0.75f, surroundings);
        }
        return found;
    }
};

void RunSteps(benchmark::State& state, bool dynamicMovers) {
    RaftScene scene(dynamicMovers);
    // Twenty untimed steps let the first-step costs and initial overlaps pass before measuring.
    for (int warm = 0; warm < 20; ++warm) {
        scene.Move();
        scene.physics.Simulate(0.02f);
    }
    long found = 0;
    for (auto _ : state) {
        // Targets are set before the step that uses them, and the queries follow it, so they see
        // that step's result.
        scene.Move();
        scene.physics.Simulate(0.02f);
        found += scene.Queries();
    }
    benchmark::DoNotOptimize(found);
    state.counters["colliders"] = static_cast<double>(scene.physics.colliderCount());
    state.counters["events/step"] =
        benchmark::Counter(static_cast<double>(scene.counter->events), benchmark::Counter::kAvgIterations);
}

void BM_PhysicsStep_KinematicMovers(benchmark::State& state) {
    RunSteps(state, false);
}
void BM_PhysicsStep_DynamicMovers(benchmark::State& state) {
    RunSteps(state, true);
}

void BM_OverlapSphereQueries20(benchmark::State& state) {
    RaftScene scene(false);
    // One step runs before timing. Move is not called afterwards, so each iteration asks about the
    // same 20 places.
    scene.physics.Simulate(0.02f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.Queries());
    }
}

// Beside the sphere queries: the capsule overlap of the same places.
void BM_OverlapCapsuleQueries20(benchmark::State& state) {
    RaftScene scene(false);
    scene.physics.Simulate(0.02f);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scene.CapsuleQueries());
    }
}

BENCHMARK(BM_PhysicsStep_KinematicMovers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep_DynamicMovers)->Unit(benchmark::kMicrosecond);
// The time is for the whole batch: 10 microseconds would mean 0.5 per query.
BENCHMARK(BM_OverlapSphereQueries20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OverlapCapsuleQueries20)->Unit(benchmark::kMicrosecond);

} // namespace
