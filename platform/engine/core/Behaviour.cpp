/*
 * Forwards routine calls to the scheduler of the behaviour's world, making that world current for
 * the length of each call.
 */
#include "platform/engine/core/Behaviour.h"

#include "platform/engine/core/World.h"
#include "platform/engine/routines/RoutineScheduler.h"

namespace Engine {

namespace {

// Routines run in the world of the behaviour's object.
World& WorldOf(const Behaviour& behaviour) {
    SceneObject* object = behaviour.sceneObject();
    // A behaviour not yet on an object falls back to the current world.
    return object != nullptr ? object->world() : World::current();
}

} // namespace

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    World& world = WorldOf(*this);
    // Must outlive the Start call, which already runs the routine up to its first wait.
    World::CurrentScope scope(world);
    return world.routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    World& world = WorldOf(*this);
    World::CurrentScope scope(world);
    world.routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    World& world = WorldOf(*this);
    World::CurrentScope scope(world);
    world.routines().StopAllOf(*this);
}

} // namespace Engine
