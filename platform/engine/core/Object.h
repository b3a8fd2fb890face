#pragma once

#include <memory>

namespace Engine {

// The shared record of whether an engine object still exists; handles (Ref) keep it after the object
// itself is gone, so they can tell that their target was destroyed.
struct ObjectLife {
    bool alive = true;
};

// Base of everything the engine destroys: scene objects and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False once the engine has destroyed the object (its memory may already be gone for raw pointers;
    // ask a Ref instead).
    bool alive() const { return _life->alive; }
    // A number unique among the objects of this run.
    int instanceId() const { return _instanceId; }
    const std::shared_ptr<const ObjectLife>& life() const { return _lifeView; }

protected:
    void MarkDestroyed() { _life->alive = false; }

private:
    std::shared_ptr<ObjectLife> _life;
    std::shared_ptr<const ObjectLife> _lifeView;
    int _instanceId;
};

} // namespace Engine
