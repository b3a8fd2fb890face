#pragma once

namespace Physics {

class Collider;
class Collision;

// Implemented by components that want the trigger events of the colliders on their object (and,
// for a rigid body's object, of the colliders attached to it). Each event names the other collider.
// Events reach every listener component of the object, enabled or not, in component order.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

// The same for solid contacts of a dynamic rigid body.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

} // namespace Physics
