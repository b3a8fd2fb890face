/*
 * Checks grid scanning on a single row of five nodes built from boxes, and the path search on
 * random grids. The scan tests place colliders, call the host's Scan directly and read
 * walkability, heights and links from the nodes. The search test skips physics: it writes the
 * nodes itself, rebuilds the links and compares costs with a plain Dijkstra run over the same
 * links.
 */
#include "platform/log/Log.h"
#include "platform/navigation/GridSearch.h"
#include "platform/navigation/tests/NavigationTestScene.h"
#include "platform/physics/CapsuleCollider.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace NavigationTesting;
using Engine::Vector3;

class GridScan : public NavigationScene {
protected:
    // Five nodes in one row leave +x and -x as the possible links, so directions 0 and 2 are the
    // ones tested.
    GridScan()
        : NavigationScene(5, 1) {}
};

TEST_F(GridScan, SortsTilesSeaObstaclesTriggersAndCharacters) {
    // Node x at world x - 2: a tile; the sea; a tile under a crate; a tile in a trigger; a tile a
    // character stands on.
    for (int x : {0, 2, 3, 4}) {
        // A unit box centred at -0.5 has its top at 0, level with the grid's plane.
        Box("Tile", Vector3(static_cast<float>(x) - 2.0f, -0.5f, 0), Vector3(1), kGroundLayer);
    }
    Box("Sea", Vector3(-1, -1, 0), Vector3(1, 1, 1), kWaterLayer);
    Box("Crate", Vector3(0, 0.5f, 0), Vector3(0.6f, 1, 0.6f), 0);
    // The zone reaches from -0.5 to 1.5 and so overlaps a walker on node 3, but as a trigger it is
    // not solid and must not block.
    Box("Zone", Vector3(1, 0.5f, 0), Vector3(0.8f, 2, 0.8f), 0, true);
    auto* character = Engine::SceneObject::Create("Castaway");
    character->SetLayer(kCharacterLayer);
    character->transform()->SetPosition(Vector3(2, 1, 0));
    // This capsule stands right on node 4; it does not block because the scan takes the
    // "Character" layer out of the obstacle mask.
    character->AddComponent<Physics::CapsuleCollider>();
    host->Scan();
    const std::vector<bool> walkable{true, false, false, true, true};
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(grid->nodes()[static_cast<std::size_t>(x)].walkable, walkable[static_cast<std::size_t>(x)])
            << x;
    }
    EXPECT_TRUE(grid->scanned());
    EXPECT_FALSE(grid->HasLink(0, 0));
    EXPECT_TRUE(grid->HasLink(3, 0));
    // Direction 2 is -x: the link between nodes 3 and 4 seen from its other end.
    EXPECT_TRUE(grid->HasLink(4, 2));
}

TEST_F(GridScan, LinksOnlyClimbableHeightsAndGentleSlopes) {
    // A unit box's top lies 0.5 above its centre, so the heights are 0 here, 0.3 on the step and
    // 0.8 on the ledge. With a maxClimb of 0.4 the first rise of 0.3 links and the next of 0.5
    // does not.
    Box("Low", Vector3(-2, -0.5f, 0), Vector3(1), kGroundLayer);
    Box("Step", Vector3(-1, -0.2f, 0), Vector3(1), kGroundLayer); // 0.3 higher: climbable
    Box("Ledge", Vector3(0, 0.3f, 0), Vector3(1), kGroundLayer);  // 0.5 higher again: not
    auto* ramp = Box("Ramp", Vector3(1, 0, 0), Vector3(1, 0.2f, 1), kGroundLayer);
    ramp->transform()->SetEulerAngles(Vector3(0, 0, 60)); // steeper than 45 degrees
    Box("Flat", Vector3(2, 0.3f, 0), Vector3(1), kGroundLayer);
    host->Scan();
    EXPECT_NEAR(grid->nodes()[1].height, 0.3f, 1e-4f);
    EXPECT_TRUE(grid->HasLink(0, 0));
    EXPECT_FALSE(grid->HasLink(1, 0));
    // The ledge has no link to the ramp either, as the ramp's node is unwalkable.
    EXPECT_FALSE(grid->HasLink(2, 2));
    EXPECT_FALSE(grid->nodes()[3].walkable);
    EXPECT_TRUE(grid->nodes()[4].walkable);
    EXPECT_NEAR(grid->NodePosition(4).y, 0.8f, 1e-4f);
}

TEST_F(GridScan, RefusesDimensionsOutOfRangeNamingTheGraph) {
    Log::Capture log;
    // 1025 is one above kMaxNodes. NaN needs its own case because comparisons with it are false,
    // so a test for sizes at or below 0 would let it pass.
    for (const auto& [width, depth, size] : std::vector<std::tuple<int, int, float>>{
             {0, 4, 1.0f}, {4, 1025, 1.0f}, {4, 4, 0.0f}, {4, 4, std::numeric_limits<float>::quiet_NaN()}}) {
        EXPECT_FALSE(grid->SetDimensions(width, depth, size));
    }
    EXPECT_EQ(log.Count(Log::Level::Error), 4u);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "NavGrid Main: dimensions 0 x 4 of 1 are out of range"));
    EXPECT_EQ(grid->width(), 5);
    EXPECT_EQ(grid->depth(), 1);
    // The upper limit itself is accepted.
    EXPECT_TRUE(grid->SetDimensions(1024, 2, 0.5f));
}

// Dijkstra's costs from one node over the same links and costs, for comparison.
std::vector<std::uint32_t> Dijkstra(const Navigation::NavGrid& grid, int start) {
    // The maximum value marks nodes not reached, and the search test reads it that way.
    std::vector<std::uint32_t> cost(grid.nodes().size(), std::numeric_limits<std::uint32_t>::max());
    using Entry = std::pair<std::uint32_t, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[static_cast<std::size_t>(start)] = 0;
    open.push({0, start});
    const int directions = grid.neighbours == Navigation::Neighbours::Four ? 4 : 8;
    while (!open.empty()) {
        const auto [c, node] = open.top();
        open.pop();
        // Improved nodes are pushed again rather than updated in place. A node queued at 4000 and
        // then at 3000 is handled at 3000, and the older entry is dropped here.
        if (c != cost[static_cast<std::size_t>(node)]) {
            continue;
        }
        for (int d = 0; d < directions; ++d) {
            if (!grid.HasLink(node, d)) {
                continue;
            }
            const auto& step = Navigation::NavGrid::kDirections[static_cast<std::size_t>(d)];
            // A link leads to a node inside the grid, so the coordinates need no range check.
            const int next = grid.Index(grid.X(node) + step[0], grid.Z(node) + step[1]);
            // A straight step costs 1000 and a diagonal 1414, about 1000 times the root of 2, plus
            // the penalty of the node entered: a diagonal into a penalty of 77 costs 1491. The
            // start's own penalty is not paid at the outset.
            const std::uint32_t through =
                c + (d < 4 ? 1000u : 1414u) + grid.nodes()[static_cast<std::size_t>(next)].penalty;
            if (through < cost[static_cast<std::size_t>(next)]) {
                cost[static_cast<std::size_t>(next)] = through;
                open.push({through, next});
            }
        }
    }
    return cost;
}

TEST(GridSearch, FindsTheCheapestPathsOfSeededRandomGrids) {
    // One search and one path buffer serve all the runs, so state left over from an earlier run
    // would show up as a wrong result.
    Navigation::GridSearch search;
    std::vector<int> path;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        // The standard fixes this generator's sequence, so a failing seed gives the same grid
        // again.
        std::mt19937 random(seed);
        Navigation::NavGrid grid;
        grid.neighbours = seed % 3 == 0 ? Navigation::Neighbours::Four : Navigation::Neighbours::Eight;
        grid.SetDimensions(24, 17, 1.0f);
        for (auto& node : grid.nodes()) {
            node.walkable = random() % 4 != 0;
            // Heights are 0, 0.3 or 0.6; a difference of 0.6 is above the default maxClimb and
            // leaves walkable neighbours unlinked.
            node.height = static_cast<float>(random() % 3) * 0.3f;
            node.penalty = random() % 2 == 0 ? 0u : static_cast<std::uint32_t>(random() % 3000);
        }
        // The nodes were written directly, so links and areas have to be rebuilt before searching.
        grid.UpdateLinks();
        const int start = static_cast<int>(random() % grid.nodes().size());
        if (!grid.nodes()[static_cast<std::size_t>(start)].walkable) {
            continue;
        }
        const std::vector<std::uint32_t> best = Dijkstra(grid, start);
        // Steps of 7 through the 408 nodes try 59 goals, blocked ones included.
        for (int goal = 0; goal < static_cast<int>(grid.nodes().size()); goal += 7) {
            const Navigation::SearchResult found = search.Run(grid, start, goal, path);
            const std::uint32_t expected = best[static_cast<std::size_t>(goal)];
            ASSERT_EQ(found.reachedGoal, expected != std::numeric_limits<std::uint32_t>::max())
                << "seed " << seed << " goal " << goal;
            if (found.reachedGoal) {
                // Costs are compared rather than whole paths, since several paths can be equally
                // cheap.
                EXPECT_EQ(found.cost, expected) << "seed " << seed << " goal " << goal;
                EXPECT_EQ(path.front(), start);
                EXPECT_EQ(path.back(), goal);
            } else {
                // The reached node nearest to the goal.
                EXPECT_NE(best[static_cast<std::size_t>(found.end)],
                          std::numeric_limits<std::uint32_t>::max());
                for (int other = 0; other < static_cast<int>(grid.nodes().size()); ++other) {
                    if (best[static_cast<std::size_t>(other)] != std::numeric_limits<std::uint32_t>::max()) {
                        // Ties are allowed: any reached node will do if no other has a smaller
                        // heuristic to the goal.
                        EXPECT_LE(Navigation::GridSearch::Heuristic(grid, found.end, goal),
                                  Navigation::GridSearch::Heuristic(grid, other, goal));
                    }
                }
            }
        }
    }
}

} // namespace
