/*
 * Bridges physics callbacks to signals: each listener kind overrides one callback and hands it to
 * the shared Dispatch, which records the contact and sends it to the subscribers. Awake has to run
 * before the first contact, since it alone fills in the contact's own collider.
 */
#include "foundation/contacts/ContactSignals.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

namespace OrvelCore::Tools::Physics {

namespace {

// The callback only lends its Collision by reference; the shared copy lets the stored contact and
// the subscribers keep it after the callback returns.
std::shared_ptr<const ::Physics::Collision> CopyOf(const ::Physics::Collision& collision) {
    return std::make_shared<const ::Physics::Collision>(collision);
}

template <typename Listener>
ContactSignals::ContactSignal& AddListener(Engine::SceneObject& object) {
    return object.AddComponent<Listener>()->signal;
}

} // namespace

void ContactSignals::ContactListenerBase::Awake() {
    // Looked up once, so a collider added to the object afterwards is not picked up.
    _contact.self = GetComponent<::Physics::Collider>();
}

void ContactSignals::ContactListenerBase::Dispatch(::Physics::Collider* other,
                                                   std::shared_ptr<const ::Physics::Collision> collision) {
    _contact.other = other;
    _contact.collision = std::move(collision);
    // A subscriber that causes another Dispatch on this listener overwrites _contact, but not the
    // record still being delivered here.
    Contact copy = _contact;
    signal.Dispatch(copy);
}

void ContactSignals::ContactListenerBase::Destroy() {
    // Engine::Destroy may remove the component only at the end of the frame; clearing first keeps
    // contacts until then from reaching the old subscribers.
    signal.OffAll();
    Engine::Destroy(this);
}

void ContactSignals::CollisionEnter::OnCollisionEnter(const ::Physics::Collision& collision) {
    Dispatch(collision.collider(), CopyOf(collision));
}
void ContactSignals::CollisionStay::OnCollisionStay(const ::Physics::Collision& collision) {
    Dispatch(collision.collider(), CopyOf(collision));
}
void ContactSignals::CollisionExit::OnCollisionExit(const ::Physics::Collision& collision) {
    Dispatch(collision.collider(), CopyOf(collision));
}
void ContactSignals::TriggerEnter::OnTriggerEnter(::Physics::Collider& other) {
    // Collision stays at its null default, since a trigger callback brings only the collider.
    Dispatch(&other);
}
void ContactSignals::TriggerStay::OnTriggerStay(::Physics::Collider& other) {
    Dispatch(&other);
}
void ContactSignals::TriggerExit::OnTriggerExit(::Physics::Collider& other) {
    Dispatch(&other);
}

// The listener type alone picks the event, so a caller that also needs the exit adds that signal
// separately.
ContactSignals::ContactSignal& ContactSignals::AddCollisionEnterSignal(Engine::SceneObject& object) {
    return AddListener<CollisionEnter>(object);
}
ContactSignals::ContactSignal& ContactSignals::AddCollisionStaySignal(Engine::SceneObject& object) {
    return AddListener<CollisionStay>(object);
}
ContactSignals::ContactSignal& ContactSignals::AddCollisionExitSignal(Engine::SceneObject& object) {
    return AddListener<CollisionExit>(object);
}
ContactSignals::ContactSignal& ContactSignals::AddTriggerEnterSignal(Engine::SceneObject& object) {
    return AddListener<TriggerEnter>(object);
}
ContactSignals::ContactSignal& ContactSignals::AddTriggerStaySignal(Engine::SceneObject& object) {
    return AddListener<TriggerStay>(object);
}
ContactSignals::ContactSignal& ContactSignals::AddTriggerExitSignal(Engine::SceneObject& object) {
    return AddListener<TriggerExit>(object);
}

} // namespace OrvelCore::Tools::Physics
