#pragma once

#include "foundation/signals/ASignal.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactListeners.h"

#include <memory>

namespace Engine {
class SceneObject;
}

namespace OrvelCore::Tools::Physics {

// Turns the physics contact notifications of a scene object into signals carrying a contact record.
// Each Add...Signal call adds another listener component with its own signal.
class ContactSignals {
public:
    // One contact as seen from the listener's object.
    struct Contact {
        Engine::Ref<::Physics::Collider> self;                 // the collider on the listener's own object
        Engine::Ref<::Physics::Collider> other;                // the other object's collider
        std::shared_ptr<const ::Physics::Collision> collision; // solid contacts only, else null
    };

    class ContactSignal : public OrvelSignals::ASignal<Contact> {
    public:
        ContactSignal() = default;
    };

    // Base of the six listeners: remembers the last contact and dispatches it on its signal.
    class ContactListenerBase : public Engine::Behaviour {
    public:
        ContactSignal signal;

        const Contact& contact() const { return _contact; }
        // Stores other and collision as the last contact and dispatches a copy of it.
        void Dispatch(::Physics::Collider* other,
                      std::shared_ptr<const ::Physics::Collision> collision = nullptr);
        // Removes every subscriber of the signal and destroys this listener (not its object).
        void Destroy();

    protected:
        void Awake() override;

    private:
        Contact _contact;
    };

    class CollisionEnter : public ContactListenerBase, public ::Physics::ICollisionListener {
        void OnCollisionEnter(const ::Physics::Collision& collision) override;
    };
    class CollisionStay : public ContactListenerBase, public ::Physics::ICollisionListener {
        void OnCollisionStay(const ::Physics::Collision& collision) override;
    };
    class CollisionExit : public ContactListenerBase, public ::Physics::ICollisionListener {
        void OnCollisionExit(const ::Physics::Collision& collision) override;
    };
    class TriggerEnter : public ContactListenerBase, public ::Physics::ITriggerListener {
        void OnTriggerEnter(::Physics::Collider& other) override;
    };
    class TriggerStay : public ContactListenerBase, public ::Physics::ITriggerListener {
        void OnTriggerStay(::Physics::Collider& other) override;
    };
    class TriggerExit : public ContactListenerBase, public ::Physics::ITriggerListener {
        void OnTriggerExit(::Physics::Collider& other) override;
    };

    // Each adds a new listener of that kind to the object and returns its signal, which lives as
    // long as the listener.
    static ContactSignal& AddCollisionEnterSignal(Engine::SceneObject& object);
    static ContactSignal& AddCollisionStaySignal(Engine::SceneObject& object);
    static ContactSignal& AddCollisionExitSignal(Engine::SceneObject& object);
    static ContactSignal& AddTriggerEnterSignal(Engine::SceneObject& object);
    static ContactSignal& AddTriggerStaySignal(Engine::SceneObject& object);
    static ContactSignal& AddTriggerExitSignal(Engine::SceneObject& object);
};

} // namespace OrvelCore::Tools::Physics
