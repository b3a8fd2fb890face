/*
 * Builds a walkability grid from physics queries and answers questions about it. Scan probes each
 * node for ground, slope and obstacles, then derives the links between neighbours, then labels
 * connected areas; each stage reads the results of the one before, so the order is fixed. Rescan
 * repeats this for a rect of nodes, though the areas are always relabelled as a whole. Positions
 * are worked out in a grid space centred on the origin and carried to the world by center and
 * rotation. Searches read the links, penalties and areas, while agents use the lookups and the
 * line test.
 */
#include "platform/navigation/NavGrid.h"

#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Navigation {

NavGrid::NavGrid()
    : collision(std::make_shared<GridCollision>()) {
    // Gives the grid nodes from the start, so lookups have valid arrays before the first scan.
    SetDimensions(10, 10, 1.0f);
}

bool NavGrid::SetDimensions(int width, int depth, float nodeSize) {
    // The negated comparison also rejects NaN, which passes no ordinary comparison; infinity needs
    // the separate check. A rejected call leaves the grid as it was.
    if (width <= 0 || width > kMaxNodes || depth <= 0 || depth > kMaxNodes || !(nodeSize > 0.0f) ||
        !std::isfinite(nodeSize)) {
        Log::Error(
            Log::Format("NavGrid {0}: dimensions {1} x {2} of {3} are out of range (1 to 1024 nodes a side, "
                        "a node size above 0)",
                        name, width, depth, nodeSize));
        return false;
    }
    _width = width;
    _depth = depth;
    _nodeSize = nodeSize;
    // Every node goes back to its defaults, so results of an earlier scan are lost and the grid
    // counts as unscanned.
    _nodes.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(depth), NavNode{});
    _areas.assign(_nodes.size(), 0);
    _scanned = false;
    return true;
}

// The centre of a cell in grid space. With 10 nodes of size 1, x = 0 lies at -4.5 and x = 9 at
// 4.5.
Engine::Vector3 NavGrid::LocalPoint(int x, int z) const {
    return Engine::Vector3(
        (static_cast<float>(x) + 0.5f) * _nodeSize - static_cast<float>(_width) * _nodeSize * 0.5f, 0.0f,
        (static_cast<float>(z) + 0.5f) * _nodeSize - static_cast<float>(_depth) * _nodeSize * 0.5f);
}

Engine::Vector3 NavGrid::NodePosition(int index) const {
    Engine::Vector3 local = LocalPoint(X(index), Z(index));
    // Set before the rotation, so that on a tilted grid the height runs along the grid's own up
    // direction, as ScanNode measures it.
    local.y = _nodes[static_cast<std::size_t>(index)].height;
    return center + Engine::Quaternion::Euler(rotation) * local;
}

// Undoes center and rotation and may return indices outside the grid, so callers check or clamp
// them. With 10 nodes of size 1, a local x of -4.2 falls in column 0.
void NavGrid::Cell(const Engine::Vector3& worldPoint, int& x, int& z) const {
    const Engine::Vector3 local =
        Engine::Quaternion::Inverse(Engine::Quaternion::Euler(rotation)) * (worldPoint - center);
    // Floor rather than a plain cast: a point just outside, at -0.3 cells, must give -1, where
    // truncation would give 0 and count it as inside.
    x = static_cast<int>(std::floor((local.x + static_cast<float>(_width) * _nodeSize * 0.5f) / _nodeSize));
    z = static_cast<int>(std::floor((local.z + static_cast<float>(_depth) * _nodeSize * 0.5f) / _nodeSize));
}

bool NavGrid::Covers(const Engine::Vector3& worldPoint) const {
    int x = 0;
    int z = 0;
    Cell(worldPoint, x, z);
    return x >= 0 && x < _width && z >= 0 && z < _depth;
}

// Searches outward from the point's cell and returns -1 when no node is walkable. Height plays no
// part in the distance.
int NavGrid::NearestWalkable(const Engine::Vector3& worldPoint) const {
    int cx = 0;
    int cz = 0;
    Cell(worldPoint, cx, cz);
    // A point outside the grid starts at the border cell closest to its own; distances are still
    // measured from the point itself.
    cx = std::clamp(cx, 0, _width - 1);
    cz = std::clamp(cz, 0, _depth - 1);
    const Engine::Vector3 local =
        Engine::Quaternion::Inverse(Engine::Quaternion::Euler(rotation)) * (worldPoint - center);
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    // Rings around the cell; once one holds a walkable node, the next ring may still hold a nearer
    // one (a ring's corners are farther than the next ring's middles), and no ring after that.
    int lastRing = std::max(_width, _depth);
    for (int ring = 0; ring <= lastRing; ++ring) {
        for (int z = cz - ring; z <= cz + ring; ++z) {
            for (int x = cx - ring; x <= cx + ring; ++x) {
                // Only the outline of the square is visited, as its inside belongs to earlier
                // rings: ring 1 has 8 cells and ring 2 has 16.
                if (std::max(std::abs(x - cx), std::abs(z - cz)) != ring || x < 0 || z < 0 || x >= _width ||
                    z >= _depth) {
                    continue;
                }
                const int index = Index(x, z);
                if (!_nodes[static_cast<std::size_t>(index)].walkable) {
                    continue;
                }
                const Engine::Vector3 node = LocalPoint(x, z);
                const float dx = node.x - local.x;
                const float dz = node.z - local.z;
                const float distance = dx * dx + dz * dz;
                // Equal distances go to the lower index, so the result does not depend on the
                // order of the visits.
                if (distance < bestDistance || (distance == bestDistance && index < best)) {
                    best = index;
                    bestDistance = distance;
                }
            }
        }
        // Takes effect once: a first find in ring 3 sets the last ring to 4, and in ring 4 the
        // condition no longer holds.
        if (best >= 0 && lastRing > ring + 1) {
            lastRing = ring + 1;
        }
    }
    return best;
}

// The rect of cells around a world box, cut to the grid. A box wholly outside leaves a minimum
// above its maximum: columns 12 to 14 on a grid 10 wide become 12 to 9.
NodeRect NavGrid::NodesUnder(const Engine::Bounds& worldBox) const {
    const Engine::Vector3 low = worldBox.min();
    const Engine::Vector3 high = worldBox.max();
    NodeRect rect{std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
                  std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    // On a rotated grid any corner may be the outermost one, so all eight are converted. The bits
    // of the counter choose the high or low side per axis: 5 means high x, low y, high z.
    for (int corner = 0; corner < 8; ++corner) {
        const Engine::Vector3 point((corner & 1) != 0 ? high.x : low.x, (corner & 2) != 0 ? high.y : low.y,
                                    (corner & 4) != 0 ? high.z : low.z);
        int x = 0;
        int z = 0;
        Cell(point, x, z);
        rect.minX = std::min(rect.minX, x);
        rect.minZ = std::min(rect.minZ, z);
        rect.maxX = std::max(rect.maxX, x);
        rect.maxZ = std::max(rect.maxZ, z);
    }
    rect.minX = std::max(rect.minX, 0);
    rect.minZ = std::max(rect.minZ, 0);
    rect.maxX = std::min(rect.maxX, _width - 1);
    rect.maxZ = std::min(rect.maxZ, _depth - 1);
    return rect;
}

bool NavGrid::LineClear(int from, int to) const {
    // Walks the cells the segment between the two node centres crosses, each step over a link.
    int x = X(from);
    int z = Z(from);
    const int endX = X(to);
    const int endZ = Z(to);
    const int stepX = endX > x ? 1 : (endX < x ? -1 : 0);
    const int stepZ = endZ > z ? 1 : (endZ < z ? -1 : 0);
    const long long dx = std::abs(endX - x);
    const long long dz = std::abs(endZ - z);
    // Crossings of cell borders are compared exactly in units of 1 / (2 dx dz).
    long long nextX = dx != 0 ? dz : std::numeric_limits<long long>::max();
    // For an offset of 2 in x and 1 in z, nextX starts at 1 and nextZ at 2, and the steps are x,
    // z, x. An axis without movement gets the largest value, so its border is never the next one.
    long long nextZ = dz != 0 ? dx : std::numeric_limits<long long>::max();
    int current = from;
    while (x != endX || z != endZ) {
        int moveX = 0;
        int moveZ = 0;
        if (nextX < nextZ) {
            moveX = stepX;
            nextX += 2 * dz;
        } else if (nextZ < nextX) {
            moveZ = stepZ;
            nextZ += 2 * dx;
        } else {
            // Through a corner: a diagonal step.
            moveX = stepX;
            moveZ = stepZ;
            nextX += 2 * dz;
            nextZ += 2 * dx;
        }
        int direction = 0;
        // The loop has no bound of its own and relies on kDirections holding all eight steps.
        while (kDirections[static_cast<std::size_t>(direction)][0] != moveX ||
               kDirections[static_cast<std::size_t>(direction)][1] != moveZ) {
            ++direction;
        }
        // On a grid with four neighbours no diagonal link is ever set, so a line through a cell
        // corner counts as blocked there.
        if (!HasLink(current, direction)) {
            return false;
        }
        x += moveX;
        z += moveZ;
        current = Index(x, z);
    }
    return true;
}

// Takes the characters' layer out of the obstacles, so colliders on it do not make nodes
// unwalkable. A layer outside 0 to 31 leaves the mask unchanged. The shift is unsigned because
// layer 31 would reach the sign bit.
int NavGrid::ObstacleMask(int characterLayer) const {
    int mask = collision->obstacleLayers;
    if (characterLayer >= 0 && characterLayer < 32) {
        mask = static_cast<int>(static_cast<unsigned>(mask) & ~(1u << characterLayer));
    }
    return mask;
}

// Probes one node and rewrites its height and walkable flag; links and areas are stale until the
// caller updates them.
void NavGrid::ScanNode(Physics::PhysicsWorld& physics, int obstacleMask, int index) {
    NavNode& node = _nodes[static_cast<std::size_t>(index)];
    const Engine::Quaternion turn = Engine::Quaternion::Euler(rotation);
    const Engine::Vector3 up = turn * Engine::Directions::up;
    const Engine::Vector3 plane = center + turn * LocalPoint(X(index), Z(index));
    Physics::RaycastHit hit;
    // Set first, so a node without ground below it ends up unwalkable at height 0.
    node.walkable = false;
    node.height = 0.0f;
    if (!physics.Raycast(plane + up * kRayHeight, -up, hit, 2.0f * kRayHeight, collision->groundLayers,
                         Physics::QueryTriggerInteraction::Ignore)) {
        return;
    }
    // The ray starts kRayHeight above the grid plane, so a hit at just that distance means height
    // 0, and ground below the plane gives a negative height.
    node.height = kRayHeight - hit.distance;
    if (Engine::Angle(hit.normal, up) > maxSlope) {
        return;
    }
    const float radius = collision->diameter * 0.5f;
    const Engine::Vector3 ground = plane + up * node.height;
    // The capsule's lowest point sits maxClimb above the ground, so anything low enough to step
    // over does not block the node.
    const Engine::Vector3 bottom = ground + up * (maxClimb + radius);
    // The maximum keeps the top from sinking below the bottom. With radius 0.5 and maxClimb 0.4, a
    // height of 2 spans 0.9 to 1.5, while a height of 1 shrinks to a single sphere at 0.9.
    const Engine::Vector3 top = ground + up * std::max(collision->height - radius, maxClimb + radius);
    node.walkable = physics.OverlapCapsuleNonAlloc(bottom, top, radius, _blockers, obstacleMask,
                                                   Physics::QueryTriggerInteraction::Ignore) == 0;
    // Clears the entry the query may have filled, so no collider found for this node stays
    // referenced.
    _blockers[0].Reset();
}

void NavGrid::Scan(Physics::PhysicsWorld& physics, int characterLayer) {
    const int mask = ObstacleMask(characterLayer);
    for (int index = 0; index < static_cast<int>(_nodes.size()); ++index) {
        // Only a full scan resets penalties; Rescan leaves them as they are.
        _nodes[static_cast<std::size_t>(index)].penalty = initialPenalty;
        ScanNode(physics, mask, index);
    }
    // Runs after the loop because a link compares the heights of two nodes, and both must be
    // scanned by then.
    UpdateLinks();
    _scanned = true;
}

void NavGrid::Rescan(Physics::PhysicsWorld& physics, int characterLayer, const NodeRect& rect) {
    if (rect.empty()) {
        return;
    }
    const int mask = ObstacleMask(characterLayer);
    for (int z = rect.minZ; z <= rect.maxZ; ++z) {
        for (int x = rect.minX; x <= rect.maxX; ++x) {
            ScanNode(physics, mask, Index(x, z));
        }
    }
    // One node wider than the rect: nodes beside it hold links into it, and diagonals next to it
    // depend on its nodes as sides. The clamping keeps the wider rect on the grid.
    UpdateLinks(NodeRect{std::max(rect.minX - 1, 0), std::max(rect.minZ - 1, 0),
                         std::min(rect.maxX + 1, _width - 1), std::min(rect.maxZ + 1, _depth - 1)});
    // A single changed node can split an area or join two, which affects labels far from the rect.
    UpdateAreas();
}

bool NavGrid::Linkable(int from, int to) const {
    const NavNode& a = _nodes[static_cast<std::size_t>(from)];
    const NavNode& b = _nodes[static_cast<std::size_t>(to)];
    // The test is symmetric, so links always go both ways. With maxClimb 0.4, heights 1.0 and 1.3
    // can be linked but 1.0 and 1.5 cannot.
    return a.walkable && b.walkable && std::fabs(a.height - b.height) <= maxClimb;
}

void NavGrid::UpdateLinks() {
    UpdateLinks(NodeRect{0, 0, _width - 1, _depth - 1});
    UpdateAreas();
}

// Flood-fills over the links and numbers the areas from 1; unwalkable nodes keep 0. The links must
// be up to date, as GridSearch relies on the labels to tell whether a goal can be reached.
void NavGrid::UpdateAreas() {
    std::fill(_areas.begin(), _areas.end(), 0u);
    const int directions = neighbours == Neighbours::Four ? 4 : 8;
    std::uint32_t area = 0;
    for (int seed = 0; seed < static_cast<int>(_nodes.size()); ++seed) {
        if (!_nodes[static_cast<std::size_t>(seed)].walkable || _areas[static_cast<std::size_t>(seed)] != 0) {
            continue;
        }
        ++area;
        _areas[static_cast<std::size_t>(seed)] = area;
        _frontier.clear();
        _frontier.push_back(seed);
        while (!_frontier.empty()) {
            const int node = _frontier.back();
            _frontier.pop_back();
            for (int d = 0; d < directions; ++d) {
                if (!HasLink(node, d)) {
                    continue;
                }
                const auto& step = kDirections[static_cast<std::size_t>(d)];
                const int next = Index(X(node) + step[0], Z(node) + step[1]);
                if (_areas[static_cast<std::size_t>(next)] == 0) {
                    // Labelled when pushed rather than when popped, so that each node enters the
                    // frontier only once.
                    _areas[static_cast<std::size_t>(next)] = area;
                    _frontier.push_back(next);
                }
            }
        }
    }
}

void NavGrid::UpdateLinks(const NodeRect& rect) {
    // Straight links first: the diagonals read them.
    for (int z = rect.minZ; z <= rect.maxZ; ++z) {
        for (int x = rect.minX; x <= rect.maxX; ++x) {
            const int index = Index(x, z);
            std::uint8_t links = 0;
            for (int d = 0; d < 4; ++d) {
                const int nx = x + kDirections[static_cast<std::size_t>(d)][0];
                const int nz = z + kDirections[static_cast<std::size_t>(d)][1];
                if (nx >= 0 && nz >= 0 && nx < _width && nz < _depth && Linkable(index, Index(nx, nz))) {
                    // Bit d stands for direction d, so links in directions 0 and 2 give 1 + 4 = 5.
                    // The bits were started from zero, which also removes old diagonal links.
                    links = static_cast<std::uint8_t>(links | (1u << d));
                }
            }
            _nodes[static_cast<std::size_t>(index)].links = links;
        }
    }
    if (neighbours == Neighbours::Four) {
        return;
    }
    // Nodes on the rect's edge also have straight links to nodes outside it, which did not change;
    // a node beside the rect reads them from its own bits.
    for (int z = rect.minZ; z <= rect.maxZ; ++z) {
        for (int x = rect.minX; x <= rect.maxX; ++x) {
            const int index = Index(x, z);
            // Starts from the straight links just written and adds to them; starting from zero
            // would lose them.
            std::uint8_t links = _nodes[static_cast<std::size_t>(index)].links;
            for (int d = 4; d < 8; ++d) {
                const int sx = kDirections[static_cast<std::size_t>(d)][0];
                const int sz = kDirections[static_cast<std::size_t>(d)][1];
                const int nx = x + sx;
                const int nz = z + sz;
                if (nx < 0 || nz < 0 || nx >= _width || nz >= _depth || !Linkable(index, Index(nx, nz))) {
                    continue;
                }
                // The two common neighbours, each linked to both ends.
                const int sideX = Index(nx, z);
                const int sideZ = Index(x, nz);
                // A diagonal is allowed only if both ways around the corner are open, so a path
                // cannot cut past an obstacle. Both ends are compared with each side: with
                // maxClimb 0.4, ends at 0 and 0.3 and a side at -0.2, the first end fits but the
                // second is 0.5 off, so there is no link.
                if (Linkable(index, sideX) && Linkable(index, sideZ) && Linkable(Index(nx, nz), sideX) &&
                    Linkable(Index(nx, nz), sideZ)) {
                    links = static_cast<std::uint8_t>(links | (1u << d));
                }
            }
            _nodes[static_cast<std::size_t>(index)].links = links;
        }
    }
}

} // namespace Navigation
