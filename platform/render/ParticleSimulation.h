#pragma once

#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"

namespace Engine {
class ParticleSystem;
class World;
} // namespace Engine

namespace Render {

// One live particle, in world space.
struct Particle {
    Engine::Vector3 position{0.0f};
    Engine::Vector3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
};

// How a system emits, as the simulation reads it from the system (its emission and start values).
struct Emission {
    // Particles per second while emitting.
    float rate = 10.0f;
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };
    std::vector<Burst> bursts;
    float speed = 1.0f;
    // Directions: every way from within a sphere of this radius (0: from the centre), else a cone
    // along the system's forward of this half angle in degrees.
    bool cone = false;
    float radius = 0.0f;
    float coneAngle = 25.0f;
    float gravity = 0.0f;
    float startSize = 1.0f;
    float endSize = 1.0f;
    Engine::Color startColor = Engine::Color::white();
    Engine::Color endColor = Engine::Color::white();
    float lifetime = 1.0f;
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
    static void Emit(SystemState& state, int count);

    std::unordered_map<int, SystemState> _systems;
};

// What the simulation reads from a system.
Emission EmissionOf(const Engine::ParticleSystem& system);

} // namespace Render
