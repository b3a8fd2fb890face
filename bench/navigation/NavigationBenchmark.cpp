// A raft of 300 tiles (20 x 15 of 1 unit, some crates on it) under a grid of 64 x 64 nodes of 0.5:
// the full scan, the rescan after a purchase (one tile added), a corner-to-corner search and a
// search that floods the raft for a target it cannot reach, each against Boost's astar_search on a
// compressed sparse row graph of the same links with the same costs and heuristic; and a frame's
// update of walking agents.
#include "bench/support/AllocationsPerIteration.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/navigation/GridSearch.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavGrid.h"
#include "platform/navigation/NavHost.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>
#include <boost/graph/astar_search.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using Engine::Vector3;

constexpr int kGroundLayer = 8;

struct Raft {
    Engine::World world;
    Navigation::NavHost* host = nullptr;
    Navigation::NavGrid* grid = nullptr;

    explicit Raft(Navigation::Neighbours neighbours = Navigation::Neighbours::Eight) {
        for (int i = 0; i < 300; ++i) {
            Tile(Vector3(static_cast<float>(i % 20) - 9.5f, 0.0f, static_cast<float>(i / 20) - 7.0f));
        }
        for (int c = 0; c < 12; ++c) {
            auto* crate = Engine::SceneObject::Create("Crate");
            crate->transform()->SetPosition(
                Vector3(static_cast<float>(c * 3 % 17) - 8.0f, 0.5f, static_cast<float>(c * 5 % 13) - 6.0f));
            crate->AddComponent<Physics::BoxCollider>()->SetSize(Vector3(0.8f));
        }
        // An islet nobody on the raft reaches.
        Tile(Vector3(14.0f, 0.0f, 14.0f));
        host = Engine::SceneObject::Create("Pathfinder")->AddComponent<Navigation::NavHost>();
        grid = &host->AddGrid();
        grid->name = "Main";
        grid->neighbours = neighbours;
        grid->SetDimensions(64, 64, 0.5f);
        grid->collision->groundLayers = 1 << kGroundLayer;
        grid->collision->obstacleLayers = 1;
        grid->collision->diameter = 0.5f;
        world.Step(0.02f); // scans
    }

    static Physics::BoxCollider* Tile(const Vector3& top) {
        auto* tile = Engine::SceneObject::Create("Tile");
        tile->SetLayer(kGroundLayer);
        tile->transform()->SetPosition(top - Vector3(0, 0.25f, 0));
        auto* box = tile->AddComponent<Physics::BoxCollider>();
        box->SetSize(Vector3(1.0f, 0.5f, 1.0f));
        return box;
    }

    int Node(const Vector3& at) const { return grid->NearestWalkable(at); }
};

// Boost's graph of the same links: an edge for each link, weighted with our step cost plus the
// penalty of the node entered.
struct Edge {
    std::uint32_t weight = 0;
};
using BoostGraph = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, Edge>;

// GCC 12 misreads the sizes of the vectors Boost's graph constructor makes (-Warray-bounds) once it is
// inlined; the graph is built once per benchmark.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
[[gnu::noinline]] BoostGraph MakeBoostGraph(const Navigation::NavGrid& grid) {
    std::vector<std::pair<int, int>> ends;
    std::vector<Edge> weights;
    for (int node = 0; node < static_cast<int>(grid.nodes().size()); ++node) {
        for (int d = 0; d < 8; ++d) {
            if (!grid.HasLink(node, d)) {
                continue;
            }
            const auto& step = Navigation::NavGrid::kDirections[static_cast<std::size_t>(d)];
            const int next = grid.Index(grid.X(node) + step[0], grid.Z(node) + step[1]);
            ends.emplace_back(node, next);
            weights.push_back(
                {(d < 4 ? Navigation::GridSearch::kStraightCost : Navigation::GridSearch::kDiagonalCost) +
                 grid.nodes()[static_cast<std::size_t>(next)].penalty});
        }
    }
    return BoostGraph(boost::edges_are_sorted, ends.begin(), ends.end(), weights.begin(),
                      grid.nodes().size());
}
#pragma GCC diagnostic pop

struct OctileHeuristic : boost::astar_heuristic<BoostGraph, std::uint32_t> {
    OctileHeuristic(const Navigation::NavGrid& grid, int goal)
        : _grid(&grid)
        , _goal(goal) {}
    std::uint32_t operator()(std::size_t node) const {
        return Navigation::GridSearch::Heuristic(*_grid, static_cast<int>(node), _goal);
    }

private:
    const Navigation::NavGrid* _grid;
    int _goal;
};

struct FoundGoal {};
struct StopAtGoal : boost::default_astar_visitor {
    explicit StopAtGoal(std::size_t goal)
        : _goal(goal) {}
    void examine_vertex(std::size_t node, const BoostGraph&) const {
        if (node == _goal) {
            throw FoundGoal{};
        }
    }

private:
    std::size_t _goal;
};

// Boost's cost of the way from start to goal (the largest value when it cannot be reached).
std::uint32_t BoostSearch(const BoostGraph& graph, const Navigation::NavGrid& grid, int start, int goal,
                          std::vector<std::size_t>& parents, std::vector<std::uint32_t>& costs) {
    try {
        boost::astar_search(graph, static_cast<std::size_t>(start), OctileHeuristic(grid, goal),
                            boost::weight_map(boost::get(&Edge::weight, graph))
                                .predecessor_map(parents.data())
                                .distance_map(costs.data())
                                .visitor(StopAtGoal(static_cast<std::size_t>(goal)))
                                .distance_inf(std::numeric_limits<std::uint32_t>::max())
                                .distance_zero(0u));
    } catch (const FoundGoal&) {
    }
    return costs[static_cast<std::size_t>(goal)];
}

void FullScan(benchmark::State& state) {
    Raft raft;
    auto& physics = Physics::PhysicsWorld::of(*raft.host);
    for (auto _ : state) {
        raft.grid->Scan(physics, -1);
    }
    state.SetLabel("64 x 64 nodes");
}
BENCHMARK(FullScan)->Unit(benchmark::kMillisecond);

void RescanAfterPurchase(benchmark::State& state) {
    Raft raft;
    auto& physics = Physics::PhysicsWorld::of(*raft.host);
    Physics::BoxCollider* bought = Raft::Tile(Vector3(10.5f, 0.0f, 0.0f));
    physics.SyncTransforms();
    const Engine::Bounds box = bought->bounds();
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        Navigation::NodeRect rect = raft.grid->NodesUnder(box);
        rect = {rect.minX - 1, rect.minZ - 1, rect.maxX + 1, rect.maxZ + 1};
        raft.grid->Rescan(physics, -1, rect);
    }
}
BENCHMARK(RescanAfterPurchase)->Unit(benchmark::kMicrosecond);

// Ours (0) or Boost's (1), corner to corner (0) or to the islet (1).
void Search(benchmark::State& state) {
    const bool boost = state.range(0) != 0;
    const bool flood = state.range(1) != 0;
    const auto neighbours =
        state.range(2) != 0 ? Navigation::Neighbours::Eight : Navigation::Neighbours::Four;
    Raft raft(neighbours);
    const int start = raft.Node(Vector3(-9.6f, 0, -7.1f));
    const int goal = raft.Node(flood ? Vector3(14.0f, 0, 14.0f) : Vector3(9.6f, 0, 7.1f));
    Navigation::GridSearch search;
    std::vector<int> path;
    const Navigation::SearchResult ours = search.Run(*raft.grid, start, goal, path);
    const BoostGraph graph = MakeBoostGraph(*raft.grid);
    std::vector<std::size_t> parents(raft.grid->nodes().size());
    std::vector<std::uint32_t> costs(raft.grid->nodes().size());
    const std::uint32_t theirs = BoostSearch(graph, *raft.grid, start, goal, parents, costs);
    if (ours.reachedGoal != !flood || (!flood && ours.cost != theirs) ||
        (flood && theirs != std::numeric_limits<std::uint32_t>::max())) {
        state.SkipWithError("the searches disagree");
        return;
    }
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        if (boost) {
            benchmark::DoNotOptimize(BoostSearch(graph, *raft.grid, start, goal, parents, costs));
        } else {
            benchmark::DoNotOptimize(search.Run(*raft.grid, start, goal, path));
        }
    }
    state.counters["cost"] = static_cast<double>(ours.cost);
    state.counters["nodes"] = static_cast<double>(path.size());
}
BENCHMARK(Search)
    ->ArgNames({"boost", "unreachable", "diagonals"})
    ->ArgsProduct({{0, 1}, {0, 1}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);

// A frame of agents walking the raft up and down, beyond the frame without agents.
void AgentFrame(benchmark::State& state) {
    Raft raft;
    std::vector<Navigation::NavAgent*> agents;
    for (int a = 0; a < state.range(0); ++a) {
        auto* object = Engine::SceneObject::Create("Helper");
        const float z = static_cast<float>(a % 14) - 6.5f;
        object->transform()->SetPosition(Vector3(-9.2f, 0, z));
        auto* agent = object->AddComponent<Navigation::NavAgent>();
        agent->maxSpeed = 0.5f;
        agent->SetDestination(Vector3(9.2f, 0, -z));
        agents.push_back(agent);
    }
    for (int warm = 0; warm < 10; ++warm) {
        raft.world.Step(1.0f / 60.0f);
    }
    AllocationsPerIteration allocations(state);
    for (auto _ : state) {
        raft.world.Step(1.0f / 60.0f);
    }
}
BENCHMARK(AgentFrame)->ArgName("agents")->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
