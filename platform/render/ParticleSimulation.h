#pragma once

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/render/ParticleCurve.h"
#include "platform/engine/render/ParticleRange.h"

namespace Engine {
class ParticleSystem;
class World;
} // namespace Engine

namespace Render {

// One live particle, in world space, or in its system's frame when the system simulates locally.
struct Particle {
    Engine::Vector3 position{0.0f};
    Engine::Vector3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    // Its start size, and its turn about the view axis in radians.
    float size = 1.0f;
    float rotation = 0.0f;
};

// How a system emits, as the simulation reads it from the system (its emission and start values).
struct Emission {
    // Particles per second while emitting, and per unit the system moves in the world.
    float rate = 10.0f;
    float ratePerUnit = 0.0f;
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };
    std::vector<Burst> bursts;
    Engine::ParticleRange speed = 1.0f;
    // Directions: every way from within a sphere of this radius (0: from the centre), else a cone
    // along the system's forward of this half angle in degrees.
    bool cone = false;
    float radius = 0.0f;
    float coneAngle = 25.0f;
    float gravity = 0.0f;
    float drag = 0.0f;
    // Radians a second.
    float rotationSpeed = 0.0f;
    Engine::ParticleRange startSize = 1.0f;
    // Radians.
    Engine::ParticleRange startRotation = 0.0f;
    Engine::Color startColor = Engine::Color::white();
    Engine::ParticleRange lifetime = 1.0f;
    Engine::ParticleSizeCurve sizeOverLifetime;
    Engine::ParticleColorCurve colorOverLifetime;
    // Particles kept in the system's frame.
    bool local = false;

    // A particle's size and colour at life share t.
    float SizeAt(const Particle& particle, float t) const {
        return particle.size * sizeOverLifetime.Evaluate(t, 1.0f);
    }
    Engine::Color ColorAt(float t) const;
};

// The particles of the world's systems, moved on once per drawn frame. Each system has its own
// generator (seeded from the system, so a run draws the same), never the engine's shared one: runs
// that do not draw simulate no particles, and the game's randomness never depends on drawing.
class ParticleSimulation {
public:
    struct SystemState {
        Engine::Ref<Engine::ParticleSystem> system;
        std::mt19937 random;
        std::vector<Particle> particles;
        Emission emission;
        float emitCarry = 0.0f;
        float distanceCarry = 0.0f;
        // The system's world position at the last update (none before the first while emitting).
        Engine::Vector3 lastPosition{0.0f};
        bool placed = false;
        // The system's play time at the last update, to see bursts pass and restarts.
        float lastTime = 0.0f;
        bool seen = false;
        // The system's clear count when its particles were last kept.
        std::uint32_t clears = 0;
    };

    // Emits, ages and moves the particles of every active system of the world; forgets systems
    // that are gone.
    void Update(Engine::World& world);
    const std::unordered_map<int, SystemState>& systems() const { return _systems; }
    std::size_t particleCount() const;

private:
    // Emits count particles; those emitted for distance start along the way the system moved
    // (from, in the world) rather than where it is.
    static void Emit(SystemState& state, int count, const Engine::Vector3* from = nullptr);

    std::unordered_map<int, SystemState> _systems;
};

// What the simulation reads from a system.
Emission EmissionOf(const Engine::ParticleSystem& system);

} // namespace Render
