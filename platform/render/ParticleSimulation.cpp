/*
 * Moves the particles of a world's systems on by one step for each Update call and emits new ones.
 * Update reads each system's settings afresh through EmissionOf, ages and moves the particles it
 * holds, drops the expired ones, then has Emit append new ones. State is kept by the system's
 * instance id, with its own random generator and the fractions of a particle still owed. The
 * renderer reads that state after Update and turns ages into sizes and colours.
 */
#include "platform/render/ParticleSimulation.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/ParticleSystem.h"

namespace Render {

namespace {

Engine::ParticleRange Radians(const Engine::ParticleRange& degrees) {
    return {glm::radians(degrees.min), glm::radians(degrees.max)};
}

} // namespace

Engine::Color Emission::ColorAt(float t) const {
    const Engine::Color c = colorOverLifetime.Evaluate(t, Engine::Color::white());
    return {startColor.r * c.r, startColor.g * c.g, startColor.b * c.b, startColor.a * c.a};
}

Emission EmissionOf(const Engine::ParticleSystem& system) {
    const Engine::ParticleEmission& authored = system.emission();
    Emission emission;
    // Held at zero or above, so the carried fractions in Update only grow between emissions and
    // never turn into a negative count.
    emission.rate = std::max(authored.rateOverTime, 0.0f);
    emission.ratePerUnit = std::max(authored.rateOverDistance, 0.0f);
    for (const Engine::ParticleBurst& burst : authored.bursts) {
        // Update adds up the bursts that are due, so a negative count here would take particles
        // away from the others.
        emission.bursts.push_back({burst.time, std::max(burst.count, 0)});
    }
    emission.speed = authored.startSpeed;
    emission.cone = authored.shape == Engine::ParticleShape::Cone;
    emission.radius = std::max(authored.radius, 0.0f);
    emission.coneAngle = authored.angle;
    emission.gravity = authored.gravityModifier;
    emission.drag = std::max(authored.drag, 0.0f);
    emission.rotationSpeed = glm::radians(authored.rotationSpeed);
    emission.lifetime = system.startLifetime();
    emission.startSize = system.startSize();
    emission.startRotation = Radians(system.startRotation());
    emission.startColor = system.startColor();
    emission.sizeOverLifetime = authored.sizeOverLifetime;
    emission.colorOverLifetime = authored.colorOverLifetime;
    emission.local = system.simulationSpace() == Engine::ParticleSystemSimulationSpace::Local;
    return emission;
}

// Appends count particles, each from its own random draws; a count of zero leaves both the list
// and the generator as they were. Changing the number or order of the draws changes what every
// later particle of the system looks like.
void ParticleSimulation::Emit(SystemState& state, int count, const Engine::Vector3* from) {
    const Engine::ParticleSystem& system = *state.system;
    const Engine::Transform& transform = *system.transform();
    const Emission& emission = state.emission;
    const Engine::Vector3 here = transform.position();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        Engine::Vector3 local;
        if (emission.cone) {
            // The square root spreads directions evenly over the cone's opening instead of
            // crowding its axis. With a half angle of 25 degrees, a draw of 0.25 gives 12.5
            // degrees: a quarter of the particles fall within half the angle.
            const float angle = glm::radians(emission.coneAngle) * std::sqrt(unit(state.random));
            const float around = 2.0f * std::numbers::pi_v<float> * unit(state.random);
            local = Engine::Vector3(std::sin(angle) * std::cos(around), std::sin(angle) * std::sin(around),
                                    std::cos(angle));
        } else {
            // A height drawn evenly along the axis gives directions spread evenly over the sphere.
            // The clamp below keeps rounding from putting a negative number under the root.
            const float z = 2.0f * unit(state.random) - 1.0f;
            const float around = 2.0f * std::numbers::pi_v<float> * unit(state.random);
            const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            local = Engine::Vector3(r * std::cos(around), r * std::sin(around), z);
        }
        // A cone follows the system's forward: turned into the world for particles kept there. (A
        // sphere's directions are alike in any frame.)
        const Engine::Vector3 direction =
            emission.cone && !emission.local ? transform.TransformDirection(local) : local;
        Engine::Vector3 origin(0.0f);
        if (from != nullptr) {
            const Engine::Vector3 along =
                glm::mix(*from, here, static_cast<float>(i + 1) / static_cast<float>(count));
            // The share runs from 1/count to 1: four particles start at 0.25, 0.5, 0.75 and 1 of
            // the way, so none repeats the point where the previous update ended.
            origin = emission.local ? transform.InverseTransformPoint(along) : along;
        } else if (!emission.local) {
            origin = here;
        }
        Particle particle;
        particle.position = origin + direction * (emission.radius * unit(state.random));
        particle.velocity = direction * emission.speed.At(unit(state.random));
        // The floor keeps the lifetime above zero, because the renderer divides the age by it.
        particle.lifetime = std::max(emission.lifetime.At(unit(state.random)), 1e-3f);
        particle.size = emission.startSize.At(unit(state.random));
        particle.rotation = emission.startRotation.At(unit(state.random));
        state.particles.push_back(particle);
    }
}

void ParticleSimulation::Update(Engine::World& world) {
    // Each state is marked unseen, then marked again when its system is found; what stays unmarked
    // is erased at the end.
    for (auto& [id, state] : _systems) {
        state.seen = false;
    }
    for (Engine::ParticleSystem* system : world.FindObjectsOfType<Engine::ParticleSystem>()) {
        auto [it, made] = _systems.try_emplace(system->instanceId());
        SystemState& state = it->second;
        if (made) {
            state.system = Engine::Ref<Engine::ParticleSystem>(system);
            // Unsigned arithmetic wraps, and the odd multiplier gives different ids different
            // seeds.
            state.random.seed(static_cast<std::uint32_t>(system->instanceId()) * 2654435761u + 1u);
        }
        state.seen = true;
        state.emission = EmissionOf(*system);
        if (state.clears != system->clearCount()) {
            state.clears = system->clearCount();
            state.particles.clear();
        }
        // The particles and carried amounts go, but the state stays with its generator. Clearing
        // placed keeps a system that is switched on elsewhere from laying a trail from its old
        // position.
        if (!system->isActiveAndEnabled() || system->isStopped()) {
            state.particles.clear();
            state.emitCarry = 0.0f;
            state.distanceCarry = 0.0f;
            state.placed = false;
            state.lastTime = 0.0f;
            continue;
        }
        const Emission& emission = state.emission;
        const Engine::Transform& transform = *system->transform();
        const float step =
            system->useUnscaledTime() ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
        // Age and move what is alive.
        Engine::Vector3 gravity(0.0f, -9.81f * emission.gravity, 0.0f);
        // Local particles keep their velocities in the system's frame, so the world's downward
        // pull has to be turned into it.
        if (emission.local) {
            gravity = transform.InverseTransformDirection(gravity);
        }
        // Exponential decay makes the loss independent of the frame rate: with drag 1, two steps
        // of 0.5 keep 0.607 twice, the same 0.368 as one step of 1.
        const float kept = emission.drag > 0.0f ? std::exp(-emission.drag * step) : 1.0f;
        for (Particle& particle : state.particles) {
            particle.age += step;
            particle.velocity = (particle.velocity + gravity * step) * kept;
            particle.position += particle.velocity * step;
            particle.rotation += emission.rotationSpeed * step;
        }
        // Done before emitting, so new particles start at age zero and are first moved on the next
        // update.
        std::erase_if(state.particles, [](const Particle& p) { return p.age >= p.lifetime; });
        // Emit: the rate over this frame, over the way moved, and the bursts whose time was passed.
        const float now = system->time();
        // Play time that went backwards means a restart, and zero makes the early bursts due
        // again.
        if (now < state.lastTime) {
            state.lastTime = 0.0f;
        }
        const Engine::Vector3 position = transform.position();
        if (system->isEmitting()) {
            // At 10 a second and 60 frames a second, each frame adds about 0.17, so one particle
            // leaves about every sixth frame.
            state.emitCarry += emission.rate * step;
            const int count = static_cast<int>(state.emitCarry);
            state.emitCarry -= static_cast<float>(count);
            int bursts = 0;
            for (const Emission::Burst& burst : emission.bursts) {
                // From zero the start is included, or a burst at time 0 would be missed. Later the
                // range leaves out its lower end, so a burst at exactly the last time does not
                // fire twice.
                const bool due = state.lastTime == 0.0f ? burst.time <= now
                                                        : burst.time > state.lastTime && burst.time <= now;
                if (due) {
                    bursts += burst.count;
                }
            }
            Emit(state, count + bursts);
            if (state.placed && emission.ratePerUnit > 0.0f) {
                // With 2 per unit and a move of 0.75, 1.5 is owed: one is emitted and 0.5 is
                // carried.
                state.distanceCarry += emission.ratePerUnit * glm::length(position - state.lastPosition);
                const int trail = static_cast<int>(state.distanceCarry);
                state.distanceCarry -= static_cast<float>(trail);
                Emit(state, trail, &state.lastPosition);
            }
        }
        // Recorded even while not emitting, so distance covered in a pause is not filled in
        // afterwards.
        state.lastPosition = position;
        state.placed = true;
        state.lastTime = now;
    }
    std::erase_if(_systems, [](const auto& entry) {
        return !entry.second.seen || entry.second.system.get() == nullptr;
    });
}

std::size_t ParticleSimulation::particleCount() const {
    std::size_t count = 0;
    for (const auto& [id, state] : _systems) {
        count += state.particles.size();
    }
    return count;
}

} // namespace Render
