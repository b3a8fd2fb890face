#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/ParticleEmission.h"
#include "platform/engine/render/ParticleRange.h"

namespace Engine {

// What a particle system does once it has stopped and its last particles are gone.
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };

template <>
struct EnumNames<ParticleSystemStopAction> {
    static constexpr std::pair<ParticleSystemStopAction, std::string_view> values[] = {
        {ParticleSystemStopAction::None, "None"},
        {ParticleSystemStopAction::Disable, "Disable"},
        {ParticleSystemStopAction::Destroy, "Destroy"},
        {ParticleSystemStopAction::Callback, "Callback"},
    };
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

// Where particles live once emitted: in the world, left behind as the system moves (World), or in
// the system's own frame, carried with it (Local).
enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };

template <>
struct EnumNames<ParticleSystemSimulationSpace> {
    static constexpr std::pair<ParticleSystemSimulationSpace, std::string_view> values[] = {
        {ParticleSystemSimulationSpace::Local, "Local"}, {ParticleSystemSimulationSpace::World, "World"}};
};

// Implemented by components that want to hear, through a Callback stop action, that the particle
// system on their object has stopped.
class IParticleSystemStoppedListener {
public:
    virtual ~IParticleSystemStoppedListener() = default;
    virtual void OnParticleSystemStopped() = 0;
};

// A particle effect as data and timing (drawing comes with the renderer layer). Playing, it emits for
// `duration` seconds (endlessly when looping); its particles live `startLifetime` seconds more (each
// at random between its two values; so are its start size and rotation, in degrees). It
// has stopped when it no longer emits and the last particle is gone; its stop action then runs.
// It plays by itself whenever its object becomes active when `playOnAwake`; deactivating the object
// clears it without a stop action.
class ParticleSystem : public Behaviour {
public:
    // Play and Stop act on the particle systems of the children too unless withChildren is false.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes the particles alive now; a system that is still emitting goes on emitting.
    void Clear(bool withChildren = true);
    // How many times its particles have been cleared; whoever keeps its particles drops them when
    // this changes.
    std::uint32_t clearCount() const { return _clearCount; }

    // From Play until it stops (also while the last particles die after Stop).
    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _playing && _emitting; }
    bool isStopped() const { return !_playing; }
    // Seconds since Play.
    float time() const { return _time; }

    float duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    bool loop() const { return _loop; }
    void SetLoop(bool value) { _loop = value; }
    const ParticleRange& startLifetime() const { return _startLifetime; }
    void SetStartLifetime(const ParticleRange& seconds) { _startLifetime = seconds; }
    bool playOnAwake() const { return _playOnAwake; }
    ParticleSystemStopAction stopAction() const { return _stopAction; }
    void SetStopAction(ParticleSystemStopAction action) { _stopAction = action; }
    bool useUnscaledTime() const { return _useUnscaledTime; }
    void SetUseUnscaledTime(bool value) { _useUnscaledTime = value; }
    const Color& startColor() const { return _startColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    const ParticleRange& startSize() const { return _startSize; }
    void SetStartSize(const ParticleRange& size) { _startSize = size; }
    const ParticleRange& startRotation() const { return _startRotation; }
    void SetStartRotation(const ParticleRange& degrees) { _startRotation = degrees; }
    ParticleSystemSimulationSpace simulationSpace() const { return _simulationSpace; }
    void SetSimulationSpace(ParticleSystemSimulationSpace space) { _simulationSpace = space; }
    // How it emits (the renderer's simulation reads it; headless runs make no particles).
    const ParticleEmission& emission() const { return _emission; }
    ParticleEmission& emission() { return _emission; }

    static void Describe(Engine::ClassInfo<ParticleSystem, Behaviour>& c);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    template <typename Action>
    void ForSystems(bool withChildren, Action action);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior stopBehavior);
    void Finish();

    float _duration = 5.0f;
    bool _loop = false;
    ParticleRange _startLifetime = 0.0f;
    bool _playOnAwake = true;
    ParticleSystemStopAction _stopAction = ParticleSystemStopAction::None;
    bool _useUnscaledTime = false;
    Color _startColor = Color::white();
    ParticleRange _startSize = 1.0f;
    ParticleRange _startRotation = 0.0f;
    ParticleSystemSimulationSpace _simulationSpace = ParticleSystemSimulationSpace::World;
    ParticleEmission _emission;

    bool _playing = false;
    bool _emitting = false;
    float _time = 0.0f;
    std::uint32_t _clearCount = 0;
    // Scaled or unscaled seconds left for the particles once emission ended.
    float _fadeLeft = 0.0f;
    // The systems and stop listeners being acted on, kept between calls so that a pooled effect's
    // warm play and stop make no list (a nested call uses the room past its caller's).
    std::vector<ParticleSystem*> _systems;
    std::vector<IParticleSystemStoppedListener*> _stopListeners;
};

} // namespace Engine
