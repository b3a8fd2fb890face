#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"
#include "platform/physics/PhysicsWorld.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Navigation {

// What a scan asks of the physics: the layers that carry walkers and the layers whose colliders
// block them, and the capsule a walker fills. Graphs made as copies of another share it.
struct GridCollision {
    int groundLayers = Physics::PhysicsWorld::kDefaultRaycastLayers;
    int obstacleLayers = Physics::PhysicsWorld::kDefaultRaycastLayers;
    float diameter = 1.0f;
    float height = 2.0f;

    // Authored fields: "groundLayers", "obstacleLayers", "diameter", "height".
    static void Describe(Engine::ClassInfo<GridCollision>& c);
};

enum class Neighbours { Four, Eight };

// One cell of a grid: its ground height above the grid's plane, the extra cost of entering it, and
// the links to its neighbours (bit d for NavGrid::kDirections[d]).
struct NavNode {
    float height = 0.0f;
    std::uint32_t penalty = 0;
    std::uint8_t links = 0;
    bool walkable = false;
};

// Ranges of node coordinates, inclusive.
struct NodeRect {
    int minX = 0;
    int minZ = 0;
    int maxX = -1;
    int maxZ = -1;

    bool empty() const { return maxX < minX || maxZ < minZ; }
    bool Contains(int x, int z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
};

// A rectangle of width x depth square nodes of nodeSize around `center`, turned by `rotation`
// (Euler degrees), in one flat array in node order (x first, then z). A scan finds each node's
// ground with a ray down from 10 units above the plane over the ground layers (a miss, or ground
// steeper than maxSlope degrees: unwalkable), then blocks it when the collision capsule standing
// there, lifted by maxClimb, overlaps a solid collider of the obstacle layers other than the
// "Character" layer's. Neighbours are linked when both are walkable and their heights differ by at
// most maxClimb; diagonals only between nodes whose two common neighbours link to both.
class NavGrid {
public:
    static constexpr int kMaxNodes = 1024;
    static constexpr float kRayHeight = 10.0f;
    // +x, +z, -x, -z, then the diagonals (+x+z, -x+z, -x-z, +x-z).
    static constexpr std::array<std::array<int, 2>, 8> kDirections{
        {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

    NavGrid();

    std::string name;
    Engine::Vector3 center{0.0f};
    Engine::Vector3 rotation{0.0f};
    float maxClimb = 0.4f;
    float maxSlope = 45.0f;
    std::shared_ptr<GridCollision> collision;
    Neighbours neighbours = Neighbours::Eight;
    std::uint32_t initialPenalty = 0;

    // Width and depth in 1 to 1024 nodes, a node size above 0; otherwise an error naming the graph
    // and the grid keeps its size. A new size leaves the grid unscanned (no node walkable).
    bool SetDimensions(int width, int depth, float nodeSize);
    int width() const { return _width; }
    int depth() const { return _depth; }
    float nodeSize() const { return _nodeSize; }
    bool scanned() const { return _scanned; }

    // ---- nodes ----
    int Index(int x, int z) const { return z * _width + x; }
    int X(int index) const { return index % _width; }
    int Z(int index) const { return index / _width; }
    std::vector<NavNode>& nodes() { return _nodes; }
    const std::vector<NavNode>& nodes() const { return _nodes; }
    // Nodes of the same area reach each other over links; unwalkable nodes are in area 0.
    std::uint32_t Area(int index) const { return _areas[static_cast<std::size_t>(index)]; }
    bool HasLink(int index, int direction) const {
        return (_nodes[static_cast<std::size_t>(index)].links & (1u << direction)) != 0u;
    }
    // The node's ground point in the world.
    Engine::Vector3 NodePosition(int index) const;
    // The node coordinates a world point lies over (possibly outside the grid).
    void Cell(const Engine::Vector3& worldPoint, int& x, int& z) const;
    bool Covers(const Engine::Vector3& worldPoint) const;
    // The walkable node nearest to the point along the plane (ties: the lower index), or -1.
    int NearestWalkable(const Engine::Vector3& worldPoint) const;
    // The nodes under a world box, clamped to the grid.
    NodeRect NodesUnder(const Engine::Bounds& worldBox) const;
    // Whether a walker goes straight from one node to the other over linked nodes only.
    bool LineClear(int from, int to) const;

    // ---- scanning ----
    // Every node again (penalties back to initialPenalty), then every link.
    void Scan(Physics::PhysicsWorld& physics, int characterLayer);
    // The nodes of the rect again (penalties kept), then the links around them.
    void Rescan(Physics::PhysicsWorld& physics, int characterLayer, const NodeRect& rect);
    // The links of every node from walkability and heights, then the areas.
    void UpdateLinks();

private:
    void ScanNode(Physics::PhysicsWorld& physics, int obstacleMask, int index);
    void UpdateLinks(const NodeRect& rect);
    void UpdateAreas();
    bool Linkable(int from, int to) const;
    Engine::Vector3 LocalPoint(int x, int z) const;
    int ObstacleMask(int characterLayer) const;

    int _width = 0;
    int _depth = 0;
    float _nodeSize = 1.0f;
    bool _scanned = false;
    std::vector<NavNode> _nodes;
    std::vector<std::uint32_t> _areas;
    std::vector<int> _frontier;
    std::array<Engine::Ref<Physics::Collider>, 1> _blockers;
};

} // namespace Navigation
