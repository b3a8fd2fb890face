/*
 * Gives physics tests a world with its physics and a readable record of contact events.
 * PhysicsScene builds named objects with colliders and advances the world in fixed steps; a
 * recorder attached through Listen appends a line to the fixture's log for each callback it gets.
 * Listen therefore has to come before the steps whose events are wanted, and TakeLog after them.
 */
#pragma once

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactListeners.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PhysicsTesting {

// Writes every contact event it hears as "<listener> <event> <other object>".
class EventRecorder : public Engine::Component,
                      public Physics::ITriggerListener,
                      public Physics::ICollisionListener {
public:
    // The recorder stores the pointer, not a copy, so several recorders can share one log and
    // their lines interleave in callback order.
    EventRecorder(std::vector<std::string>* log, std::string label)
        : _log(log)
        , _label(std::move(label)) {}

    void OnTriggerEnter(Physics::Collider& other) override { Write("trigger-enter", other.name()); }
    void OnTriggerStay(Physics::Collider& other) override { Write("trigger-stay", other.name()); }
    void OnTriggerExit(Physics::Collider& other) override { Write("trigger-exit", other.name()); }
    void OnCollisionEnter(const Physics::Collision& collision) override {
        lastContacts = collision.contactCount();
        // With no contacts there is no GetContact(0) to read, so the normal falls back to zero.
        // Stay and exit leave lastNormal as enter set it.
        lastNormal = collision.contactCount() > 0 ? collision.GetContact(0).normal : Engine::Vector3(0.0f);
        Write("collision-enter", collision.collider()->name());
    }
    void OnCollisionStay(const Physics::Collision& collision) override {
        lastContacts = collision.contactCount();
        Write("collision-stay", collision.collider()->name());
    }
    void OnCollisionExit(const Physics::Collision& collision) override {
        lastContacts = collision.contactCount();
        Write("collision-exit", collision.collider()->name());
    }

    // Stays -1 until a collision event arrives; trigger events do not touch it.
    int lastContacts = -1;
    Engine::Vector3 lastNormal{0.0f};

private:
    void Write(const char* event, const std::string& other) {
        _log->push_back(_label + " " + event + " " + other);
    }

    std::vector<std::string>* _log;
    std::string _label;
};

// An engine world with its physics, stepped by whole physics steps.
class PhysicsScene : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    Engine::SceneObject* Make(const std::string& name, const Engine::Vector3& position) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->transform()->SetPosition(position);
        return object;
    }
    template <typename ColliderType>
    ColliderType* MakeCollider(const std::string& name, const Engine::Vector3& position,
                               bool trigger = false) {
        // The object is positioned before the collider is added, so the collider registers in its
        // intended place without waiting for a sync.
        auto* collider = Make(name, position)->AddComponent<ColliderType>();
        collider->SetIsTrigger(trigger);
        return collider;
    }
    Physics::BoxCollider* MakeBox(const std::string& name, const Engine::Vector3& position,
                                  const Engine::Vector3& size, bool trigger = false) {
        auto* box = MakeCollider<Physics::BoxCollider>(name, position, trigger);
        box->SetSize(size);
        return box;
    }
    EventRecorder* Listen(Engine::SceneObject* object) {
        return object->AddComponent<EventRecorder>(&log, object->name());
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            world.Step(kStep);
        }
    }
    // The log since the last call.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> taken;
        // Swapping empties the log as it hands the lines over, so the next call returns just what
        // came later.
        taken.swap(log);
        return taken;
    }

    Engine::World world;
    // Members initialise in declaration order, so world has to stay above this line, which asks it
    // for its physics before a collider exists.
    Physics::PhysicsWorld& physics = world.Service<Physics::PhysicsWorld>();
    std::vector<std::string> log;
};

} // namespace PhysicsTesting
