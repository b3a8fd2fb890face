#include "platform/engine/core/Behaviour.h"

#include "platform/engine/core/World.h"
#include "platform/engine/routines/RoutineScheduler.h"

namespace Engine {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    return World::current().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    World::current().routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    World::current().routines().StopAllOf(*this);
}

} // namespace Engine
