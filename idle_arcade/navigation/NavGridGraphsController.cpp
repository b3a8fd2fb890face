/*
 * Finds the active navigation host and its graph named "Main", adds grids for scene placeholders,
 * and passes scan requests on to the host. Construct must run before a placeholder asks for its
 * graph, because it finds both the host and the rules to copy. Initialize then starts one delayed
 * scan of everything, and _gridGraphs remembers which graph belongs to which placeholder for later
 * single scans. Without a host the scans do nothing.
 */
#include "idle_arcade/navigation/NavGridGraphsController.h"

#include "framework/levels_economy/levels/Level.h"
#include "idle_arcade/navigation/GraphUpdateBounds.h"
#include "idle_arcade/navigation/GridGraphDummy.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/tasks/Delay.h"
#include "platform/engine/tasks/Task.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavGrid.h"
#include "platform/navigation/NavHost.h"
#include "platform/physics/Collider.h"

namespace OrvelSDK::Modules::IdleArcade {

namespace {

// Waits in the host's world when there is a host, whichever world is current.
Engine::Task<void> ScanLater(std::weak_ptr<bool> alive, NavGridGraphsController* controller,
                             const Engine::Object* host) {
    constexpr int delay = NavGridGraphsController::kScanDelayMilliseconds;
    if (host != nullptr) {
        co_await Engine::DelayMilliseconds(delay, *host);
    } else {
        co_await Engine::DelayMilliseconds(delay);
    }
    // The controller may end during the wait. The lock fails once the flag is gone, and the flag
    // is false after Dispose, so the raw controller pointer is touched only when both tests pass.
    const std::shared_ptr<bool> stillAlive = alive.lock();
    if (stillAlive && *stillAlive) {
        controller->Scan();
    }
}

} // namespace

// Covers a controller destroyed without Dispose.
NavGridGraphsController::~NavGridGraphsController() {
    *_alive = false;
}

void NavGridGraphsController::Construct() {
    if (level) {
        _host = ::Navigation::NavHost::active(level->sceneObject()->world());
    }
    if (_host) {
        for (const auto& graph : _host->graphs()) {
            if (graph->name == "Main") {
                _mainGridGraph = graph.get();
                break;
            }
        }
    }
    // Also reached when there is no level or host; the controller carries on without a main graph.
    if (_mainGridGraph == nullptr) {
        Log::Error("Main grid graph not found!");
    }
}

void NavGridGraphsController::Initialize() {
    // The task is not awaited, so Initialize does not wait for the scan.
    ScanLater(_alive, this, _host.get());
}

void NavGridGraphsController::Dispose() {
    *_alive = false;
    ControllerInternal::Dispose();
}

::Navigation::NavHost* NavGridGraphsController::host() const {
    return _host.get();
}

::Navigation::NavGrid* NavGridGraphsController::mainGridGraph() const {
    // The graph is a raw pointer into the host's graphs, so it is given out only while the host
    // exists.
    return host() != nullptr ? _mainGridGraph : nullptr;
}

::Navigation::NavGrid* NavGridGraphsController::GridGraphOf(const GridGraphDummy& dummy) const {
    for (const auto& [placeholder, graph] : _gridGraphs) {
        if (placeholder.get() == &dummy) {
            return graph;
        }
    }
    return nullptr;
}

::Navigation::NavGrid* NavGridGraphsController::CreateGridGraph(GridGraphDummy& dummy, bool scan) {
    ::Navigation::NavHost* graphs = host();
    if (graphs == nullptr) {
        Log::Error(Log::Format("No active NavHost to make the grid graph of {0}", dummy.name()));
        return nullptr;
    }
    ::Navigation::NavGrid& graph = graphs->AddGrid();
    graph.name = dummy.name();
    graph.center = dummy.transform()->position();
    graph.rotation = dummy.transform()->eulerAngles();
    // Without a main graph the new grid is still made and keeps its own default rules.
    if (const ::Navigation::NavGrid* main = mainGridGraph()) {
        graph.maxClimb = main->maxClimb;
        graph.maxSlope = main->maxSlope;
        graph.collision = main->collision;
        graph.neighbours = main->neighbours;
    } else {
        Log::Error(Log::Format("Grid graph {0} has no main grid graph to copy", dummy.name()));
    }
    graph.initialPenalty = dummy.initialPenalty();
    graph.SetDimensions(dummy.width(), dummy.depth(), dummy.nodeSize());
    // A placeholder has one entry at most: asking again points that entry at the newest graph,
    // which GridGraphOf then returns.
    bool replaced = false;
    for (auto& [placeholder, made] : _gridGraphs) {
        if (placeholder.get() == &dummy) {
            made = &graph;
            replaced = true;
        }
    }
    if (!replaced) {
        _gridGraphs.emplace_back(&dummy, &graph);
    }
    if (scan) {
        graphs->Scan(graph);
    }
    return &graph;
}

void NavGridGraphsController::Scan() {
    if (::Navigation::NavHost* graphs = host()) {
        graphs->Scan();
    }
}

// A placeholder that never got a graph causes only a warning.
void NavGridGraphsController::Scan(GridGraphDummy& dummy) {
    ::Navigation::NavGrid* graph = GridGraphOf(dummy);
    if (graph == nullptr) {
        Log::Warning(Log::Format("Didn't find grid graph with id: {0}", dummy.name()));
        return;
    }
    if (::Navigation::NavHost* graphs = host()) {
        graphs->Scan(*graph);
    }
}

void NavGridGraphsController::Scan(Physics::Collider& collider) {
    if (::Navigation::NavHost* graphs = host()) {
        // Queues just the collider's box, read now, instead of scanning a whole graph.
        graphs->QueueUpdate(collider.bounds());
    }
}

void NavGridGraphsController::Scan(NavGraphTuners::GraphUpdateBounds& updateBounds) {
    if (::Navigation::NavHost* graphs = host()) {
        // Each box is queued by itself: three colliders far apart give three small updates, and
        // the space between them is not included.
        for (const Engine::Bounds& box : updateBounds.bounds()) {
            graphs->QueueUpdate(box);
        }
    }
}

} // namespace OrvelSDK::Modules::IdleArcade
