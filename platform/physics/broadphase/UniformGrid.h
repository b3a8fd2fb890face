#pragma once

#include "platform/physics/geometry/Shapes.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Physics {

// Broad phase: a hashed uniform grid of boxes. Each proxy is listed in every cell its box touches;
// proxies spanning very many cells (the sea, the raft floor) are kept in one list that every query
// looks at. Queries report each proxy at most once, in no particular order.
class UniformGrid {
public:
    explicit UniformGrid(float cellSize = 4.0f);

    // Adds a proxy and returns its id; ids of removed proxies are reused.
    int Insert(const Aabb& box);
    void Update(int proxy, const Aabb& box);
    void Remove(int proxy);

    const Aabb& box(int proxy) const { return _proxies[static_cast<std::size_t>(proxy)].box; }
    int proxyCount() const { return _liveCount; }

    // Appends the proxies whose boxes overlap box.
    void Query(const Aabb& box, std::vector<int>& found);
    // Appends the proxies whose boxes the segment from origin along the unit direction, maxDistance
    // long (may be infinite), may cross.
    void QueryRay(const Vec3& origin, const Vec3& direction, float maxDistance, std::vector<int>& found);

private:
    struct CellRange {
        glm::ivec3 lo{0};
        glm::ivec3 hi{-1};
        bool operator==(const CellRange&) const = default;
        std::int64_t cellCount() const;
    };
    struct Proxy {
        Aabb box;
        CellRange cells;
        bool large = false;
        bool alive = false;
        std::uint32_t stamp = 0;
    };

    CellRange RangeOf(const Aabb& box) const;
    static std::int64_t Key(int x, int y, int z);
    void Link(int proxy);
    void Unlink(int proxy);
    void Report(int proxy, std::vector<int>& found);
    void ReportCell(int x, int y, int z, std::vector<int>& found);
    void ScanAll(const Aabb& box, std::vector<int>& found);

    float _cellSize;
    float _inverseCellSize;
    std::vector<Proxy> _proxies;
    std::vector<int> _freeProxies;
    std::vector<int> _large;
    std::unordered_map<std::int64_t, std::vector<int>> _cells;
    std::uint32_t _stamp = 0;
    int _liveCount = 0;
};

} // namespace Physics
