/*
 * Finds the cheapest path between two nodes of a grid, or to the closest node that can be reached.
 * Run first compares the area labels the grid computed, and when they differ it picks a substitute
 * goal and calls itself once. Otherwise Prepare starts a new stamp, and the loop takes nodes from
 * the heap, closes them and improves their neighbours until the goal is closed. The path is then
 * read back through the parents. The working arrays are shared by successive runs, so one
 * GridSearch handles one search at a time.
 */
#include "platform/navigation/GridSearch.h"

#include "platform/navigation/NavGrid.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Navigation {

namespace {

// The heap's order: the smallest (f, h, index) on top.
struct Later {
    // The standard heap functions keep the greatest element in front, so "greater" here means
    // "comes out later".
    template <typename Entry>
    bool operator()(const Entry& a, const Entry& b) const {
        return a.key != b.key ? a.key > b.key : a.index > b.index;
    }
};

// With f in the upper bits, one integer comparison orders by f first and by h on a tie: of two
// entries with f 3000, the one with h 1000 comes out before the one with h 2000.
std::uint64_t Key(std::uint32_t f, std::uint32_t h) {
    return (static_cast<std::uint64_t>(f) << 32) | h;
}

} // namespace

// The cost of the shortest way over open ground. For an offset of 3 and 1 with diagonals it is 3 *
// 1000 + 414 = 3414, the same as two straight steps and a diagonal one; without diagonals it is
// 4000.
std::uint32_t GridSearch::Octile(int dx, int dz, bool diagonals) {
    const auto x = static_cast<std::uint32_t>(std::abs(dx));
    const auto z = static_cast<std::uint32_t>(std::abs(dz));
    if (!diagonals) {
        return kStraightCost * (x + z);
    }
    return kStraightCost * std::max(x, z) + (kDiagonalCost - kStraightCost) * std::min(x, z);
}

std::uint32_t GridSearch::Heuristic(const NavGrid& grid, int from, int to) {
    return Octile(grid.X(from) - grid.X(to), grid.Z(from) - grid.Z(to), grid.neighbours == Neighbours::Eight);
}

void GridSearch::Prepare(std::size_t nodeCount) {
    if (_seen.size() != nodeCount) {
        _cost.assign(nodeCount, 0);
        _parent.assign(nodeCount, -1);
        _seen.assign(nodeCount, 0);
        _closed.assign(nodeCount, 0);
        _search = 0;
    }
    // A new stamp makes all marks of earlier searches stale without touching the arrays. When the
    // counter wraps to 0, old marks could match again, so they are wiped and counting restarts at
    // 1; 0 stays the mark of a node no search has visited.
    if (++_search == 0) {
        std::fill(_seen.begin(), _seen.end(), 0);
        std::fill(_closed.begin(), _closed.end(), 0);
        _search = 1;
    }
    _open.clear();
}

SearchResult GridSearch::Run(const NavGrid& grid, int start, int goal, std::vector<int>& path) {
    path.clear();
    SearchResult result;
    const auto& nodes = grid.nodes();
    if (start < 0 || goal < 0 || static_cast<std::size_t>(start) >= nodes.size() ||
        static_cast<std::size_t>(goal) >= nodes.size()) {
        return result;
    }
    if (grid.Area(start) != grid.Area(goal)) {
        // Links never lead out of an area, so searching for the goal would visit the whole area in
        // vain. The substitute lies in the start's own area, so the inner call does not come back
        // here; it reports its own goal as reached, which is why the flag is reset afterwards.
        int nearest = start;
        std::uint32_t nearestH = Heuristic(grid, start, goal);
        for (int node = 0; node < static_cast<int>(nodes.size()); ++node) {
            if (grid.Area(node) == grid.Area(start)) {
                const std::uint32_t h = Heuristic(grid, node, goal);
                if (h < nearestH || (h == nearestH && node < nearest)) {
                    nearest = node;
                    nearestH = h;
                }
            }
        }
        result = Run(grid, start, nearest, path);
        result.reachedGoal = false;
        return result;
    }
    Prepare(nodes.size());
    const bool diagonals = grid.neighbours == Neighbours::Eight;
    const int directions = diagonals ? 8 : 4;
    const int goalX = grid.X(goal);
    const int goalZ = grid.Z(goal);
    _cost[static_cast<std::size_t>(start)] = 0;
    _parent[static_cast<std::size_t>(start)] = -1;
    _seen[static_cast<std::size_t>(start)] = _search;
    const std::uint32_t startH = Heuristic(grid, start, goal);
    // A single entry is already a valid heap, so no push_heap is needed.
    _open.push_back({Key(startH, startH), start});
    int nearest = start;
    std::uint32_t nearestH = startH;
    while (!_open.empty()) {
        std::pop_heap(_open.begin(), _open.end(), Later{});
        const Open top = _open.back();
        _open.pop_back();
        const auto at = static_cast<std::size_t>(top.index);
        if (_closed[at] == _search) {
            continue; // an older entry of a node reached more cheaply since
        }
        _closed[at] = _search;
        // The cast keeps the low half of the key, which is h.
        const auto topH = static_cast<std::uint32_t>(top.key);
        if (topH < nearestH || (topH == nearestH && top.index < nearest)) {
            nearest = top.index;
            nearestH = topH;
        }
        if (top.index == goal) {
            result.reachedGoal = true;
            break;
        }
        const int x = grid.X(top.index);
        const int z = grid.Z(top.index);
        for (int d = 0; d < directions; ++d) {
            if (!grid.HasLink(top.index, d)) {
                continue;
            }
            const auto& step = NavGrid::kDirections[static_cast<std::size_t>(d)];
            const int nextX = x + step[0];
            const int nextZ = z + step[1];
            const int next = grid.Index(nextX, nextZ);
            const auto n = static_cast<std::size_t>(next);
            // A closed node is final: the heuristic never drops by more than a step costs,
            // provided penalties only add to it, so no cheaper way can turn up later.
            if (_closed[n] == _search) {
                continue;
            }
            // Directions 0 to 3 are straight and 4 to 7 diagonal. A diagonal step from a node of
            // cost 2000 into one of penalty 500 costs 2000 + 1414 + 500 = 3914.
            const std::uint32_t cost = _cost[at] + (d < 4 ? kStraightCost : kDiagonalCost) + nodes[n].penalty;
            // The stamp is tested first because an unstamped cost is left over from another
            // search.
            if (_seen[n] == _search && _cost[n] <= cost) {
                continue;
            }
            _seen[n] = _search;
            _cost[n] = cost;
            _parent[n] = top.index;
            const std::uint32_t h = Octile(nextX - goalX, nextZ - goalZ, diagonals);
            // An improved node gets a second entry instead of a change to the one in the heap; the
            // cheaper entry comes out first and closes the node.
            _open.push_back({Key(cost + h, h), next});
            std::push_heap(_open.begin(), _open.end(), Later{});
        }
    }
    result.end = result.reachedGoal ? goal : nearest;
    result.cost = _cost[static_cast<std::size_t>(result.end)];
    // The start's parent is -1, which ends the walk. When start and end are the same node, the
    // path is that one node.
    for (int node = result.end; node >= 0; node = _parent[static_cast<std::size_t>(node)]) {
        path.push_back(node);
    }
    std::reverse(path.begin(), path.end());
    return result;
}

} // namespace Navigation
