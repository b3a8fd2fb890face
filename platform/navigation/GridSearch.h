#pragma once

#include <cstdint>
#include <vector>

namespace Navigation {

class NavGrid;

// What a search found: whether it reached the goal, the node the path ends at (the goal, else the
// reached node nearest to it by the heuristic) and the path's cost.
struct SearchResult {
    bool reachedGoal = false;
    int end = -1;
    std::uint32_t cost = 0;
};

// A* over a grid's links: a straight step costs 1000, a diagonal one 1414, plus the penalty of the
// node entered; the octile distance is the heuristic; the open list is a heap on (f, h, index), so
// equal paths are chosen the same way every time. A goal in another area than the start is not
// searched for: the way goes to the node of the start's area nearest to it by the heuristic (ties:
// the lower index). The working storage is kept between searches, so a search of a grid of the same
// size allocates nothing.
class GridSearch {
public:
    static constexpr std::uint32_t kStraightCost = 1000;
    static constexpr std::uint32_t kDiagonalCost = 1414;

    // The nodes from start to the result's end, into path (cleared first).
    SearchResult Run(const NavGrid& grid, int start, int goal, std::vector<int>& path);

    static std::uint32_t Heuristic(const NavGrid& grid, int from, int to);

private:
    // f in the high half of the key, h in the low half.
    struct Open {
        std::uint64_t key;
        int index;
    };

    void Prepare(std::size_t nodeCount);
    static std::uint32_t Octile(int dx, int dz, bool diagonals);

    std::vector<std::uint32_t> _cost;
    std::vector<int> _parent;
    // A node's cost is this search's when its stamp is the search's; closed likewise.
    std::vector<std::uint32_t> _seen;
    std::vector<std::uint32_t> _closed;
    std::uint32_t _search = 0;
    std::vector<Open> _open;
};

} // namespace Navigation
