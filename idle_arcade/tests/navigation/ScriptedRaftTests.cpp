/*
 * Plays one scripted scene twice, each time in a new world, and demands bit-equal positions after
 * every frame. RunRaft builds the raft, steps it with a fixed frame length and returns one hash
 * per frame, covering a physics-driven walker, a path-finding helper and a spline rider. The test
 * then compares the two lists frame by frame. Nothing in the script reads a real clock or a random
 * source, which the comparison depends on.
 */
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavGrid.h"
#include "platform/navigation/NavHost.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/spline/SplinePath.h"
#include "platform/spline/SplineRider.h"
#include "platform/walker/GroundMover.h"
#include "platform/walker/WalkerBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using Engine::Vector3;

// Walks a figure of eight by the clock of its physics steps.
class ScriptedWalker : public Walker::WalkerBase {
public:
    Vector3 velocity() const override { return _velocity; }
    Vector3 movementVelocity() const override { return _velocity; }
    bool isGrounded() const override { return _grounded; }

protected:
    // The ground check comes first, because the fall speed, the sensor range and the velocity of
    // this step all depend on its result. Time is the step count times 0.02, so step 50 gives t =
    // 1 and a velocity of about 1.62 in x and 2.73 in z.
    void FixedUpdate() override {
        auto* mover = GetComponent<Walker::GroundMover>();
        mover->CheckGround();
        _grounded = mover->isGrounded();
        _steps += 1.0f;
        const float t = _steps * 0.02f;
        // Each step in the air adds -0.2, so the third one falls at -0.6; touching ground sets it
        // back to zero.
        _fall = _grounded ? 0.0f : _fall - 10.0f * 0.02f;
        _velocity = Vector3(3.0f * std::cos(t), _fall, 3.0f * std::sin(2.0f * t));
        mover->SetExtendedSensorRange(_grounded);
        mover->SetVelocity(_velocity);
    }

private:
    Vector3 _velocity{0.0f};
    float _steps = 0.0f;
    float _fall = 0.0f;
    bool _grounded = false;
};

// Works on the raw bits of each float, so a difference in the last bit counts, and even 0.0 and
// -0.0 differ. The multiplication after each XOR makes the order of the components matter.
void Mix(std::uint64_t& hash, const Vector3& value) {
    for (float component : {value.x, value.y, value.z}) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &component, sizeof bits);
        hash = (hash ^ bits) * 1099511628211ull;
    }
}

// A raft of tiles with a crate, a walker, a helper sent to and fro over a grid graph and a boat
// looping round the raft: a hash of the three positions after each frame.
std::vector<std::uint64_t> RunRaft() {
    Engine::World world;
    for (int i = 0; i < 48; ++i) {
        auto* tile = Engine::SceneObject::Create("Tile");
        // Eight columns by six rows: tile 0 lies at (-3.5, -2.5) and tile 47 at (3.5, 2.5) in x
        // and z. The tops are at y = 0 and the raft covers 8 x 6 units.
        tile->transform()->SetPosition(
            Vector3(static_cast<float>(i % 8) - 3.5f, -0.25f, static_cast<float>(i / 8) - 2.5f));
        tile->AddComponent<Physics::BoxCollider>()->SetSize(Vector3(1.0f, 0.5f, 1.0f));
    }
    auto* crate = Engine::SceneObject::Create("Crate");
    // Covers x from 0 to 1 and z from -0.5 to 1.5, across the straight line between the helper's
    // two goals, so the helper has something to find a way round.
    crate->transform()->SetPosition(Vector3(0.5f, 0.5f, 0.5f));
    crate->AddComponent<Physics::BoxCollider>()->SetSize(Vector3(1.0f, 1.0f, 2.0f));

    auto* castaway = Engine::SceneObject::Create("Castaway");
    castaway->transform()->SetPosition(Vector3(-2.5f, 0.0f, -1.5f));
    castaway->AddComponent<Physics::Rigidbody>();
    castaway->AddComponent<Physics::CapsuleCollider>();
    castaway->AddComponent<Walker::GroundMover>()->colliderRadius = 0.3f;
    castaway->AddComponent<ScriptedWalker>();

    auto* host = Engine::SceneObject::Create("Pathfinder")->AddComponent<Navigation::NavHost>();
    Navigation::NavGrid& grid = host->AddGrid();
    grid.name = "Main";
    // 16 x 12 nodes of 0.5 make 8 x 6 units, the size of the raft.
    grid.SetDimensions(16, 12, 0.5f);
    grid.collision->diameter = 0.4f;
    auto* helper = Engine::SceneObject::Create("Helper");
    helper->transform()->SetPosition(Vector3(-3.2f, 0.0f, 2.2f));
    auto* agent = helper->AddComponent<Navigation::NavAgent>();
    agent->maxSpeed = 2.0f;

    auto* path = Engine::SceneObject::Create("Route")->AddComponent<Spline::SplinePath>();
    path->SetClosed(true);
    path->SetPoints({Vector3(-6, 0, -5), Vector3(6, 0, -5), Vector3(7, 0, 5), Vector3(-6, 0, 4)});
    auto* boat = Engine::SceneObject::Create("Boat")->AddComponent<Spline::SplineRider>();
    boat->path = path;
    boat->wrap = Spline::Wrap::Loop;
    boat->followSpeed = 4.0f;

    std::vector<std::uint64_t> hashes;
    float helperReach = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {
        // The first goal waits until one step has run; the second sends the helper back to its
        // starting point.
        if (frame == 1 || frame == 80) {
            agent->SetDestination(frame == 1 ? Vector3(3.2f, 0.0f, -2.2f) : Vector3(-3.2f, 0.0f, 2.2f));
        }
        world.Step(1.0f / 60.0f);
        std::uint64_t hash = 14695981039346656037ull;
        Mix(hash, castaway->transform()->position());
        Mix(hash, helper->transform()->position());
        Mix(hash, boat->transform()->position());
        hashes.push_back(hash);
        // Keeps the greatest distance from the start, since the helper may be close to it again by
        // the last frame.
        helperReach = std::max(helperReach,
                               Engine::Distance(helper->transform()->position(), Vector3(-3.2f, 0.0f, 2.2f)));
    }
    // Equal hashes would prove nothing if the scene stood still, so these checks make sure all
    // three have moved.
    EXPECT_GT(Engine::Distance(castaway->transform()->position(), Vector3(-2.5f, 0.0f, -1.5f)), 1.0f);
    EXPECT_GT(helperReach, 2.0f);
    EXPECT_GT(boat->percent(), 0.0);
    return hashes;
}

TEST(ScriptedRaft, RunsTheSameInEveryFreshWorld) {
    const std::vector<std::uint64_t> first = RunRaft();
    const std::vector<std::uint64_t> second = RunRaft();
    ASSERT_EQ(first.size(), second.size());
    // Each frame's hash starts afresh, so the first mismatch names the frame where the runs part;
    // the assertion stops there.
    for (std::size_t frame = 0; frame < first.size(); ++frame) {
        ASSERT_EQ(first[frame], second[frame]) << "frame " << frame;
    }
}

} // namespace
