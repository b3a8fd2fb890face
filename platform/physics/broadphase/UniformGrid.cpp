/*
 * Stores boxes in a sparse hash of cells and answers box and ray queries with candidate proxies.
 * Inserting, moving and removing go through Link and Unlink, which keep a proxy either in the
 * cells of its stored range or in the large list. Each query first raises the shared stamp, and
 * Report compares it with the proxy's own, so a proxy found in several cells is appended once.
 * Queries that would visit too many cells look through the proxy array instead.
 */
#include "platform/physics/broadphase/UniformGrid.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Physics {

namespace {

// Proxies touching more cells than this go to the list every query looks at.
constexpr std::int64_t kLargeProxyCells = 64;
// Coordinates are clamped to this many cells from the origin so that keys never overflow.
constexpr int kCellLimit = 1 << 19;

int CellOf(float coordinate, float inverseCellSize) {
    // Floor rather than a cast, so that cells left of the origin keep full width: with 4-unit
    // cells, 9.5 lies in cell 2 and -0.5 in cell -1, where truncation would give 0.
    float cell = std::floor(coordinate * inverseCellSize);
    if (!(cell > -static_cast<float>(kCellLimit))) { // also catches NaN
        return -kCellLimit;
    }
    if (cell > static_cast<float>(kCellLimit)) {
        return kCellLimit;
    }
    return static_cast<int>(cell);
}

} // namespace

std::int64_t UniformGrid::CellRange::cellCount() const {
    // Both ends are inclusive, hence the added one. The default range, 0 to -1, therefore counts
    // as empty, as does a range from an inverted box.
    glm::ivec3 size = hi - lo + glm::ivec3(1);
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) {
        return 0;
    }
    // Widened before multiplying: a clamped axis can span 1048577 cells, and the product of even
    // two such spans overflows 32 bits.
    return static_cast<std::int64_t>(size.x) * size.y * size.z;
}

UniformGrid::UniformGrid(float cellSize)
    : _cellSize(cellSize)
    , _inverseCellSize(1.0f / cellSize) {}

UniformGrid::CellRange UniformGrid::RangeOf(const Aabb& box) const {
    return {{CellOf(box.min.x, _inverseCellSize), CellOf(box.min.y, _inverseCellSize),
             CellOf(box.min.z, _inverseCellSize)},
            {CellOf(box.max.x, _inverseCellSize), CellOf(box.max.y, _inverseCellSize),
             CellOf(box.max.z, _inverseCellSize)}};
}

// Shifts each coordinate to 0..2 * kCellLimit and reads the three as digits in base kSpan, so
// different cells never share a key. The largest key is just under kSpan cubed, about 1.15e18,
// which fits in 64 bits.
std::int64_t UniformGrid::Key(int x, int y, int z) {
    constexpr std::int64_t kSpan = 2 * kCellLimit + 1;
    return (static_cast<std::int64_t>(x) + kCellLimit) * kSpan * kSpan +
           (static_cast<std::int64_t>(y) + kCellLimit) * kSpan + (static_cast<std::int64_t>(z) + kCellLimit);
}

int UniformGrid::Insert(const Aabb& box) {
    int proxy = 0;
    if (!_freeProxies.empty()) {
        proxy = _freeProxies.back();
        _freeProxies.pop_back();
    } else {
        proxy = static_cast<int>(_proxies.size());
        _proxies.emplace_back();
    }
    // Taken only after emplace_back, which may move the array and leave earlier references
    // dangling.
    Proxy& entry = _proxies[static_cast<std::size_t>(proxy)];
    // A reused slot still holds the flags, box and stamp of its former owner.
    entry = Proxy{};
    entry.box = box;
    entry.cells = RangeOf(box);
    entry.alive = true;
    Link(proxy);
    ++_liveCount;
    return proxy;
}

// The id must belong to a live proxy: alive is not checked here, and Link would list a removed one
// again.
void UniformGrid::Update(int proxy, const Aabb& box) {
    Proxy& entry = _proxies[static_cast<std::size_t>(proxy)];
    // Stored even when the cells stay the same, because queries test the exact box and not just
    // the cells.
    entry.box = box;
    CellRange cells = RangeOf(box);
    if (cells == entry.cells) {
        return;
    }
    // Unlink finds the lists through the old range and the old large flag, so it has to run before
    // either changes.
    Unlink(proxy);
    entry.cells = cells;
    Link(proxy);
}

void UniformGrid::Remove(int proxy) {
    Proxy& entry = _proxies[static_cast<std::size_t>(proxy)];
    // A second removal is ignored; otherwise the id would enter the free list twice and be handed
    // to two proxies.
    if (!entry.alive) {
        return;
    }
    Unlink(proxy);
    entry.alive = false;
    _freeProxies.push_back(proxy);
    --_liveCount;
}

void UniformGrid::Link(int proxy) {
    Proxy& entry = _proxies[static_cast<std::size_t>(proxy)];
    // A block of 4 x 4 x 4 cells is exactly 64 and is still linked cell by cell; 5 x 4 x 4 makes
    // 80 and goes to the large list.
    entry.large = entry.cells.cellCount() > kLargeProxyCells;
    if (entry.large) {
        _large.push_back(proxy);
        return;
    }
    for (int x = entry.cells.lo.x; x <= entry.cells.hi.x; ++x) {
        for (int y = entry.cells.lo.y; y <= entry.cells.hi.y; ++y) {
            for (int z = entry.cells.lo.z; z <= entry.cells.hi.z; ++z) {
                _cells[Key(x, y, z)].push_back(proxy);
            }
        }
    }
}

void UniformGrid::Unlink(int proxy) {
    Proxy& entry = _proxies[static_cast<std::size_t>(proxy)];
    auto erase = [proxy](std::vector<int>& list) {
        // Fills the gap with the last element instead of shifting the rest, so the lists keep no
        // order.
        auto found = std::find(list.begin(), list.end(), proxy);
        if (found != list.end()) {
            *found = list.back();
            list.pop_back();
        }
    };
    if (entry.large) {
        erase(_large);
        return;
    }
    for (int x = entry.cells.lo.x; x <= entry.cells.hi.x; ++x) {
        for (int y = entry.cells.lo.y; y <= entry.cells.hi.y; ++y) {
            for (int z = entry.cells.lo.z; z <= entry.cells.hi.z; ++z) {
                auto cell = _cells.find(Key(x, y, z));
                if (cell == _cells.end()) {
                    continue;
                }
                erase(cell->second);
                // Emptied cells are dropped so that moving proxies do not leave a trail of empty
                // entries in the map.
                if (cell->second.empty()) {
                    _cells.erase(cell);
                }
            }
        }
    }
}

void UniformGrid::Report(int proxy, std::vector<int>& found) {
    Proxy& entry = _proxies[static_cast<std::size_t>(proxy)];
    // Already appended by the running query through another cell.
    if (entry.stamp == _stamp) {
        return;
    }
    entry.stamp = _stamp;
    found.push_back(proxy);
}

void UniformGrid::ReportCell(int x, int y, int z, std::vector<int>& found) {
    // Looked up with find, since indexing would create an entry for each empty cell visited.
    auto cell = _cells.find(Key(x, y, z));
    if (cell == _cells.end()) {
        return;
    }
    for (int proxy : cell->second) {
        Report(proxy, found);
    }
}

void UniformGrid::ScanAll(const Aabb& box, std::vector<int>& found) {
    for (std::size_t proxy = 0; proxy < _proxies.size(); ++proxy) {
        // Slots of removed proxies stay in the array with their old boxes, so alive must be tested
        // too.
        if (_proxies[proxy].alive && _proxies[proxy].box.Overlaps(box)) {
            Report(static_cast<int>(proxy), found);
        }
    }
}

void UniformGrid::Query(const Aabb& box, std::vector<int>& found) {
    ++_stamp;
    CellRange cells = RangeOf(box);
    // Visiting more cells than this costs more than testing each proxy. With 10 slots the limit is
    // 74, so a range of 5 x 5 x 3 = 75 cells is scanned by proxy.
    if (cells.cellCount() > static_cast<std::int64_t>(_proxies.size()) + kLargeProxyCells) {
        ScanAll(box, found);
        return;
    }
    // Large proxies are in no cell, so the walk below would miss them.
    for (int proxy : _large) {
        if (_proxies[static_cast<std::size_t>(proxy)].box.Overlaps(box)) {
            Report(proxy, found);
        }
    }
    for (int x = cells.lo.x; x <= cells.hi.x; ++x) {
        for (int y = cells.lo.y; y <= cells.hi.y; ++y) {
            for (int z = cells.lo.z; z <= cells.hi.z; ++z) {
                auto cell = _cells.find(Key(x, y, z));
                if (cell == _cells.end()) {
                    continue;
                }
                for (int proxy : cell->second) {
                    if (_proxies[static_cast<std::size_t>(proxy)].box.Overlaps(box)) {
                        Report(proxy, found);
                    }
                }
            }
        }
    }
}

void UniformGrid::QueryRay(const Vec3& origin, const Vec3& direction, float maxDistance,
                           std::vector<int>& found) {
    ++_stamp;
    for (int proxy : _large) {
        Report(proxy, found);
    }
    // Walk the cells the ray crosses (Amanatides-Woo) for at most a budget of cells; a ray longer than
    // that (unlimited rays over a sparse world) falls back to looking at every proxy.
    const std::int64_t budget = static_cast<std::int64_t>(_proxies.size()) * 2 + 64;
    float reach = std::isfinite(maxDistance) ? maxDistance : std::numeric_limits<float>::max();
    // The factor 3 allows for crossings on all three axes. With 4-unit cells and 10 slots the
    // budget is 84: a reach of 100 gives 75 and is walked, a reach of 200 gives 150 and is not.
    // The negated test also sends NaN to the full scan.
    if (!(reach * _inverseCellSize * 3.0f < static_cast<float>(budget))) {
        for (std::size_t proxy = 0; proxy < _proxies.size(); ++proxy) {
            if (_proxies[proxy].alive) {
                Report(static_cast<int>(proxy), found);
            }
        }
        return;
    }
    glm::ivec3 cell(CellOf(origin.x, _inverseCellSize), CellOf(origin.y, _inverseCellSize),
                    CellOf(origin.z, _inverseCellSize));
    glm::ivec3 step(0);
    Vec3 nextBoundary(std::numeric_limits<float>::max());
    Vec3 delta(std::numeric_limits<float>::max());
    // nextBoundary is the distance along the ray to the next cell wall on each axis, delta the
    // distance between walls. With 4-unit cells, x = 5 and direction +1, the wall at 8 is 3 away;
    // with direction -1 the wall at 4 is 1 away. An axis the ray does not move along keeps the
    // maximum and is not stepped.
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] > 0.0f) {
            step[axis] = 1;
            nextBoundary[axis] =
                ((static_cast<float>(cell[axis]) + 1.0f) * _cellSize - origin[axis]) / direction[axis];
            delta[axis] = _cellSize / direction[axis];
        } else if (direction[axis] < 0.0f) {
            step[axis] = -1;
            nextBoundary[axis] =
                (static_cast<float>(cell[axis]) * _cellSize - origin[axis]) / direction[axis];
            delta[axis] = -_cellSize / direction[axis];
        }
    }
    for (std::int64_t visited = 0; visited < budget; ++visited) {
        ReportCell(cell.x, cell.y, cell.z, found);
        int axis = 0;
        if (nextBoundary.y < nextBoundary[axis]) {
            axis = 1;
        }
        if (nextBoundary.z < nextBoundary[axis]) {
            axis = 2;
        }
        // The nearest wall lies beyond the end of the segment, so the segment ends in the current
        // cell.
        if (nextBoundary[axis] > reach) {
            break;
        }
        cell[axis] += step[axis];
        nextBoundary[axis] += delta[axis];
    }
}

} // namespace Physics
