/*
 * Turns authored descriptions into grids, scans them against the world's colliders and keeps them
 * current as boxes are queued. Awake fills the grid list, Start scans it, and a BeforeUpdate hook,
 * held from OnEnable to OnDisable, drains the queue. Draining rescans the nodes around a box and
 * then asks the followed agents whose path crosses them to search again, so the queue, the grids
 * and the agent list are used together there.
 */
#include "platform/navigation/NavHost.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

namespace Navigation {

NavHost* NavHost::active(Engine::World& world) {
    for (NavHost* host : world.FindObjectsOfType<NavHost>()) {
        if (host->isActiveAndEnabled()) {
            return host;
        }
    }
    return nullptr;
}

void NavHost::Awake() {
    for (const NavGridDescription& description : authoredGraphs) {
        NavGrid& grid = AddGrid();
        grid.name = description.name;
        grid.center = description.center;
        grid.rotation = description.rotation;
        grid.maxClimb = description.maxClimb;
        grid.maxSlope = description.maxSlope;
        grid.neighbours = description.neighbours;
        grid.initialPenalty = description.initialPenalty;
        *grid.collision = description.collision;
        // The name is set before this call because a refusal names the graph in its error; the
        // grid then keeps the size AddGrid gave it.
        grid.SetDimensions(description.width, description.depth, description.nodeSize);
    }
}

void NavHost::OnEnable() {
    NavHost* first = active(sceneObject()->world());
    if (first != nullptr && first != this) {
        Log::Warning(
            Log::Format("NavHost {0}: the host {1} is already active in this world; this one is not used",
                        name(), first->name()));
    }
    // The hook is added even after the warning, so this host already runs its own queue if it
    // later becomes the active one.
    _hook = sceneObject()->world().AddHook(Engine::FramePhase::BeforeUpdate, [this] { RunUpdates(); });
}

void NavHost::OnDisable() {
    _hook.Reset();
}

void NavHost::Start() {
    Scan();
}

NavGrid& NavHost::AddGrid() {
    // Grids live on the heap, so references from here and pointers from GraphAt stay valid when
    // the list grows.
    _graphs.push_back(std::make_unique<NavGrid>());
    return *_graphs.back();
}

int NavHost::characterLayer() const {
    return sceneObject()->world().layers().NameToLayer("Character");
}

void NavHost::Scan() {
    for (const auto& grid : _graphs) {
        Scan(*grid);
    }
}

void NavHost::Scan(NavGrid& grid) {
    Physics::PhysicsWorld& physics = Physics::PhysicsWorld::of(*this);
    physics.SyncTransforms();
    grid.Scan(physics, characterLayer());
}

void NavHost::QueueUpdate(const Engine::Bounds& worldBox) {
    _queued.push_back(worldBox);
}

NavGrid* NavHost::GraphAt(const Engine::Vector3& point) {
    for (const auto& grid : _graphs) {
        if (grid->scanned() && grid->Covers(point)) {
            return grid.get();
        }
    }
    // This pass takes the first scanned grid with a walkable node, however far away; list order
    // decides, not distance.
    for (const auto& grid : _graphs) {
        if (grid->scanned() && grid->NearestWalkable(point) >= 0) {
            return grid.get();
        }
    }
    return nullptr;
}

void NavHost::Follow(NavAgent& agent) {
    for (const auto& known : _agents) {
        if (known.get() == &agent) {
            return;
        }
    }
    _agents.emplace_back(&agent);
}

void NavHost::RunUpdates() {
    if (_queued.empty()) {
        return;
    }
    Physics::PhysicsWorld& physics = Physics::PhysicsWorld::of(*this);
    physics.SyncTransforms();
    const int character = characterLayer();
    std::erase_if(_agents, [](const Engine::Ref<NavAgent>& agent) { return !agent; });
    // Updates queued by the agents' re-planning wait for the next frame.
    const std::size_t count = _queued.size();
    // The count is fixed beforehand and the box copied, since a search may queue more boxes and
    // move the vector's storage.
    for (std::size_t u = 0; u < count; ++u) {
        const Engine::Bounds box = _queued[u];
        for (const auto& grid : _graphs) {
            if (!grid->scanned()) {
                continue;
            }
            NodeRect rect = grid->NodesUnder(box);
            if (rect.empty()) {
                continue;
            }
            // Nodes 7 to 7 on a grid 10 wide become 6 to 8; nodes 0 to 1 become 0 to 2.
            rect = NodeRect{std::max(rect.minX - 1, 0), std::max(rect.minZ - 1, 0),
                            std::min(rect.maxX + 1, grid->width() - 1),
                            std::min(rect.maxZ + 1, grid->depth() - 1)};
            grid->Rescan(physics, character, rect);
            // Going by index lets Follow append agents during a search.
            for (std::size_t a = 0; a < _agents.size(); ++a) {
                NavAgent* agent = _agents[a].get();
                if (agent != nullptr && agent->Crosses(*grid, rect)) {
                    agent->SearchPath();
                }
            }
        }
    }
    _queued.erase(_queued.begin(), _queued.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace Navigation
