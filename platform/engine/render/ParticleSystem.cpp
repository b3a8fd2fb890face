/*
 * Runs the play state of particle systems: two flags, a clock and a countdown. Play raises both
 * flags; Stop, or the end of the duration, lowers only the emitting one and starts the countdown
 * for the particles still alive. Update moves the clock and calls Finish when the countdown runs
 * out, and Finish lowers both flags and runs the stop action. Calls that include children go
 * through one shared collect-and-visit helper.
 */
#include "platform/engine/render/ParticleSystem.h"

#include <algorithm>

#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"

namespace Engine {

void ParticleSystem::Describe(Engine::ClassInfo<ParticleSystem, Behaviour>& c) {
    c.Name("ParticleSystem");
    c.Field("_duration", &ParticleSystem::_duration)
        .Field("_loop", &ParticleSystem::_loop)
        .Field("_startLifetime", &ParticleSystem::_startLifetime)
        .Field("_playOnAwake", &ParticleSystem::_playOnAwake)
        .Field("_stopAction", &ParticleSystem::_stopAction)
        .Field("_useUnscaledTime", &ParticleSystem::_useUnscaledTime)
        .Field("_startColor", &ParticleSystem::_startColor)
        .Field("_startSize", &ParticleSystem::_startSize)
        .Field("_startRotation", &ParticleSystem::_startRotation)
        .Field("_simulationSpace", &ParticleSystem::_simulationSpace)
        .Field("_emission", &ParticleSystem::_emission);
}

namespace {

// Collects into the part of `room` past what callers further up hold, then visits what was collected
// by index: a visit may call in again, which moves the list.
template <typename T, typename Collect, typename Visit>
void ForEachCollected(std::vector<T*>& room, Collect collect, Visit visit) {
    // Relies on collect appending. If a caller further up holds entries 0 to 2, this call works
    // from 3 on and cuts the list back to 3 when it ends.
    const std::size_t start = room.size();
    // A destructor does the trimming so that it also happens when a visit throws. Shrinking keeps
    // the vector's capacity, so later calls can reuse it.
    struct Trim {
        std::vector<T*>& room;
        std::size_t start;
        ~Trim() { room.resize(start); }
    } trim{room, start};
    collect(room);
    const std::size_t end = room.size();
    for (std::size_t i = start; i < end; ++i) {
        visit(*room[i]);
    }
}

} // namespace

template <typename Action>
void ParticleSystem::ForSystems(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    ForEachCollected(
        _systems,
        [this](std::vector<ParticleSystem*>& out) {
            sceneObject()->GetComponentsInChildren<ParticleSystem>(true, out);
        },
        action);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForSystems(withChildren, [stopBehavior](ParticleSystem& system) { system.StopSelf(stopBehavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& system) {
        ++system._clearCount;
        // A system that was only waiting for its last particles has nothing left to wait for, so
        // it finishes now and its stop action runs.
        if (system._playing && !system._emitting) {
            system.Finish();
        }
    });
}

void ParticleSystem::PlaySelf() {
    // A system that is still emitting keeps its clock. One that is fading out starts emitting
    // again from time 0, and its old countdown no longer counts.
    if (_playing && _emitting) {
        return;
    }
    _playing = true;
    _emitting = true;
    _time = 0.0f;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior stopBehavior) {
    if (!_playing) {
        return;
    }
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
        Finish();
        return;
    }
    // A second Stop during the fade does not start the countdown again.
    if (_emitting) {
        _emitting = false;
        // The ends of the range may come in either order, so the larger one is the longest a
        // particle can live.
        _fadeLeft = std::max(_startLifetime.min, _startLifetime.max);
    }
}

void ParticleSystem::OnEnable() {
    if (_playOnAwake) {
        PlaySelf();
    }
}

void ParticleSystem::OnDisable() {
    _playing = false;
    _emitting = false;
    _time = 0.0f;
}

void ParticleSystem::Update() {
    if (!_playing) {
        return;
    }
    const float step = _useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    _time += step;
    if (_emitting) {
        if (_loop || _time < _duration) {
            return;
        }
        _emitting = false;
        // Takes off the time by which this frame overshot the duration. With a duration of 5,
        // lifetimes up to 2 and the clock at 5.1, 1.9 seconds are left.
        _fadeLeft = std::max(_startLifetime.min, _startLifetime.max) - (_time - _duration);
    } else {
        _fadeLeft -= step;
    }
    // Also reached in the frame that ends emission, so a system whose lifetime is 0 finishes at
    // once.
    if (_fadeLeft <= 0.0f) {
        Finish();
    }
}

void ParticleSystem::Finish() {
    // The flags go down before the action runs, so a listener that calls Play from its callback
    // starts the system again and that state stays.
    _playing = false;
    _emitting = false;
    switch (_stopAction) {
    case ParticleSystemStopAction::None:
        break;
    case ParticleSystemStopAction::Disable:
        sceneObject()->SetActive(false);
        break;
    case ParticleSystemStopAction::Destroy:
        World::current().Destroy(sceneObject());
        break;
    case ParticleSystemStopAction::Callback:
        ForEachCollected(
            _stopListeners,
            [this](std::vector<IParticleSystemStoppedListener*>& out) {
                sceneObject()->GetComponents<IParticleSystemStoppedListener>(out);
            },
            [](IParticleSystemStoppedListener& listener) { listener.OnParticleSystemStopped(); });
        break;
    }
}

} // namespace Engine
