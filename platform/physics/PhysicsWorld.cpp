/*
 * Keeps colliders and rigid bodies in reusable slots and advances them step by step, from reading
 * transforms to delivering contact events. A slot can pass to a new owner, so pairs are identified
 * by serial numbers, which are handed out once and rise with registration. Pair lists stay sorted
 * by those serials, which lets a step look up the previous step's pairs for warm starting. The
 * stages of a step hand data on through shared working lists: synced shapes and attachments feed
 * the solver bodies, these feed the contacts, and the solved state goes back to the bodies and
 * their transforms. Each collider caches the slot of its body, and an epoch counter that rises
 * when a body comes or goes marks the caches as stale.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/dynamics/Integration.h"
#include "platform/physics/geometry/ShapeQueries.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>
#include <utility>

namespace Physics {

namespace {

// Linear and angular speed must both be below these limits for a body to count as still.
constexpr float kSleepSpeed = 0.08f;
constexpr float kSleepAngularSpeed = 0.15f;
// Still time adds up over consecutive steps: at 0.02 s per step, a body must stay slow for about
// 25 steps.
constexpr float kTimeToSleep = 0.5f;
// Compared with linear and with angular speed, and higher than both sleep limits. A body moving at
// 0.1 is thus too fast to fall asleep but too slow to wake a sleeping neighbour.
constexpr float kWakingSpeed = 0.25f;

} // namespace

// ---- life ----

PhysicsWorld::PhysicsWorld(Engine::World& engine)
    : _engine(&engine) {
    RegisterPhysicsTypes();
    // The step length is read from the clock at each call, so a changed fixed step applies from
    // the next step on.
    _hook = engine.AddHook(
        Engine::FramePhase::FixedStep, [this] { Simulate(_engine->clock().fixedDeltaTime); },
        Engine::HookOrder::Physics);
}

// Colliders and bodies are not owned here and may outlive the world, so their back pointers are
// cleared. No exits are delivered.
PhysicsWorld::~PhysicsWorld() {
    for (ColliderEntry& entry : _colliders) {
        if (entry.collider != nullptr) {
            entry.collider->_world = nullptr;
            entry.collider->_slot = -1;
        }
    }
    for (BodyEntry& entry : _bodies) {
        if (entry.body != nullptr) {
            entry.body->_world = nullptr;
            entry.body->_slot = -1;
        }
    }
}

PhysicsWorld& PhysicsWorld::current() {
    return Engine::World::current().Service<PhysicsWorld>();
}

PhysicsWorld& PhysicsWorld::of(const Engine::Component& component) {
    return component.sceneObject()->world().Service<PhysicsWorld>();
}

// ---- registration ----

void PhysicsWorld::Register(Collider& collider) {
    int slot = 0;
    // Freed slots are taken before the list grows, so slot numbers held elsewhere stay valid
    // indices, though perhaps with another owner.
    if (!_freeColliders.empty()) {
        slot = _freeColliders.back();
        _freeColliders.pop_back();
    } else {
        slot = static_cast<int>(_colliders.size());
        _colliders.emplace_back();
    }
    ColliderEntry& entry = _colliders[static_cast<std::size_t>(slot)];
    // The reset leaves attachEpoch at 0, while the world's epoch starts at 1, so ResolveAttachment
    // below does a real search. It also leaves placed false, so the first sync builds the shape
    // again.
    entry = ColliderEntry{};
    entry.collider = &collider;
    entry.serial = _nextSerial++;
    collider._world = this;
    collider._slot = slot;
    ResolveAttachment(entry);
    entry.shape = collider.WorldShape();
    entry.layer = collider.sceneObject()->layer();
    entry.trigger = collider.isTrigger();
    entry.proxy = _grid.Insert(BoundsOf(entry.shape));
    // Proxy numbers come from the grid and index this table directly. With 3 entries and proxy 5,
    // it grows to 6, and the unused entries 3 and 4 hold -1.
    if (_proxyToSlot.size() <= static_cast<std::size_t>(entry.proxy)) {
        _proxyToSlot.resize(static_cast<std::size_t>(entry.proxy) + 1, -1);
    }
    _proxyToSlot[static_cast<std::size_t>(entry.proxy)] = slot;
}

// The collider must be registered here, since its slot is used as an index unchecked.
void PhysicsWorld::Unregister(Collider& collider) {
    int slot = collider._slot;
    ColliderEntry& entry = _colliders[static_cast<std::size_t>(slot)];
    std::uint64_t serial = entry.serial;
    if (entry.body >= 0) {
        _bodies[static_cast<std::size_t>(entry.body)].touchedByMover = true; // a support may be gone
    }
    // Close the open pairs first, so that listeners reacting to the exits see a consistent world.
    EndedPairs ended =
        ClosePairs([serial](const Pair& pair) { return pair.serialA == serial || pair.serialB == serial; });
    _grid.Remove(entry.proxy);
    _proxyToSlot[static_cast<std::size_t>(entry.proxy)] = -1;
    // A null collider pointer is what marks the slot as free for the loops over _colliders and for
    // StillRegistered.
    entry = ColliderEntry{};
    _freeColliders.push_back(slot);
    collider._world = nullptr;
    collider._slot = -1;
    // A freed slot left in this list would make SyncDirty call SyncCollider on a null collider.
    _dirty.erase(std::remove(_dirty.begin(), _dirty.end(), slot), _dirty.end());
    // Listeners run last, when entry is no longer used: one that registers a collider may grow
    // _colliders and move its entries, or take this very slot.
    DeliverExits(ended);
}

void PhysicsWorld::MarkChanged(Collider& collider) {
    // A new size or centre leaves the object's matrix as it was, so without this reset
    // SyncCollider would find the placement equal and keep the old shape.
    _colliders[static_cast<std::size_t>(collider._slot)].placed = false;
    // The search keeps a slot from being listed twice when several properties change between
    // syncs.
    if (std::find(_dirty.begin(), _dirty.end(), collider._slot) == _dirty.end()) {
        _dirty.push_back(collider._slot);
    }
}

void PhysicsWorld::Register(Rigidbody& body) {
    int slot = 0;
    if (!_freeBodies.empty()) {
        slot = _freeBodies.back();
        _freeBodies.pop_back();
    } else {
        slot = static_cast<int>(_bodies.size());
        _bodies.emplace_back();
    }
    BodyEntry& entry = _bodies[static_cast<std::size_t>(slot)];
    entry = BodyEntry{};
    entry.body = &body;
    entry.serial = _nextSerial++;
    body._world = this;
    body._slot = slot;
    // Makes the cached attachments stale: a collider below this body's object may now belong to it
    // instead of to a body higher up.
    ++_attachEpoch;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    // The pairs of the body's colliders end at once; their exits still reach the body's object.
    // Pairs that hold without the body open again at the next step.
    int slot = body._slot;
    std::vector<std::uint64_t> attached;
    for (ColliderEntry& entry : _colliders) {
        if (entry.collider != nullptr) {
            // The cached body may date from before the last registration, so it is brought up to
            // date before the comparison.
            ResolveAttachment(entry);
            if (entry.body == slot) {
                attached.push_back(entry.serial);
            }
        }
    }
    // Serials are compared rather than slots, because a serial is never given to another collider.
    auto isAttached = [&attached](std::uint64_t serial) {
        return std::find(attached.begin(), attached.end(), serial) != attached.end();
    };
    EndedPairs ended =
        ClosePairs([&](const Pair& pair) { return isAttached(pair.serialA) || isAttached(pair.serialB); });
    // Exits go out while the body still holds its slot, so listeners can still reach it through
    // its colliders.
    DeliverExits(ended);
    if (body._world != this) {
        return; // a listener already took it out
    }
    // A listener may have taken the body out and registered it again, which can give it a
    // different slot, so the number read at the start is not reused.
    slot = body._slot;
    _bodies[static_cast<std::size_t>(slot)] = BodyEntry{};
    _freeBodies.push_back(slot);
    body._world = nullptr;
    body._slot = -1;
    // Unregister(Collider&) reads entry.body without resolving it first, so a number left here
    // could point to an empty slot or to the slot's next owner.
    for (ColliderEntry& entry : _colliders) {
        if (entry.body == slot) {
            entry.body = -1;
        }
    }
    // The colliders need a new search, as a body on a parent object may take them over.
    ++_attachEpoch;
}

// The collider must be registered here. Gives nullptr when neither its object nor a parent carries
// a registered body.
Rigidbody* PhysicsWorld::AttachedBody(Collider& collider) {
    ColliderEntry& entry = _colliders[static_cast<std::size_t>(collider._slot)];
    ResolveAttachment(entry);
    return entry.body < 0 ? nullptr : _bodies[static_cast<std::size_t>(entry.body)].body;
}

// Searches from the collider's own object up to the root, and the nearest registered body wins.
// The result is kept until the epoch changes, so repeated calls within a step cost one comparison.
void PhysicsWorld::ResolveAttachment(ColliderEntry& entry) {
    if (entry.attachEpoch == _attachEpoch) {
        return;
    }
    // Stored before the search, so that finding no body is remembered as well.
    entry.attachEpoch = _attachEpoch;
    entry.body = -1;
    for (Engine::SceneObject* object = entry.collider->sceneObject(); object != nullptr;
         object = object->parent()) {
        for (Rigidbody* body : object->GetComponents<Rigidbody>()) {
            // Skips bodies that are not registered with this world, whose _slot would not be an
            // index into _bodies.
            if (body->_world == this) {
                entry.body = body->_slot;
                return;
            }
        }
    }
}

// Tells whether a remembered collider is still the one in its slot. If serial 7 left slot 3 and
// serial 12 took it, asking for slot 3 with serial 7 gives false.
bool PhysicsWorld::StillRegistered(int slot, std::uint64_t serial) const {
    const ColliderEntry& entry = _colliders[static_cast<std::size_t>(slot)];
    return entry.collider != nullptr && entry.serial == serial;
}

// Slot -1, meaning no body, counts as not dynamic, just like a kinematic body.
bool PhysicsWorld::IsDynamic(int bodySlot) const {
    return bodySlot >= 0 && !_bodies[static_cast<std::size_t>(bodySlot)].body->isKinematic();
}

// ---- placements ----

void PhysicsWorld::SyncCollider(int slot) {
    ColliderEntry& entry = _colliders[static_cast<std::size_t>(slot)];
    ResolveAttachment(entry);
    // Layer and trigger flag can change without any movement, so they are read before the early
    // return below.
    entry.layer = entry.collider->sceneObject()->layer();
    entry.trigger = entry.collider->isTrigger();
    // Most colliders do not move: their shape is made again only when their placement changed.
    Engine::Matrix4x4 placement = entry.collider->transform()->localToWorldMatrix();
    if (entry.placed && placement == entry.placement) {
        return;
    }
    entry.placement = placement;
    entry.placed = true;
    entry.shape = entry.collider->WorldShape(placement);
    _grid.Update(entry.proxy, BoundsOf(entry.shape));
}

void PhysicsWorld::SyncDirty() {
    for (int slot : _dirty) {
        SyncCollider(slot);
    }
    _dirty.clear();
}

// Covers each registered collider, including those marked as changed, so the list of changed slots
// can be emptied afterwards.
void PhysicsWorld::SyncTransforms() {
    for (std::size_t slot = 0; slot < _colliders.size(); ++slot) {
        if (_colliders[slot].collider != nullptr) {
            SyncCollider(static_cast<int>(slot));
        }
    }
    _dirty.clear();
}

// ---- the step ----

void PhysicsWorld::Simulate(float deltaTime) {
    // The flag stays set while events go out, so a listener that calls Simulate ends up here
    // instead of overwriting the lists being delivered.
    if (_simulating) {
        Log::Error("Physics step requested while a physics step is running");
        return;
    }
    // Written as a negation so that NaN is refused too. PrepareBodies divides by this value, so
    // zero must not get through.
    if (!(deltaTime > 0.0f)) {
        return;
    }
    _simulating = true;
    struct Running {
        bool& flag;
        ~Running() { flag = false; }
    } running{_simulating}; // a listener that throws must not leave the world stuck
    // The order matters: PrepareBodies needs the attachments resolved by the sync, FindPairs needs
    // the solver indices set by PrepareBodies, and UpdateSleep judges the velocities that
    // MoveBodies writes back.
    SyncTransforms();
    PrepareBodies(deltaTime);
    FindPairs(_newTriggers, _newCollisions);
    SolveContacts(_solverBodies, _solverContacts, deltaTime, _solverSettings);
    KeepImpulses(_newCollisions);
    MoveBodies(deltaTime);
    UpdateSleep(deltaTime);

    // Swapped only now because WarmStart, called from FindPairs, still reads the previous step's
    // pairs from _collisionPairs. From here on the _new lists hold the previous step and the
    // members hold this one.
    std::swap(_triggerPairs, _newTriggers);
    std::swap(_collisionPairs, _newCollisions);
    // Both lists are made before any listener runs, so that a collider leaving during the trigger
    // events also settles its collision events.
    MakeEvents(_newTriggers, _triggerPairs, _triggerEvents);
    MakeEvents(_newCollisions, _collisionPairs, _collisionEvents);
    _nextTriggerEvent = 0;
    _nextCollisionEvent = 0;
    // Clears the delivery state even when a listener throws, so no stale events or event pointer
    // remain for the next step.
    struct Delivering {
        PhysicsWorld& world;
        ~Delivering() {
            world._delivering = false;
            world._currentEvent = nullptr;
            world._triggerEvents.clear();
            world._collisionEvents.clear();
        }
    } delivering{*this};
    _delivering = true;
    Deliver(_triggerEvents, _nextTriggerEvent, false);
    Deliver(_collisionEvents, _nextCollisionEvent, true);
}

void PhysicsWorld::PrepareBodies(float deltaTime) {
    for (BodyEntry& entry : _bodies) {
        entry.solverIndex = -1;
        entry.inertiaSum = Vec3(0.0f);
        entry.centerSum = Vec3(0.0f);
        entry.solidCount = 0;
        entry.touching = false;
    }
    // Mass properties from the solid colliders attached to each body.
    for (ColliderEntry& entry : _colliders) {
        // Triggers add nothing to inertia or centre of mass.
        if (entry.collider == nullptr || entry.body < 0 || entry.trigger) {
            continue;
        }
        BodyEntry& body = _bodies[static_cast<std::size_t>(entry.body)];
        Engine::Transform* transform = entry.collider->transform();
        // A mirrored object has negative scale, and only the size along each axis matters for
        // inertia.
        body.inertiaSum += entry.collider->UnitInertia(glm::abs(transform->lossyScale()));
        body.centerSum += transform->TransformPoint(entry.collider->center());
        ++body.solidCount;
    }
    _solverBodies.clear();
    for (BodyEntry& entry : _bodies) {
        if (entry.body == nullptr) {
            continue;
        }
        Rigidbody& body = *entry.body;
        if (body.isKinematic()) {
            // A kinematic body moved by its script since the last step pushes and wakes what it
            // touches: the solver sees it immovable, moving at the speed of that displacement.
            Engine::Matrix4x4 placement = body.transform()->localToWorldMatrix();
            Vec3 position(placement[3]);
            // The first step after a body becomes kinematic or registers has no earlier placement,
            // so it counts as not moved.
            entry.moved = entry.placed && placement != entry.lastPlacement;
            SolverBody state;
            state.centerOfMass = position;
            state.linearFree = Vec3(0.0f);
            state.angularFree = Vec3(0.0f);
            // Moving 0.1 units in a 0.02 s step gives a speed of 5. A pure rotation sets moved,
            // and so can wake sleepers, but leaves this velocity at zero.
            state.velocity = entry.moved ? (position - Vec3(entry.lastPlacement[3])) / deltaTime : Vec3(0.0f);
            entry.lastPlacement = placement;
            entry.placed = true;
            entry.solverIndex = static_cast<int>(_solverBodies.size());
            _solverBodies.push_back(state);
        } else {
            // Drops the old placement, so that a body turned kinematic later does not get a
            // velocity from where it once was.
            entry.placed = false;
        }
        // Forces gathered while kinematic or asleep are dropped, not saved up. A sleeping body
        // keeps solverIndex -1, so the solver gets no body state for it.
        if (body.isKinematic() || body._sleeping) {
            body._force = Vec3(0.0f);
            body._torque = Vec3(0.0f);
            body._angularAcceleration = Vec3(0.0f);
            body._angularImpulse = Vec3(0.0f);
            continue;
        }
        Engine::Transform* transform = body.transform();
        Vec3 position = transform->position();
        Quat rotation = transform->rotation().value;
        // The centre of mass is the plain average of the solid colliders' centres, whatever their
        // size: centres at x = 0 and x = 2 give x = 1. Without solid colliders it is the
        // transform's position.
        Vec3 center =
            entry.solidCount > 0 ? entry.centerSum / static_cast<float>(entry.solidCount) : position;
        // The conjugate of a unit quaternion undoes its rotation, so this is the offset in the
        // body's own axes. For a body turned 90 degrees about z, a world offset of (0, 1, 0)
        // becomes (1, 0, 0). MoveBodies turns it back with the new rotation.
        entry.centerOffset = glm::conjugate(rotation) * (center - position);
        float mass = body.mass();
        Vec3 unitInertia =
            entry.solidCount > 0 ? entry.inertiaSum / static_cast<float>(entry.solidCount) : Vec3(0.1f);
        // The lower bound keeps the division for the inverse inertia finite when a collider has no
        // extent.
        Vec3 inertia = glm::max(unitInertia * mass, Vec3(1e-9f));

        SolverBody state;
        state.centerOfMass = center;
        state.rotation = rotation;
        state.inverseMass = 1.0f / mass;
        state.inverseInertiaLocal = 1.0f / inertia;
        state.linearFree = body.FreeAxes();
        state.angularFree = body.FreeRotationAxes();
        state.velocity = body._velocity;
        // Torque impulses and continuous torques need the inertia, known only now.
        glm::mat3 rotationMatrix = glm::mat3_cast(rotation);
        // The inverse inertia is diagonal in the body's axes; rotating it on both sides expresses
        // it in world axes, where torques and impulses are given.
        glm::mat3 inverseInertiaWorld = rotationMatrix *
                                        glm::mat3(glm::vec3(state.inverseInertiaLocal.x, 0, 0),
                                                  glm::vec3(0, state.inverseInertiaLocal.y, 0),
                                                  glm::vec3(0, 0, state.inverseInertiaLocal.z)) *
                                        glm::transpose(rotationMatrix);
        // An impulse changes the angular velocity at once, independent of the step length, while
        // the torque below acts as an acceleration over the step.
        state.angularVelocity =
            body._angularVelocity + state.angularFree * (inverseInertiaWorld * body._angularImpulse);
        // The mass is not applied here, so _force must already be per unit of mass when it is
        // added to gravity.
        Vec3 acceleration = body._force + (body.useGravity() ? _gravity : Vec3(0.0f));
        Vec3 angularAcceleration = inverseInertiaWorld * body._torque + body._angularAcceleration;
        // The accumulators count for one step only; left in place, a single push would act again
        // in each later step.
        body._force = Vec3(0.0f);
        body._torque = Vec3(0.0f);
        body._angularAcceleration = Vec3(0.0f);
        body._angularImpulse = Vec3(0.0f);
        IntegrateVelocity(state, acceleration, angularAcceleration, body.drag(), body.angularDrag(),
                          deltaTime);
        entry.solverIndex = static_cast<int>(_solverBodies.size());
        _solverBodies.push_back(state);
    }
}

void PhysicsWorld::FindPairs(std::vector<Pair>& triggers, std::vector<Pair>& collisions) {
    _candidates.clear();
    for (std::size_t slot = 0; slot < _colliders.size(); ++slot) {
        const ColliderEntry& entry = _colliders[slot];
        // Starting only from colliders with a body leaves out pairs where neither side has one. A
        // pair with bodies on both sides is found twice.
        if (entry.collider == nullptr || entry.body < 0) {
            continue;
        }
        _found.clear();
        _grid.Query(_grid.box(entry.proxy), _found);
        for (int proxy : _found) {
            int other = _proxyToSlot[static_cast<std::size_t>(proxy)];
            if (other == static_cast<int>(slot) || other < 0) {
                continue;
            }
            const ColliderEntry& partner = _colliders[static_cast<std::size_t>(other)];
            if (partner.body == entry.body) {
                continue; // parts of one body never touch each other
            }
            // Both finds of a pair are written the same way round: serials 3 and 8 give (3, 8)
            // from either side, so the duplicate can be removed below.
            bool firstIsEarlier = entry.serial < partner.serial;
            _candidates.push_back(firstIsEarlier ? Candidate{static_cast<int>(slot), other}
                                                 : Candidate{other, static_cast<int>(slot)});
        }
    }
    // Sorting by serial puts duplicates next to each other for std::unique, and gives the pair
    // lists the order that the binary search in WarmStart depends on.
    std::sort(_candidates.begin(), _candidates.end(), [this](const Candidate& x, const Candidate& y) {
        const auto& ax = _colliders[static_cast<std::size_t>(x.slotA)].serial;
        const auto& ay = _colliders[static_cast<std::size_t>(y.slotA)].serial;
        if (ax != ay) {
            return ax < ay;
        }
        return _colliders[static_cast<std::size_t>(x.slotB)].serial <
               _colliders[static_cast<std::size_t>(y.slotB)].serial;
    });
    _candidates.erase(std::unique(_candidates.begin(), _candidates.end()), _candidates.end());

    triggers.clear();
    collisions.clear();
    _solverContacts.clear();
    _contactOrigins.clear();
    ContactManifold manifold;
    for (const Candidate& candidate : _candidates) {
        ColliderEntry& a = _colliders[static_cast<std::size_t>(candidate.slotA)];
        ColliderEntry& b = _colliders[static_cast<std::size_t>(candidate.slotB)];
        Pair pair{a.serial, b.serial, candidate.slotA, candidate.slotB, {}};
        // Checked before the dynamic test, so a kinematic body or a sleeping one still raises
        // trigger events.
        if (a.trigger || b.trigger) {
            if (Overlaps(a.shape, b.shape)) {
                triggers.push_back(pair);
            }
            continue;
        }
        bool dynamicA = IsDynamic(a.body);
        bool dynamicB = IsDynamic(b.body);
        if (!dynamicA && !dynamicB) {
            continue;
        }
        if (!Collide(a.shape, b.shape, manifold)) {
            continue;
        }
        pair.manifold = manifold;
        // Done before the pair is listed, so the copy in collisions already carries the old
        // impulses that the solver contacts start from.
        WarmStart(pair);
        collisions.push_back(pair);
        BodyEntry* bodyA = a.body >= 0 ? &_bodies[static_cast<std::size_t>(a.body)] : nullptr;
        BodyEntry* bodyB = b.body >= 0 ? &_bodies[static_cast<std::size_t>(b.body)] : nullptr;
        if (bodyA != nullptr) {
            bodyA->touching = true;
        }
        if (bodyB != nullptr) {
            bodyB->touching = true;
        }
        // A sleeping body touched by a moving one wakes for the next step.
        auto moving = [this](BodyEntry* body) {
            if (body == nullptr) {
                return false;
            }
            if (body->body->isKinematic()) {
                return body->moved;
            }
            if (body->solverIndex < 0) {
                return false;
            }
            const SolverBody& state = _solverBodies[static_cast<std::size_t>(body->solverIndex)];
            // These velocities already include this step's gravity but not the solver's
            // correction. A resting body gains about 9.81 * 0.02 = 0.196 in a 0.02 s step, which
            // stays below the limit, so merely lying on a sleeper does not wake it.
            return glm::length(state.velocity) > kWakingSpeed ||
                   glm::length(state.angularVelocity) > kWakingSpeed;
        };
        if (bodyA != nullptr && bodyA->body->_sleeping && moving(bodyB)) {
            bodyA->touchedByMover = true;
        }
        if (bodyB != nullptr && bodyB->body->_sleeping && moving(bodyA)) {
            bodyB->touchedByMover = true;
        }
        int indexA = bodyA != nullptr ? bodyA->solverIndex : -1;
        int indexB = bodyB != nullptr ? bodyB->solverIndex : -1;
        // With no side in the solver, as for a body asleep on a static floor, there is nothing to
        // solve. The pair stays listed, so its events go on and its impulses are kept for waking
        // up.
        if (indexA < 0 && indexB < 0) {
            continue;
        }
        // Friction and bounciness are averaged: 0.2 against 0.6 gives 0.4.
        float friction = 0.5f * (a.collider->friction() + b.collider->friction());
        float restitution = 0.5f * (a.collider->bounciness() + b.collider->bounciness());
        const Pair& listed = collisions.back();
        for (int i = 0; i < manifold.count; ++i) {
            auto point = static_cast<std::size_t>(i);
            SolverContact contact;
            contact.bodyA = indexA;
            contact.bodyB = indexB;
            contact.contact = manifold.points[point];
            contact.friction = friction;
            contact.restitution = restitution;
            contact.normalImpulse = listed.normalImpulses[point];
            contact.tangentImpulse[0] = listed.tangentImpulses[point][0];
            contact.tangentImpulse[1] = listed.tangentImpulses[point][1];
            _solverContacts.push_back(contact);
            // Kept index for index with _solverContacts, so KeepImpulses can find the pair and
            // point of each solved contact.
            _contactOrigins.push_back({static_cast<int>(collisions.size()) - 1, i});
        }
    }
}

void PhysicsWorld::WarmStart(Pair& pair) const {
    // The binary search needs _collisionPairs in serial order. A pair that did not touch in the
    // last step is not found and starts with zero impulses.
    auto previous = std::lower_bound(_collisionPairs.begin(), _collisionPairs.end(), pair);
    if (previous == _collisionPairs.end() || !previous->SameAs(pair)) {
        return;
    }
    // A point takes over the impulses of the last step's nearest point, when that is close by.
    constexpr float kSamePointDistanceSquared = 0.02f * 0.02f;
    for (int i = 0; i < pair.manifold.count; ++i) {
        auto point = static_cast<std::size_t>(i);
        // Starts at the limit itself, so a point with no old one within 0.02 keeps zero impulses.
        // With old points 0.015 and 0.01 away, the second replaces the first.
        float nearest = kSamePointDistanceSquared;
        for (int j = 0; j < previous->manifold.count; ++j) {
            auto old = static_cast<std::size_t>(j);
            Vec3 offset = previous->manifold.points[old].point - pair.manifold.points[point].point;
            float distanceSquared = glm::dot(offset, offset);
            if (distanceSquared < nearest) {
                nearest = distanceSquared;
                pair.normalImpulses[point] = previous->normalImpulses[old];
                pair.tangentImpulses[point] = previous->tangentImpulses[old];
            }
        }
    }
}

// Pairs without solver contacts are not written, so they keep what WarmStart copied into them.
void PhysicsWorld::KeepImpulses(std::vector<Pair>& collisions) const {
    for (std::size_t i = 0; i < _solverContacts.size(); ++i) {
        const SolverContact& contact = _solverContacts[i];
        Pair& pair = collisions[static_cast<std::size_t>(_contactOrigins[i].pair)];
        auto point = static_cast<std::size_t>(_contactOrigins[i].point);
        pair.normalImpulses[point] = contact.normalImpulse;
        pair.tangentImpulses[point] = {contact.tangentImpulse[0], contact.tangentImpulse[1]};
    }
}

void PhysicsWorld::MoveBodies(float deltaTime) {
    for (BodyEntry& entry : _bodies) {
        // Kinematic bodies have a solver state too, but their scripts place them, so their
        // transforms are left alone.
        if (entry.body == nullptr || entry.solverIndex < 0 || entry.body->isKinematic()) {
            continue;
        }
        SolverBody& state = _solverBodies[static_cast<std::size_t>(entry.solverIndex)];
        IntegratePosition(state, deltaTime);
        Rigidbody& body = *entry.body;
        body._velocity = state.velocity;
        body._angularVelocity = state.angularVelocity;
        // The solver moves the centre of mass, so the transform's position is found by taking off
        // the offset in the new rotation. Collider shapes keep their old place until the next
        // sync.
        Vec3 position = state.centerOfMass - state.rotation * entry.centerOffset;
        body.transform()->SetPositionAndRotation(position, Engine::Quaternion(state.rotation));
    }
}

void PhysicsWorld::UpdateSleep(float deltaTime) {
    for (BodyEntry& entry : _bodies) {
        if (entry.body == nullptr) {
            continue;
        }
        Rigidbody& body = *entry.body;
        if (body.isKinematic()) {
            continue;
        }
        if (body._sleeping) {
            // The wake-up comes after the solver has run, so the body first takes part in the next
            // step.
            if (entry.touchedByMover) {
                body.WakeUp();
            }
        } else if (entry.solverIndex >= 0 && glm::length(body._velocity) < kSleepSpeed &&
                   glm::length(body._angularVelocity) < kSleepAngularSpeed) {
            body._stillTime += deltaTime;
            // Contact is required because a thrown body can be slow at its highest point and would
            // otherwise stop in mid-air. Still time keeps adding up without contact, so a body
            // that is already slow enough can sleep in the step it first touches.
            if (body._stillTime >= kTimeToSleep && entry.touching) {
                body.Sleep();
            }
        } else {
            body._stillTime = 0.0f;
        }
        // The flag counts once. Set between steps, as when a collider leaves, it lasts until this
        // point in the next step.
        entry.touchedByMover = false;
    }
}

} // namespace Physics
