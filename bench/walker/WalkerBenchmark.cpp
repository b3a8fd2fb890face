// One physics step of a 300-tile raft (1 x 1 tiles, a few of them a step higher) with N walkers
// walking in circles on it; the walkers' share is the time beyond the step with none.
#include "bench/support/AllocationsPerIteration.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/walker/GroundMover.h"
#include "platform/walker/WalkerBase.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using Engine::Vector3;

// A walker controller's physics step: the ground, gravity while airborne, a velocity to the mover.
class CirclingWalker : public Walker::WalkerBase {
public:
    Vector3 velocity() const override { return _velocity; }
    Vector3 movementVelocity() const override { return _velocity; }
    bool isGrounded() const override { return _grounded; }

    float phase = 0.0f;

protected:
    void FixedUpdate() override {
        if (_mover == nullptr) {
            // Looked up on the first step and then kept. The result is used unchecked, so the
            // object must carry a GroundMover.
            _mover = GetComponent<Walker::GroundMover>();
        }
        _mover->CheckGround();
        // _grounded still holds the previous step's answer here, so the landing is raised only on
        // the step that regains the ground, with the velocity of the fall. It starts out false, so
        // the first contact counts as a landing too.
        if (!_grounded && _mover->isGrounded()) {
            RaiseLand(_velocity);
        }
        _grounded = _mover->isGrounded();
        const float step = sceneObject()->world().clock().fixedDeltaTime;
        phase += step;
        // With a step of 0.02 s the fall gains 0.2 per airborne step, so five steps give -1;
        // contact sets it back to zero.
        _verticalSpeed = _grounded ? 0.0f : _verticalSpeed - 10.0f * step;
        // Speed 3 while turning one radian per second makes a circle of radius 3.
        _velocity = Vector3(std::cos(phase) * 3.0f, _verticalSpeed, std::sin(phase) * 3.0f);
        _mover->SetExtendedSensorRange(_grounded);
        _mover->SetVelocity(_velocity);
    }

private:
    Walker::GroundMover* _mover = nullptr;
    Vector3 _velocity{0.0f};
    float _verticalSpeed = 0.0f;
    bool _grounded = false;
};

void RaftStep(benchmark::State& state) {
    Engine::World world;
    auto* raft = Engine::SceneObject::Create("Raft");
    for (int i = 0; i < 300; ++i) {
        auto* tile = Engine::SceneObject::Create("Tile", raft->transform());
        // Raises the nine tiles 0, 37, 74 and so on up to 296.
        const float high = i % 37 == 0 ? 0.2f : 0.0f;
        // Twenty tiles per row, fifteen rows: tile 37 is in column 17 of row 1, at (7, -0.3,
        // -6.5).
        tile->transform()->SetPosition(
            Vector3(static_cast<float>(i % 20) - 10.0f, -0.5f + high, static_cast<float>(i / 20) - 7.5f));
        tile->AddComponent<Physics::BoxCollider>()->SetSize(Vector3(1.0f));
    }
    for (int w = 0; w < state.range(0); ++w) {
        auto* object = Engine::SceneObject::Create("Walker");
        // Two walkers start at x = -4 and 4. A third would start at 12, beyond the raft's edge at
        // 9.5.
        object->transform()->SetPosition(Vector3(-4.0f + 8.0f * static_cast<float>(w), 0.0f, 0.0f));
        object->AddComponent<Physics::Rigidbody>();
        object->AddComponent<Physics::CapsuleCollider>();
        object->AddComponent<Walker::GroundMover>();
        object->AddComponent<CirclingWalker>()->phase = static_cast<float>(w);
    }
    // One second of steps lets the walkers settle on the raft before anything is timed.
    for (int warm = 0; warm < 50; ++warm) {
        world.Step(0.02f);
    }
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        world.Step(0.02f);
    }
}
BENCHMARK(RaftStep)->ArgName("walkers")->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
