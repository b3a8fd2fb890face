/*
 * Checks which proxy ids a grid returns for box and ray queries, using small sets of boxes whose
 * overlaps can be worked out by hand. The first test keeps one grid through insertion, a move and
 * a removal, so each later expectation depends on the steps before it.
 */
#include "platform/physics/broadphase/UniformGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using namespace Physics;

// `half` is half the edge length: centre x 2 with 1.5 gives x from 0.5 to 3.5.
Aabb BoxAt(const Vec3& center, float half) {
    return {center - Vec3(half), center + Vec3(half)};
}

// Takes a copy, so the expectations don't depend on the order in which a query reports ids.
std::vector<int> Sorted(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

TEST(PhysicsUniformGridTest, QueriesReportEachOverlappingProxyOnce) {
    UniformGrid grid(1.0f);
    int small = grid.Insert(BoxAt(Vec3(0), 0.4f));
    int spanning = grid.Insert(BoxAt(Vec3(2, 0, 0), 1.5f));            // several cells
    int huge = grid.Insert({Vec3(-100, -1, -100), Vec3(100, 0, 100)}); // the large-proxy list
    int far = grid.Insert(BoxAt(Vec3(50, 50, 50), 0.5f));
    std::vector<int> found;
    // The query covers x from -0.1 to 1.1: `small` ends at 0.4, `spanning` starts at 0.5, and
    // `huge` reaches up to y 0.
    grid.Query(BoxAt(Vec3(0.5f, 0, 0), 0.6f), found);
    EXPECT_EQ(Sorted(found), (std::vector<int>{small, spanning, huge}));

    found.clear();
    // The moved box covers z from 49 to 50 and the query 49.9 to 50.1, so it now overlaps beside
    // `far`.
    grid.Update(small, BoxAt(Vec3(50, 50, 49.5f), 0.5f));
    grid.Query(BoxAt(Vec3(50, 50, 50), 0.1f), found);
    EXPECT_EQ(Sorted(found), (std::vector<int>{small, far}));

    grid.Remove(far);
    found.clear();
    grid.Query(BoxAt(Vec3(50, 50, 50), 0.1f), found);
    EXPECT_EQ(found, (std::vector<int>{small}));
    // Four inserted less one removed; the insertion below would make it four again.
    EXPECT_EQ(grid.proxyCount(), 3);
    EXPECT_EQ(grid.Insert(BoxAt(Vec3(0), 1)), far); // the freed id is reused
}

TEST(PhysicsUniformGridTest, RayQueriesFindProxiesAlongTheRay) {
    UniformGrid grid(1.0f);
    int onPath = grid.Insert(BoxAt(Vec3(5, 0.2f, 0), 0.3f));
    int offPath = grid.Insert(BoxAt(Vec3(5, 5, 0), 0.3f));
    int behind = grid.Insert(BoxAt(Vec3(-5, 0, 0), 0.3f));
    std::vector<int> found;
    // The ray runs along y 0, inside `onPath` (y from -0.1 to 0.5) and below `offPath` (y from
    // 4.7).
    grid.QueryRay(Vec3(0), Vec3(1, 0, 0), 10.0f, found);
    EXPECT_NE(std::find(found.begin(), found.end(), onPath), found.end());
    EXPECT_EQ(std::find(found.begin(), found.end(), offPath), found.end());
    EXPECT_EQ(std::find(found.begin(), found.end(), behind), found.end());
    found.clear();
    // `onPath` starts at x 4.7, beyond a ray of length 3.
    grid.QueryRay(Vec3(0), Vec3(1, 0, 0), 3.0f, found);
    EXPECT_TRUE(found.empty());
    found.clear();
    grid.QueryRay(Vec3(0), Vec3(1, 0, 0), std::numeric_limits<float>::infinity(), found);
    EXPECT_NE(std::find(found.begin(), found.end(), onPath), found.end());
}

} // namespace
