// The queries of PhysicsWorld: ray casts, sphere casts, sphere and capsule overlaps.
#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/core/Layers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/geometry/ShapeCasts.h"
#include "platform/physics/geometry/ShapeQueries.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Physics {

// Filter shared by the casts and the overlaps, run before the costlier shape test. The layer must
// be in the mask whatever the trigger setting says.
bool PhysicsWorld::Accepts(const ColliderEntry& entry, int layerMask,
                           QueryTriggerInteraction triggers) const {
    if (!Engine::Layers::Contains(layerMask, entry.layer)) {
        return false;
    }
    if (!entry.trigger) {
        return true;
    }
    // Ignore fails both halves. With _queriesHitTriggers off, Collide still reports a trigger
    // while UseGlobal does not.
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && _queriesHitTriggers);
}

// Has to run before the grid or an entry's shape is read, since the queries work on that stored
// data and not on the transforms themselves.
void PhysicsWorld::PrepareQuery() {
    if (_autoSyncTransforms) {
        SyncTransforms();
    } else {
        SyncDirty();
    }
}

// Common path of the ray and sphere casts: the grid names candidates, Accepts filters them, the
// exact shape test decides, and the sorted result stays in _queryHits for the caller to copy out.
// That buffer is shared, so the next cast overwrites it.
void PhysicsWorld::CastAll(const Engine::Vector3& origin, const Engine::Vector3& direction, float radius,
                           float maxDistance, int layerMask, QueryTriggerInteraction triggers, bool sphere) {
    // Cleared ahead of the argument check, so a rejected cast reads as no hits and not as the
    // previous cast's result.
    _queryHits.clear();
    PrepareQuery();
    float length = glm::length(direction);
    // Negated comparisons reject NaN as well. A zero maxDistance or radius passes, and so does an
    // infinite one.
    if (!(length > 1e-6f) || !(maxDistance >= 0.0f) || (sphere && !(radius >= 0.0f))) {
        return;
    }
    // Unit length makes distances count in world units: direction (0, 0, 5) with maxDistance 10
    // ends 10 units away, not 50.
    Ray ray{origin, direction / length};
    _found.clear();
    if (!sphere) {
        _grid.QueryRay(ray.origin, ray.direction, maxDistance, _found);
    } else if (std::isfinite(maxDistance)) {
        // min and max order the corners when the direction points backwards: from x = 5 along -x
        // for 10, end is at x = -5 and the box spans -5 to 5 before it grows by radius.
        Vec3 end = ray.origin + ray.direction * maxDistance;
        _grid.Query(Aabb{glm::min(ray.origin, end), glm::max(ray.origin, end)}.Expanded(radius), _found);
    } else {
        // An infinite distance can't go through the endpoint formula, as a zero direction
        // component times infinity is NaN. A box over the whole float range stands in and leaves
        // the choice to the exact test.
        float far = std::numeric_limits<float>::max();
        _grid.Query(Aabb{Vec3(-far), Vec3(far)}, _found);
    }
    for (int proxy : _found) {
        int slot = _proxyToSlot[static_cast<std::size_t>(proxy)];
        const ColliderEntry& entry = _colliders[static_cast<std::size_t>(slot)];
        if (!Accepts(entry, layerMask, triggers)) {
            continue;
        }
        // The qualifier is needed: inside the class, plain SphereCast would find the member
        // function. Only rays take the backface setting.
        std::optional<CastHit> hit = sphere ? Physics::SphereCast(entry.shape, ray, radius, maxDistance)
                                            : RayCast(entry.shape, ray, maxDistance, _queriesHitBackfaces);
        if (hit) {
            _queryHits.push_back(
                {RaycastHit{hit->point, hit->normal, hit->distance, Engine::Ref<Collider>(entry.collider)},
                 entry.serial});
        }
    }
    // Nearest first, which lets the single-hit queries take the front. Equal distances fall back
    // to the serial, so ties don't depend on the order in which the grid returned them.
    std::sort(_queryHits.begin(), _queryHits.end(), [](const QueryHit& a, const QueryHit& b) {
        return a.hit.distance != b.hit.distance ? a.hit.distance < b.hit.distance : a.serial < b.serial;
    });
}

// hit is written only on success and keeps its old contents on a miss.
bool PhysicsWorld::Raycast(const Engine::Vector3& origin, const Engine::Vector3& direction, RaycastHit& hit,
                           float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    CastAll(origin, direction, 0.0f, maxDistance, layerMask, triggers, false);
    if (_queryHits.empty()) {
        return false;
    }
    hit = _queryHits.front().hit;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Engine::Vector3& origin,
                                                 const Engine::Vector3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) {
    CastAll(origin, direction, 0.0f, maxDistance, layerMask, triggers, false);
    std::vector<RaycastHit> hits;
    hits.reserve(_queryHits.size());
    for (const QueryHit& found : _queryHits) {
        hits.push_back(found.hit);
    }
    return hits;
}

int PhysicsWorld::RaycastNonAlloc(const Engine::Vector3& origin, const Engine::Vector3& direction,
                                  std::span<RaycastHit> results, float maxDistance, int layerMask,
                                  QueryTriggerInteraction triggers) {
    CastAll(origin, direction, 0.0f, maxDistance, layerMask, triggers, false);
    // The hits are sorted, so a short span keeps the nearest: with 4 hits and room for 2, the
    // closest 2 are written and 2 is returned. Entries past the count stay untouched.
    std::size_t count = std::min(results.size(), _queryHits.size());
    for (std::size_t i = 0; i < count; ++i) {
        results[i] = _queryHits[i].hit;
    }
    return static_cast<int>(count);
}

bool PhysicsWorld::SphereCast(const Engine::Vector3& origin, float radius, const Engine::Vector3& direction,
                              RaycastHit& hit, float maxDistance, int layerMask,
                              QueryTriggerInteraction triggers) {
    CastAll(origin, direction, radius, maxDistance, layerMask, triggers, true);
    if (_queryHits.empty()) {
        return false;
    }
    hit = _queryHits.front().hit;
    return true;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Engine::Vector3& origin, float radius,
                                                    const Engine::Vector3& direction, float maxDistance,
                                                    int layerMask, QueryTriggerInteraction triggers) {
    CastAll(origin, direction, radius, maxDistance, layerMask, triggers, true);
    std::vector<RaycastHit> hits;
    hits.reserve(_queryHits.size());
    for (const QueryHit& found : _queryHits) {
        hits.push_back(found.hit);
    }
    return hits;
}

int PhysicsWorld::SphereCastNonAlloc(const Engine::Vector3& origin, float radius,
                                     const Engine::Vector3& direction, std::span<RaycastHit> results,
                                     float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    CastAll(origin, direction, radius, maxDistance, layerMask, triggers, true);
    std::size_t count = std::min(results.size(), _queryHits.size());
    for (std::size_t i = 0; i < count; ++i) {
        results[i] = _queryHits[i].hit;
    }
    return static_cast<int>(count);
}

// Callers must run PrepareQuery first, as this reads the grid directly. The return value is the
// number written, not the number found.
int PhysicsWorld::OverlapNonAlloc(const Shape& shape, std::span<Engine::Ref<Collider>> results, int layerMask,
                                  QueryTriggerInteraction triggers) {
    _found.clear();
    _grid.Query(BoundsOf(shape), _found);
    _overlaps.clear();
    for (int proxy : _found) {
        int slot = _proxyToSlot[static_cast<std::size_t>(proxy)];
        const ColliderEntry& entry = _colliders[static_cast<std::size_t>(slot)];
        if (Accepts(entry, layerMask, triggers) && Overlaps(shape, entry.shape)) {
            _overlaps.emplace_back(entry.serial, slot);
        }
    }
    // Overlaps have no distance to sort by. The serial gives an order independent of the grid's
    // and decides which colliders make it into a short span.
    std::sort(_overlaps.begin(), _overlaps.end());
    std::size_t count = std::min(results.size(), _overlaps.size());
    for (std::size_t i = 0; i < count; ++i) {
        results[i] =
            Engine::Ref<Collider>(_colliders[static_cast<std::size_t>(_overlaps[i].second)].collider);
    }
    return static_cast<int>(count);
}

int PhysicsWorld::OverlapSphereNonAlloc(const Engine::Vector3& center, float radius,
                                        std::span<Engine::Ref<Collider>> results, int layerMask,
                                        QueryTriggerInteraction triggers) {
    PrepareQuery();
    // A negative or NaN radius finds nothing; zero is let through and tests a single point.
    if (!(radius >= 0.0f)) {
        return 0;
    }
    return OverlapNonAlloc(Sphere{center, radius}, results, layerMask, triggers);
}

int PhysicsWorld::OverlapCapsuleNonAlloc(const Engine::Vector3& point0, const Engine::Vector3& point1,
                                         float radius, std::span<Engine::Ref<Collider>> results,
                                         int layerMask, QueryTriggerInteraction triggers) {
    PrepareQuery();
    if (!(radius >= 0.0f)) {
        return 0;
    }
    return OverlapNonAlloc(Capsule{point0, point1, radius}, results, layerMask, triggers);
}

std::vector<Engine::Ref<Collider>> PhysicsWorld::OverlapSphere(const Engine::Vector3& center, float radius,
                                                               int layerMask,
                                                               QueryTriggerInteraction triggers) {
    // A span can't grow, so the vector gets one slot per grid proxy up front and is cut down to
    // the written count afterwards.
    std::vector<Engine::Ref<Collider>> results(static_cast<std::size_t>(_grid.proxyCount()));
    int count = OverlapSphereNonAlloc(center, radius, results, layerMask, triggers);
    results.resize(static_cast<std::size_t>(count));
    return results;
}

} // namespace Physics

namespace Physics {

std::vector<Engine::Ref<Collider>> PhysicsWorld::OverlapCapsule(const Engine::Vector3& point0,
                                                                const Engine::Vector3& point1, float radius,
                                                                int layerMask,
                                                                QueryTriggerInteraction triggers) {
    std::vector<Engine::Ref<Collider>> results(static_cast<std::size_t>(_grid.proxyCount()));
    int count = OverlapCapsuleNonAlloc(point0, point1, radius, results, layerMask, triggers);
    // Drops the empty handles left behind the last written one.
    results.resize(static_cast<std::size_t>(count));
    return results;
}

} // namespace Physics
