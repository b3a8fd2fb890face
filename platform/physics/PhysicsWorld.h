#pragma once

#include "platform/engine/core/FrameHook.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Matrix.h"
#include "platform/engine/math/Vector.h"
#include "platform/physics/QueryTriggerInteraction.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/broadphase/UniformGrid.h"
#include "platform/physics/dynamics/ContactSolver.h"
#include "platform/physics/geometry/ContactGeneration.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <vector>

namespace Engine {
class Services;
class World;
class Component;
class SceneObject;
} // namespace Engine

namespace Physics {

class Collider;
class Rigidbody;
class ITriggerListener;
class ICollisionListener;

// The physics of one engine world: the registered colliders and rigid bodies, one simulation step
// per engine physics step, the contact events and the queries.
//
// Each step, in order: collider placements are read from their transforms; dynamic bodies gain
// gravity and the forces added since the last step; overlapping pairs are found; solid contacts of
// dynamic bodies are solved (a kinematic body moved by its script pushes at the speed of that move)
// and the dynamic bodies moved (their transforms written back); then the events
// are delivered: trigger events, then collision events, each in the order of the pair's colliders'
// registration, to the first collider's side, then the second's.
//
// Trigger events: a pair raises them when at least one collider is a trigger and at least one has
// a rigid body (kinematic counts): enter in the first step they overlap, stay in every later step
// they still overlap (once per step per pair), exit in the first step they no longer do.
// Collision events: the same for two solid colliders of which at least one belongs to a dynamic
// (non-kinematic) body, carrying the contact points (also while that body sleeps).
//
// Colliders that stop taking part while a pair is open: when a collider is disabled, its object
// deactivated or destroyed (destroying implies deactivating), the exits of all its open pairs are
// delivered at once, before the collider's own disable hook returns, to the listeners of both
// objects that still exist; the collider is still readable then. A collider enabled again starts
// afresh (enter). Removing a rigid body (destroying it or deactivating its object) ends the open
// pairs of its colliders at once in the same way, the body's object still hearing the exits; pairs
// that hold without it open again at the next step.
// Nothing is delivered while the engine world shuts down.
//
// Queries see the placements of the last physics step, plus the colliders added or changed
// (centre, size, trigger flag...) since; transforms moved since the last step are picked up by
// SyncTransforms, or before every query when autoSyncTransforms is set.
class PhysicsWorld {
public:
    // A service of the engine world: `world.Service<Physics::PhysicsWorld>()` (made by the world
    // on first use, for instance when the first collider or body is enabled, and ended with it).
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics of the current engine world (throws std::logic_error when no engine world
    // exists; never makes one).
    static PhysicsWorld& current();
    // The physics of the engine world the component's object belongs to (made there on first use).
    static PhysicsWorld& of(const Engine::Component& component);

    // ---- settings ----
    const Engine::Vector3& gravity() const { return _gravity; }
    void SetGravity(const Engine::Vector3& value) { _gravity = value; }
    // Whether queries report triggers when asked to use the global setting (default true).
    bool queriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool value) { _queriesHitTriggers = value; }
    // Whether a ray cast from inside a collider reports where it leaves it (default false).
    bool queriesHitBackfaces() const { return _queriesHitBackfaces; }
    void SetQueriesHitBackfaces(bool value) { _queriesHitBackfaces = value; }
    bool autoSyncTransforms() const { return _autoSyncTransforms; }
    void SetAutoSyncTransforms(bool value) { _autoSyncTransforms = value; }
    SolverSettings& solverSettings() { return _solverSettings; }

    // ---- simulation ----
    // One step of deltaTime seconds; the engine's physics step calls it with the fixed step.
    void Simulate(float deltaTime);
    // Reads every collider's placement from its transform now.
    void SyncTransforms();
    std::size_t colliderCount() const { return static_cast<std::size_t>(_grid.proxyCount()); }

    // ---- queries ----
    // Direction need not be unit length; a zero direction finds nothing. Hits with equal distance
    // come in the colliders' registration order.
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    static constexpr int kDefaultRaycastLayers = -5; // every layer but 2 ("Ignore Raycast")
    static constexpr int kAllLayers = -1;

    // The nearest hit.
    bool Raycast(const Engine::Vector3& origin, const Engine::Vector3& direction, RaycastHit& hit,
                 float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit (one per collider), nearest first.
    std::vector<RaycastHit> RaycastAll(const Engine::Vector3& origin, const Engine::Vector3& direction,
                                       float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest hits, as many as fit, into results; returns how many were stored.
    int RaycastNonAlloc(const Engine::Vector3& origin, const Engine::Vector3& direction,
                        std::span<RaycastHit> results, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A ball of the radius swept from origin; colliders it touches at the start are not reported.
    bool SphereCast(const Engine::Vector3& origin, float radius, const Engine::Vector3& direction,
                    RaycastHit& hit, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::vector<RaycastHit>
    SphereCastAll(const Engine::Vector3& origin, float radius, const Engine::Vector3& direction,
                  float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    int SphereCastNonAlloc(const Engine::Vector3& origin, float radius, const Engine::Vector3& direction,
                           std::span<RaycastHit> results, float maxDistance = kInfinity,
                           int layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The colliders touching or inside the ball, in the order they were registered (enabled), as
    // many as fit; returns how many were stored.
    int OverlapSphereNonAlloc(const Engine::Vector3& center, float radius,
                              std::span<Engine::Ref<Collider>> results, int layerMask = kAllLayers,
                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::vector<Engine::Ref<Collider>>
    OverlapSphere(const Engine::Vector3& center, float radius, int layerMask = kAllLayers,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The colliders touching or inside the capsule around the segment point0-point1, with the
    // sphere's order and buffer rules.
    int OverlapCapsuleNonAlloc(const Engine::Vector3& point0, const Engine::Vector3& point1, float radius,
                               std::span<Engine::Ref<Collider>> results, int layerMask = kAllLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::vector<Engine::Ref<Collider>>
    OverlapCapsule(const Engine::Vector3& point0, const Engine::Vector3& point1, float radius,
                   int layerMask = kAllLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Engine::Services;

    explicit PhysicsWorld(Engine::World& engine);

    struct ColliderEntry {
        Collider* collider = nullptr; // nullptr: a free slot
        std::uint64_t serial = 0;
        int proxy = -1;
        Shape shape;
        int layer = 0;
        bool trigger = false;
        int body = -1; // slot of the attached rigid body
        std::uint64_t attachEpoch = 0;
        Engine::Matrix4x4 placement{0.0f}; // the object's world matrix the shape was made from
        bool placed = false;               // false: the shape must be made again
    };
    struct BodyEntry {
        Rigidbody* body = nullptr;
        std::uint64_t serial = 0;
        int solverIndex = -1;
        Vec3 centerOffset{0.0f}; // centre of mass from the transform's position, in the body's axes
        Vec3 inertiaSum{0.0f};
        Vec3 centerSum{0.0f};
        int solidCount = 0;
        bool touching = false; // has a solid contact this step
        bool moved = false;    // a kinematic body whose placement changed since the last step
        bool placed = false;   // lastPlacement holds the kinematic body's placement at the last step
        Engine::Matrix4x4 lastPlacement{0.0f};
        bool touchedByMover = false; // touched by a moving body or lost a contact: wakes it
    };
    // An overlapping pair, first the collider registered earlier.
    struct Pair {
        std::uint64_t serialA = 0;
        std::uint64_t serialB = 0;
        int slotA = -1;
        int slotB = -1;
        ContactManifold manifold; // collision pairs only
        // What the solver applied at each contact point in the step, for the next step's warm start.
        std::array<float, ContactManifold::kCapacity> normalImpulses{};
        std::array<std::array<float, 2>, ContactManifold::kCapacity> tangentImpulses{};
        bool operator<(const Pair& other) const {
            return serialA != other.serialA ? serialA < other.serialA : serialB < other.serialB;
        }
        bool SameAs(const Pair& other) const { return serialA == other.serialA && serialB == other.serialB; }
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        Pair pair;
        bool cancelled = false; // its pair was ended by a listener before or while it went out
    };
    // Where the impulses of a solver contact go back to.
    struct ContactOrigin {
        int pair;
        int point;
    };
    struct Candidate {
        int slotA;
        int slotB;
        bool operator==(const Candidate&) const = default;
    };
    struct EndedPairs {
        std::vector<Pair> triggers;
        std::vector<Pair> collisions;
        std::vector<std::pair<Engine::Ref<Collider>, Engine::Ref<Collider>>> triggerSides;
        std::vector<std::pair<Engine::Ref<Collider>, Engine::Ref<Collider>>> collisionSides;
    };
    struct QueryHit {
        RaycastHit hit;
        std::uint64_t serial;
    };

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void MarkChanged(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    Rigidbody* AttachedBody(Collider& collider);

    EndedPairs ClosePairs(const std::function<bool(const Pair&)>& ends);
    void DeliverExits(const EndedPairs& ended);
    void SyncCollider(int slot);
    void SyncDirty();
    void ResolveAttachment(ColliderEntry& entry);
    bool IsDynamic(int bodySlot) const;
    void PrepareBodies(float deltaTime);
    void FindPairs(std::vector<Pair>& triggers, std::vector<Pair>& collisions);
    void WarmStart(Pair& pair) const;
    void KeepImpulses(std::vector<Pair>& collisions) const;
    void MoveBodies(float deltaTime);
    void UpdateSleep(float deltaTime);
    static void MakeEvents(const std::vector<Pair>& previous, const std::vector<Pair>& now,
                           std::vector<Event>& events);
    void SettlePendingEvents(const std::function<bool(const Pair&)>& ends, EndedPairs& ended);
    void Deliver(std::vector<Event>& events, std::size_t& next, bool collisions);
    void DeliverTrigger(Phase phase, Collider& a, Collider& b, const Event* event = nullptr);
    void DeliverCollision(Phase phase, const Pair& pair, Collider& a, Collider& b,
                          const Event* event = nullptr);
    bool StillRegistered(int slot, std::uint64_t serial) const;

    bool Accepts(const ColliderEntry& entry, int layerMask, QueryTriggerInteraction triggers) const;
    void CastAll(const Engine::Vector3& origin, const Engine::Vector3& direction, float radius,
                 float maxDistance, int layerMask, QueryTriggerInteraction triggers, bool sphere);
    void PrepareQuery();
    int OverlapNonAlloc(const Shape& shape, std::span<Engine::Ref<Collider>> results, int layerMask,
                        QueryTriggerInteraction triggers);

    Engine::World* _engine;
    Engine::FrameHook _hook;

    Engine::Vector3 _gravity{0.0f, -9.81f, 0.0f};
    bool _queriesHitTriggers = true;
    bool _queriesHitBackfaces = false;
    bool _autoSyncTransforms = false;
    SolverSettings _solverSettings;

    UniformGrid _grid;
    std::vector<ColliderEntry> _colliders;
    std::vector<int> _freeColliders;
    std::vector<int> _proxyToSlot;
    std::vector<int> _dirty;
    std::vector<BodyEntry> _bodies;
    std::vector<int> _freeBodies;
    std::uint64_t _nextSerial = 1;
    std::uint64_t _attachEpoch = 1;
    bool _simulating = false;

    std::vector<Pair> _triggerPairs;   // open trigger pairs, sorted
    std::vector<Pair> _collisionPairs; // open collision pairs, sorted

    // Working storage kept between steps so that a step allocates nothing once warmed up.
    std::vector<SolverBody> _solverBodies;
    std::vector<SolverContact> _solverContacts;
    std::vector<ContactOrigin> _contactOrigins;
    std::vector<Candidate> _candidates;
    std::vector<int> _found;
    std::vector<Pair> _newTriggers;
    std::vector<Pair> _newCollisions;
    // The events of the step being delivered; a collider or body leaving meanwhile settles the
    // ones not yet out (see SettlePendingEvents).
    std::vector<Event> _triggerEvents;
    std::vector<Event> _collisionEvents;
    std::size_t _nextTriggerEvent = 0;
    std::size_t _nextCollisionEvent = 0;
    Event* _currentEvent = nullptr;
    bool _delivering = false;
    std::vector<QueryHit> _queryHits;
    std::vector<std::pair<std::uint64_t, int>> _overlaps;
};

} // namespace Physics
