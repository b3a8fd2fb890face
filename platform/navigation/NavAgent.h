#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

#include <cstddef>
#include <limits>
#include <vector>

namespace Navigation {

class NavGrid;
class NavHost;
struct NodeRect;

// Walks its object along paths of the active host's graphs. Setting the destination plans at once
// (the path's ends snap to the nearest walkable nodes; an unreachable destination ends the path at
// the reached node nearest to it) and the path is straightened where the way is clear. Each frame
// (scaled time) it moves toward the path at maxSpeed, turning at rotationSpeed degrees a second,
// until it is within endReachedDistance of the destination along the ground; from then on it
// writes no pose. A walker moved from elsewhere (a teleport) plans again; there is no avoidance
// of other agents.
class NavAgent : public Engine::Behaviour {
public:
    bool canMove = true;
    bool canSearch = true;
    float maxSpeed = 1.0f;
    float endReachedDistance = 0.2f;
    float rotationSpeed = 360.0f;

    // Infinite until a destination is set.
    const Engine::Vector3& destination() const { return _destination; }
    // Plans when canSearch; a destination that is not finite logs an error naming the object and
    // keeps the last path.
    void SetDestination(const Engine::Vector3& value);
    // Within endReachedDistance of the destination along the ground, and the destination reachable.
    bool reachedDestination() const;
    // Plans to the destination now.
    void SearchPath();
    // The points still ahead on the path.
    const std::vector<Engine::Vector3>& waypoints() const { return _waypoints; }
    std::size_t nextWaypoint() const { return _next; }

    // Authored fields: "canMove", "canSearch", "maxSpeed", "endReachedDistance", "rotationSpeed".
    static void Describe(Engine::ClassInfo<NavAgent, Engine::Behaviour>& c);

protected:
    void Update() override;

private:
    friend class NavHost;

    bool Crosses(const NavGrid& grid, const NodeRect& rect) const;
    void Straighten(const NavGrid& grid, bool reachedGoal);

    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    Engine::Vector3 _destination{kInfinity, kInfinity, kInfinity};
    bool _unreachable = false;
    const NavGrid* _grid = nullptr;
    std::vector<int> _nodes;
    std::vector<Engine::Vector3> _waypoints;
    std::size_t _next = 0;
    // Where the agent last put its object, to notice it being moved from elsewhere.
    Engine::Vector3 _placed{0.0f};
    bool _hasPlaced = false;
    bool _reportedNoHost = false;
    Engine::Ref<NavHost> _host;
};

} // namespace Navigation
