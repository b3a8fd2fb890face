/*
 * Offers physics settings and queries to code that has no world object at hand; the functions act
 * on the current physics world. Casts come as a single hit, a returned vector or a caller's span
 * to fill, and overlaps as the latter two. Casts default to the ray cast layers but overlaps to
 * all layers, so the two can consider different colliders unless both are given the same mask.
 */
#pragma once

#include "platform/physics/PhysicsWorld.h"

// The physics of the current engine world, as free functions (see PhysicsWorld for the rules).
namespace Physics {

// These constants are taken from PhysicsWorld rather than written out, so a change there also
// reaches the default arguments below.
inline constexpr int kDefaultRaycastLayers = PhysicsWorld::kDefaultRaycastLayers;
inline constexpr int kAllLayers = PhysicsWorld::kAllLayers;
inline constexpr float kInfinity = PhysicsWorld::kInfinity;

Engine::Vector3 gravity();
void SetGravity(const Engine::Vector3& value);
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool value);
bool queriesHitBackfaces();
void SetQueriesHitBackfaces(bool value);
void SyncTransforms();

// Sets whether ray casts from inside a collider hit it for as long as it lives, then puts back the
// setting it found, also when the code in between throws.
class BackfaceHitsScope {
public:
    // Keep the scope in a named variable: an unnamed temporary is destroyed at the end of its
    // statement, which puts the old setting back before any query runs.
    explicit BackfaceHitsScope(bool hitBackfaces);
    ~BackfaceHitsScope();
    // A copy would restore the setting a second time, at its own end, and could undo a change made
    // in between. With copying deleted there is no implicit move either, so the scope stays in its
    // block.
    BackfaceHitsScope(const BackfaceHitsScope&) = delete;
    BackfaceHitsScope& operator=(const BackfaceHitsScope&) = delete;

private:
    // Holds the setting found at construction; the destructor is its only reader.
    bool _previous;
};

// The third argument picks the overload: a RaycastHit variable selects this one, a number the one
// below. To give a mask, give the distance first. Raycast(origin, direction, 1 << 8) compiles, but
// the 256 becomes the distance and the default layers stay in use.
bool Raycast(const Engine::Vector3& origin, const Engine::Vector3& direction, RaycastHit& hit,
             float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Whether the ray hits anything at all.
bool Raycast(const Engine::Vector3& origin, const Engine::Vector3& direction, float maxDistance = kInfinity,
             int layerMask = kDefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
std::vector<RaycastHit> RaycastAll(const Engine::Vector3& origin, const Engine::Vector3& direction,
                                   float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// A plain array converts to the span and brings its length along: RaycastHit buffer[16] gives room
// for 16 hits without a separate size argument.
int RaycastNonAlloc(const Engine::Vector3& origin, const Engine::Vector3& direction,
                    std::span<RaycastHit> results, float maxDistance = kInfinity,
                    int layerMask = kDefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// The radius comes before the direction here, and the distance after the hit. Both are floats, so
// mind which position a value goes in.
bool SphereCast(const Engine::Vector3& origin, float radius, const Engine::Vector3& direction,
                RaycastHit& hit, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
std::vector<RaycastHit> SphereCastAll(const Engine::Vector3& origin, float radius,
                                      const Engine::Vector3& direction, float maxDistance = kInfinity,
                                      int layerMask = kDefaultRaycastLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
int SphereCastNonAlloc(const Engine::Vector3& origin, float radius, const Engine::Vector3& direction,
                       std::span<RaycastHit> results, float maxDistance = kInfinity,
                       int layerMask = kDefaultRaycastLayers,
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// There is no direction or distance, so the mask directly follows the results.
int OverlapSphereNonAlloc(const Engine::Vector3& center, float radius,
                          std::span<Engine::Ref<Collider>> results, int layerMask = kAllLayers,
                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
std::vector<Engine::Ref<Collider>>
OverlapSphere(const Engine::Vector3& center, float radius, int layerMask = kAllLayers,
              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
int OverlapCapsuleNonAlloc(const Engine::Vector3& point0, const Engine::Vector3& point1, float radius,
                           std::span<Engine::Ref<Collider>> results, int layerMask = kAllLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Of the two capsule overlaps this one needs no buffer size chosen beforehand, as the result is a
// vector.
std::vector<Engine::Ref<Collider>>
OverlapCapsule(const Engine::Vector3& point0, const Engine::Vector3& point1, float radius,
               int layerMask = kAllLayers,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

} // namespace Physics
