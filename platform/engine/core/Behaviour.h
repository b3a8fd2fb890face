#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/routines/Routine.h"

namespace Engine {

// A scripted component: the creation / enable / disable / destroy hooks of Component plus
//   Start       - once, before the first FixedUpdate or Update after the component is first enabled;
//   FixedUpdate - every physics step (Time::deltaTime() is the fixed step there);
//   Update      - every frame;
//   LateUpdate  - every frame after all Updates, routines and frame hooks;
//   OnApplicationQuit - when the world shuts down, before the destroy hooks.
// Per-frame hooks run only while the behaviour is enabled on an active object, in the order the
// behaviours were enabled. Resumable routines run on a behaviour (see Routine.h).
class Behaviour : public Component {
public:
    bool started() const { return _started; }

    // Starts a routine hosted by this behaviour and runs it up to its first wait. The object must be
    // active in the hierarchy (otherwise the routine is dropped with an error). Disabling the
    // behaviour does not stop its routines; deactivating or destroying its object does.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;

    bool _started = false;
    bool _startPending = false;
    std::ptrdiff_t _updateSlot = -1;
};

} // namespace Engine
