/*
 * Forwards the free physics functions to whichever physics world is current at the moment of the
 * call. No world is remembered here, so once another becomes current the next call goes to that
 * one. BackfaceHitsScope uses the same forwarding functions to change a setting and put it back.
 * Default distances, layers and trigger handling are given in the header's declarations; the
 * definitions pass on what they receive.
 */
#include "platform/physics/Physics.h"

namespace Physics {

Engine::Vector3 gravity() {
    // The caller gets a copy, so altering the returned vector does not alter the world; SetGravity
    // does that.
    return PhysicsWorld::current().gravity();
}
void SetGravity(const Engine::Vector3& value) {
    PhysicsWorld::current().SetGravity(value);
}
bool queriesHitTriggers() {
    return PhysicsWorld::current().queriesHitTriggers();
}
void SetQueriesHitTriggers(bool value) {
    PhysicsWorld::current().SetQueriesHitTriggers(value);
}
bool queriesHitBackfaces() {
    return PhysicsWorld::current().queriesHitBackfaces();
}
void SetQueriesHitBackfaces(bool value) {
    PhysicsWorld::current().SetQueriesHitBackfaces(value);
}
void SyncTransforms() {
    PhysicsWorld::current().SyncTransforms();
}

BackfaceHitsScope::BackfaceHitsScope(bool hitBackfaces)
    : _previous(queriesHitBackfaces()) {
    // The old setting is read in the initialiser above, before this line overwrites it. In the
    // other order the destructor would put back the new value.
    SetQueriesHitBackfaces(hitBackfaces);
}

BackfaceHitsScope::~BackfaceHitsScope() {
    // This goes to the world that is current now, so a scope has to end under the same world it
    // began in. Scopes nest because they end in reverse order: starting from false, an outer scope
    // with true and an inner one with false put back true, then false.
    SetQueriesHitBackfaces(_previous);
}

bool Raycast(const Engine::Vector3& origin, const Engine::Vector3& direction, RaycastHit& hit,
             float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::current().Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Raycast(const Engine::Vector3& origin, const Engine::Vector3& direction, float maxDistance,
             int layerMask, QueryTriggerInteraction triggers) {
    // The world's ray cast needs somewhere to write its hit, so this overload gives it a local one
    // and keeps only the yes or no answer.
    RaycastHit ignored;
    return PhysicsWorld::current().Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> RaycastAll(const Engine::Vector3& origin, const Engine::Vector3& direction,
                                   float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // The caller owns the returned vector, which makes this form simpler to use but less suited to
    // frequent calls than the one filling a span.
    return PhysicsWorld::current().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

int RaycastNonAlloc(const Engine::Vector3& origin, const Engine::Vector3& direction,
                    std::span<RaycastHit> results, float maxDistance, int layerMask,
                    QueryTriggerInteraction triggers) {
    // The span only refers to the caller's storage and cannot grow, so its size limits how many
    // hits fit, and the storage has to stay alive during the call.
    return PhysicsWorld::current().RaycastNonAlloc(origin, direction, results, maxDistance, layerMask,
                                                   triggers);
}

bool SphereCast(const Engine::Vector3& origin, float radius, const Engine::Vector3& direction,
                RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::current().SphereCast(origin, radius, direction, hit, maxDistance, layerMask,
                                              triggers);
}

std::vector<RaycastHit> SphereCastAll(const Engine::Vector3& origin, float radius,
                                      const Engine::Vector3& direction, float maxDistance, int layerMask,
                                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::current().SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
}

int SphereCastNonAlloc(const Engine::Vector3& origin, float radius, const Engine::Vector3& direction,
                       std::span<RaycastHit> results, float maxDistance, int layerMask,
                       QueryTriggerInteraction triggers) {
    // The argument order differs from SphereCast only in that the span stands where the single hit
    // does.
    return PhysicsWorld::current().SphereCastNonAlloc(origin, radius, direction, results, maxDistance,
                                                      layerMask, triggers);
}

int OverlapSphereNonAlloc(const Engine::Vector3& center, float radius,
                          std::span<Engine::Ref<Collider>> results, int layerMask,
                          QueryTriggerInteraction triggers) {
    // Results are handles rather than raw pointers, so entries kept after the call can be checked
    // for a collider destroyed since.
    return PhysicsWorld::current().OverlapSphereNonAlloc(center, radius, results, layerMask, triggers);
}

std::vector<Engine::Ref<Collider>> OverlapSphere(const Engine::Vector3& center, float radius, int layerMask,
                                                 QueryTriggerInteraction triggers) {
    return PhysicsWorld::current().OverlapSphere(center, radius, layerMask, triggers);
}

int OverlapCapsuleNonAlloc(const Engine::Vector3& point0, const Engine::Vector3& point1, float radius,
                           std::span<Engine::Ref<Collider>> results, int layerMask,
                           QueryTriggerInteraction triggers) {
    // The capsule is given by two points and a radius, so unlike CapsuleCollider it can lie along
    // any direction without a rotation.
    return PhysicsWorld::current().OverlapCapsuleNonAlloc(point0, point1, radius, results, layerMask,
                                                          triggers);
}

std::vector<Engine::Ref<Collider>> OverlapCapsule(const Engine::Vector3& point0,
                                                  const Engine::Vector3& point1, float radius, int layerMask,
                                                  QueryTriggerInteraction triggers) {
    return PhysicsWorld::current().OverlapCapsule(point0, point1, radius, layerMask, triggers);
}

} // namespace Physics
