/*
 * Plans a path for an object and moves the object along it frame by frame. SearchPath gets a grid
 * and the shared search from the host, snaps both ends to walkable nodes and lets the search fill
 * _nodes; Straighten reduces these to _waypoints. Update uses up the waypoints by advancing _next,
 * and plans again when the object is not where the agent last put it. _nodes, _waypoints, _next
 * and _grid describe one path and are replaced together.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/log/Log.h"
#include "platform/navigation/GridSearch.h"
#include "platform/navigation/NavGrid.h"
#include "platform/navigation/NavHost.h"

#include <cmath>

namespace Navigation {

namespace {

float GroundDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

bool Finite(const Engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

void NavAgent::SetDestination(const Engine::Vector3& value) {
    // Checked before anything is stored, because an infinite or NaN destination would spoil every
    // later distance.
    if (!Finite(value)) {
        Log::Error(Log::Format("NavAgent {0}: the destination ({1}, {2}, {3}) is not finite", name(), value.x,
                               value.y, value.z));
        return;
    }
    _destination = value;
    if (canSearch) {
        SearchPath();
    }
}

bool NavAgent::reachedDestination() const {
    // Before a destination is set the distance is infinite, so the test fails. With canSearch off,
    // _unreachable still tells the outcome of the last search.
    return !_unreachable && GroundDistance(transform()->position(), _destination) <= endReachedDistance;
}

void NavAgent::SearchPath() {
    if (!Finite(_destination)) {
        return;
    }
    // The host is looked up again once the remembered one is gone or disabled.
    if (!_host || !_host->isActiveAndEnabled()) {
        _host = NavHost::active(sceneObject()->world());
    }
    _waypoints.clear();
    _nodes.clear();
    _next = 0;
    _grid = nullptr;
    // The old path is dropped and the destination counts as unreachable until a search says
    // otherwise, so each early return below leaves the agent standing and reachedDestination
    // false.
    _unreachable = true;
    if (!_host) {
        // Reported once per agent, as every further search without a host would repeat the
        // message.
        if (!_reportedNoHost) {
            Log::Error(Log::Format("NavAgent {0} found no active NavHost in its world", name()));
            _reportedNoHost = true;
        }
        return;
    }
    _host->Follow(*this);
    const Engine::Vector3 from = transform()->position();
    NavGrid* grid = _host->GraphAt(from);
    if (grid == nullptr) {
        return;
    }
    const int start = grid->NearestWalkable(from);
    const int goal = grid->NearestWalkable(_destination);
    if (start < 0 || goal < 0) {
        return;
    }
    const SearchResult found = _host->search().Run(*grid, start, goal, _nodes);
    _grid = grid;
    _unreachable = !found.reachedGoal;
    Straighten(*grid, found.reachedGoal);
    // Planning starts from the present position, so it becomes the reference for noticing a move;
    // with an older one, Update would take the same move for a new one and plan again.
    _placed = from;
    _hasPlaced = true;
}

void NavAgent::Straighten(const NavGrid& grid, bool reachedGoal) {
    // From each kept node on, the farthest later node in a clear straight line.
    std::size_t anchor = 0;
    // With nodes A, B, C, D where A sees C but not D, the waypoints are C and D. The scan stops at
    // the first node out of sight, even if a later one could be seen again. The start node is not
    // a waypoint, since the agent is already there.
    while (anchor + 1 < _nodes.size()) {
        std::size_t reach = anchor + 1;
        while (reach + 1 < _nodes.size() && grid.LineClear(_nodes[anchor], _nodes[reach + 1])) {
            ++reach;
        }
        _waypoints.push_back(grid.NodePosition(_nodes[reach]));
        anchor = reach;
    }
    const int end = _nodes.empty() ? -1 : _nodes.back();
    if (end < 0) {
        return;
    }
    // A path of one node has no later node to add, so the node itself becomes the waypoint.
    if (_waypoints.empty()) {
        _waypoints.push_back(grid.NodePosition(end));
    }
    // A destination within the last node's cell is walked to itself, at the node's height.
    int x = 0;
    int z = 0;
    grid.Cell(_destination, x, z);
    if (reachedGoal && x >= 0 && z >= 0 && x < grid.width() && z < grid.depth() && grid.Index(x, z) == end) {
        _waypoints.back().x = _destination.x;
        _waypoints.back().z = _destination.z;
    }
}

// Tells whether a path still being walked touches the rect. It tests all nodes of the path,
// including those already passed; a finished path or one on another grid does not count.
bool NavAgent::Crosses(const NavGrid& grid, const NodeRect& rect) const {
    if (_grid != &grid || _next >= _waypoints.size()) {
        return false;
    }
    for (int node : _nodes) {
        if (rect.Contains(grid.X(node), grid.Z(node))) {
            return true;
        }
    }
    return false;
}

void NavAgent::Update() {
    if (!canMove || _next >= _waypoints.size() || !_host) {
        return;
    }
    Engine::Transform& placement = *transform();
    Engine::Vector3 position = placement.position();
    // Half a node is tolerated: with a node size of 1, a shift of 0.4 is ignored and one of 0.6
    // plans a new path.
    if (_hasPlaced && _grid != nullptr && Engine::Distance(position, _placed) > _grid->nodeSize() * 0.5f) {
        SearchPath();
        if (_next >= _waypoints.size()) {
            return;
        }
    }
    if (GroundDistance(position, _destination) <= endReachedDistance) {
        return;
    }
    float step = maxSpeed * sceneObject()->world().clock().deltaTime;
    // Written as a negation so that a NaN step is turned away along with a zero or negative one.
    if (!(step > 0.0f)) {
        return;
    }
    const Engine::Vector3 before = position;
    // One frame may pass several waypoints. With a step of 1 and waypoints 0.4 and then 2 further
    // on, the agent reaches the first and goes 0.6 toward the second. The division is sound
    // because distance exceeds a positive step there.
    while (step > 0.0f && _next < _waypoints.size()) {
        const Engine::Vector3 target = _waypoints[_next];
        const float distance = Engine::Distance(position, target);
        if (distance <= step) {
            position = target;
            step -= distance;
            ++_next;
        } else {
            position += (target - position) * (step / distance);
            step = 0.0f;
        }
    }
    const Engine::Vector3 heading(position.x - before.x, 0.0f, position.z - before.z);
    Engine::Quaternion rotation = placement.rotation();
    // A purely vertical or tiny move has no usable direction on the ground, so the rotation stays
    // as it was.
    if (Engine::SqrMagnitude(heading) > 1e-12f) {
        rotation =
            Engine::Quaternion::RotateTowards(rotation, Engine::Quaternion::LookRotation(heading),
                                              rotationSpeed * sceneObject()->world().clock().deltaTime);
    }
    placement.SetPositionAndRotation(position, rotation);
    // Records the agent's own move, which would otherwise look like a teleport in the next frame.
    _placed = position;
    _hasPlaced = true;
}

} // namespace Navigation
