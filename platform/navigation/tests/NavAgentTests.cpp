/*
 * Drives agents over a small floor and checks their planning, movement and arrival, together with
 * the queued grid updates they react to. The fixture lays the floor and steps one frame, so tests
 * start with a scanned grid; they then place an agent, set a destination and step frames of 0.02
 * s. Expected positions follow from speed times stepped time. The last test builds its own world
 * and reads a host from JSON instead.
 */
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/Time.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavigationTypes.h"
#include "platform/navigation/tests/NavigationTestScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace NavigationTesting;
using Engine::Vector3;

// Leaves out y, because agents judge arrival along the ground.
float GroundDistance(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class NavAgents : public NavigationScene {
protected:
    NavAgents() {
        // The floor has to exist before the first frame, since the host's Start scan in that frame
        // looks for ground.
        Floor();
        Frames(1); // the host starts and scans
    }
};

TEST_F(NavAgents, WalkStraightWhereTheWayIsClearAndAroundWhatBlocksIt) {
    Navigation::NavAgent* agent = Agent(Vector3(-4.5f, 0, -4.5f), 4.0f);
    // Before a destination is set it reads as infinite, and the agent does not count as arrived.
    EXPECT_TRUE(std::isinf(agent->destination().x));
    EXPECT_FALSE(agent->reachedDestination());
    agent->SetDestination(Vector3(4.5f, 0, 4.5f));
    ASSERT_EQ(agent->waypoints().size(), 1u); // corner to corner in one straight line
    Frames(30);                               // 0.6 s at 4: 2.4 along the diagonal
    const Vector3 at = agent->transform()->position();
    EXPECT_NEAR(at.x, at.z, 1e-3f);
    EXPECT_NEAR(GroundDistance(at, Vector3(-4.5f, 0, -4.5f)), 2.4f, 0.05f);
    // Facing +x+z is a yaw of 45 degrees, which takes 0.125 s of the 0.6 s at that rate.
    EXPECT_NEAR(agent->transform()->eulerAngles().y, 45.0f, 0.5f); // turned at once: 360 degrees a second

    // A wall across the middle with a gap at the far end: the path bends through the gap.
    Box("Wall", Vector3(-1, 0.5f, 0), Vector3(8, 1, 1), 0);
    // The wall covers x from -5 to 3, leaving the way open between 3 and 5. The agent has come 2.4
    // along the diagonal, to about -2.8 on both axes, so it still stands in front of the wall.
    host->QueueUpdate(Engine::Bounds(Vector3(-1, 0.5f, 0), Vector3(8, 1, 1)));
    Frames(1);
    ASSERT_GE(agent->waypoints().size(), 2u); // it crossed the wall: planned again
    // 400 frames are 8 s, enough for 32 units at speed 4 and so far more than the detour needs.
    Frames(400);
    EXPECT_TRUE(agent->reachedDestination());
    EXPECT_LE(GroundDistance(agent->transform()->position(), Vector3(4.5f, 0, 4.5f)),
              agent->endReachedDistance);
}

TEST_F(NavAgents, AnUpdateRescansOnlyTheNodesUnderItsBoxKeepingPenaltiesAndRunsBeforeTheAgents) {
    std::vector<Navigation::NavNode> before = grid->nodes();
    NodeAt(2.5f, 2.5f).penalty = 77;
    // World 2.5 lies in the eighth cell counted from -5, which is index 7. The copy gets the same
    // penalty as the live node.
    before[static_cast<std::size_t>(grid->Index(7, 7))].penalty = 77;
    Box("Counter", Vector3(2.5f, 0.5f, 2.5f), Vector3(0.5f, 1, 0.5f), 0);
    host->QueueUpdate(Engine::Bounds(Vector3(2.5f, 0.5f, 2.5f), Vector3(0.5f, 1, 0.5f)));
    EXPECT_TRUE(NodeAt(2.5f, 2.5f).walkable); // not before the next frame
    Frames(1);
    EXPECT_FALSE(NodeAt(2.5f, 2.5f).walkable);
    EXPECT_EQ(NodeAt(2.5f, 2.5f).penalty, 77u);
    for (int z = 0; z < 10; ++z) {
        for (int x = 0; x < 10; ++x) {
            const std::size_t i = static_cast<std::size_t>(grid->Index(x, z));
            // The update rescans nodes 6 to 8 on both axes, and links one node further out may be
            // written again, so nodes 5 to 9 are left out of the link comparison.
            const bool nearCounter = std::abs(x - 7) <= 2 && std::abs(z - 7) <= 2;
            if (!nearCounter) {
                EXPECT_EQ(grid->nodes()[i].links, before[i].links) << x << "," << z;
            }
            // The counter spans 2.25 to 2.75, which is 0.75 from the centres of the nodes beside
            // it, so just node (7, 7) may become blocked even though its neighbours are scanned
            // again.
            if (x != 7 || z != 7) {
                EXPECT_EQ(grid->nodes()[i].walkable, before[i].walkable) << x << "," << z;
            }
        }
    }
    // A full scan puts the penalties back.
    host->Scan();
    EXPECT_EQ(NodeAt(2.5f, 2.5f).penalty, 0u);
}

TEST_F(NavAgents, AnswerArrivalAtOnceAlongTheGroundAndWriteNothingAfterIt) {
    Navigation::NavAgent* agent = Agent(Vector3(0.5f, 0.4f, 0.5f));
    agent->SetDestination(Vector3(0.5f, 0, 0.5f)); // where it stands, on the ground below it
    EXPECT_TRUE(agent->reachedDestination());
    agent->SetDestination(Vector3(0, 0, 0)); // a first target at the origin plans too
    // The origin is about 0.71 away along the ground, outside the arrival distance.
    EXPECT_FALSE(agent->reachedDestination());
    Frames(30);
    EXPECT_TRUE(agent->reachedDestination());
    // Its rest pose is someone else's from here on.
    agent->transform()->SetPositionAndRotation(Vector3(0.05f, 0.4f, 0.05f),
                                               Engine::Quaternion::Euler(0, 10, 0));
    // The new pose is about 0.07 from the target, so the agent still counts as arrived and must
    // leave both position and yaw as they were set.
    Frames(5);
    EXPECT_EQ(agent->transform()->position(), Vector3(0.05f, 0.4f, 0.05f));
    EXPECT_NEAR(agent->transform()->eulerAngles().y, 10.0f, 1e-3f);
}

TEST_F(NavAgents, KeepTheirPathWhileTheyMayNotMoveAndPlanAgainAfterATeleport) {
    Navigation::NavAgent* agent = Agent(Vector3(-4.5f, 0, 0.5f));
    agent->SetDestination(Vector3(4.5f, 0, 0.5f));
    agent->canMove = false;
    Frames(10);
    EXPECT_EQ(agent->transform()->position(), Vector3(-4.5f, 0, 0.5f));
    // Holding an agent still does not stop its planning: the path is there and waits for canMove.
    ASSERT_EQ(agent->waypoints().size(), 1u);
    agent->canMove = true;
    Frames(10);
    // Ten frames are 0.2 s, and 0.4 units in that time means a default speed of 2.
    EXPECT_NEAR(agent->transform()->position().x, -4.1f, 1e-3f);

    agent->transform()->SetPosition(Vector3(4.5f, 0, -4.5f)); // put elsewhere
    Frames(10);
    const Vector3 at = agent->transform()->position();
    EXPECT_NEAR(at.x, 4.5f, 1e-3f);
    // Again 0.4 units in ten frames, now measured from the place it was put.
    EXPECT_NEAR(at.z, -4.1f, 1e-3f); // heading from there straight to the destination

    // Time stopped: nothing moves.
    Engine::Time::SetTimeScale(0.0f);
    Frames(5);
    EXPECT_NEAR(agent->transform()->position().z, -4.1f, 1e-3f);
}

TEST_F(NavAgents, EndAnUnreachableWayAtTheNearestNodeAndRefuseNonFiniteDestinations) {
    // The moat spans the floor's full width and z from 2.5 to 3.5, so the goal at 4.5 lies beyond
    // it with no way round.
    Box("Moat", Vector3(0, 0.5f, 3), Vector3(10, 1, 1), 0);
    host->Scan();
    Navigation::NavAgent* agent = Agent(Vector3(0.5f, 0, -2.5f), 4.0f);
    agent->SetDestination(Vector3(0.5f, 0, 4.5f));
    // The 4 units from -2.5 to 1.5 take 1 s at speed 4, and 100 frames give 2 s.
    Frames(100);
    EXPECT_FALSE(agent->reachedDestination());
    EXPECT_NEAR(agent->transform()->position().z, 1.5f, 1e-3f); // the last row before the moat
    const std::vector<Vector3> kept = agent->waypoints();
    Log::Capture log;
    agent->SetDestination(Vector3(std::numeric_limits<float>::infinity(), 0, 0));
    EXPECT_TRUE(
        log.Contains(Log::Level::Error, "NavAgent Helper: the destination (inf, 0, 0) is not finite"));
    // A refused destination changes neither the path nor the stored destination.
    EXPECT_EQ(agent->waypoints(), kept);
    EXPECT_NEAR(agent->destination().z, 4.5f, 1e-6f);
}

TEST(NavigationTypes, ComponentsAreKnownByNameAndHostsMakeTheirAuthoredGraphs) {
    Navigation::RegisterNavigationTypes();
    // The second call checks that registering twice is harmless.
    Navigation::RegisterNavigationTypes();
    EXPECT_NE(Engine::ComponentRegistry::Find("NavHost"), nullptr);
    EXPECT_NE(Engine::ComponentRegistry::Find("NavAgent"), nullptr);
    Engine::World world;
    auto* object = Engine::SceneObject::Create("Pathfinder");
    // The object stays inactive while the fields are read, because Awake builds the grids from
    // authoredGraphs and would otherwise find the list empty.
    object->SetActive(false);
    auto* host = object->AddComponent<Navigation::NavHost>();
    Engine::ReadContext context("Level.json");
    Engine::FieldsOf<Navigation::NavHost>().Read(Engine::Json::Parse(R"({"graphs": [{
        "name": "Main", "center": [1, 0, 2], "width": 64, "depth": 32, "nodeSize": 0.5, "maxClimb": 0.3,
        "neighbours": "Four", "initialPenalty": 5, "collision": {"groundLayers": 256, "diameter": 0.8}}]})"),
                                                 *host, context);
    EXPECT_EQ(context.errorCount(), 0);
    object->SetActive(true);
    ASSERT_EQ(host->graphs().size(), 1u);
    const Navigation::NavGrid& main = *host->graphs()[0];
    EXPECT_EQ(main.name, "Main");
    EXPECT_EQ(main.width(), 64);
    EXPECT_EQ(main.nodeSize(), 0.5f);
    EXPECT_EQ(main.neighbours, Navigation::Neighbours::Four);
    EXPECT_EQ(main.collision->groundLayers, 256);
    EXPECT_EQ(main.collision->diameter, 0.8f);
    EXPECT_EQ(Navigation::NavHost::active(world), host);
    // The first step runs Start, and with it the scan.
    world.Step(0.02f);
    EXPECT_TRUE(main.scanned());
    // This world has no ground at all, yet the scan still gives nodes the authored initial
    // penalty.
    EXPECT_EQ(main.nodes()[0].penalty, 5u);
}

} // namespace
