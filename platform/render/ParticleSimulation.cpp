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

Emission EmissionOf(const Engine::ParticleSystem& system) {
    const Engine::ParticleEmission& authored = system.emission();
    Emission emission;
    emission.rate = std::max(authored.rateOverTime, 0.0f);
    for (const Engine::ParticleBurst& burst : authored.bursts) {
        emission.bursts.push_back({burst.time, std::max(burst.count, 0)});
    }
    emission.speed = authored.startSpeed;
    emission.cone = authored.shape == Engine::ParticleShape::Cone;
    emission.radius = std::max(authored.radius, 0.0f);
    emission.coneAngle = authored.angle;
    emission.gravity = authored.gravityModifier;
    emission.lifetime = std::max(system.startLifetime(), 0.0f);
    emission.startSize = system.startSize();
    emission.endSize = system.startSize() * authored.endSizeMultiplier;
    emission.startColor = system.startColor();
    const Engine::Color& end = authored.endColorMultiplier;
    emission.endColor = {emission.startColor.r * end.r, emission.startColor.g * end.g,
                         emission.startColor.b * end.b, emission.startColor.a * end.a};
    return emission;
}

void ParticleSimulation::Emit(SystemState& state, int count) {
    const Engine::ParticleSystem& system = *state.system;
    const Engine::Transform& transform = *system.transform();
    const Engine::Vector3 origin = transform.position();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        Engine::Vector3 direction;
        if (state.emission.cone) {
            const float angle = glm::radians(state.emission.coneAngle) * std::sqrt(unit(state.random));
            const float around = 2.0f * std::numbers::pi_v<float> * unit(state.random);
            const Engine::Vector3 local(std::sin(angle) * std::cos(around),
                                        std::sin(angle) * std::sin(around), std::cos(angle));
            direction = transform.TransformDirection(local);
        } else {
            const float z = 2.0f * unit(state.random) - 1.0f;
            const float around = 2.0f * std::numbers::pi_v<float> * unit(state.random);
            const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
            direction = Engine::Vector3(r * std::cos(around), r * std::sin(around), z);
        }
        Particle particle;
        particle.position = origin + direction * (state.emission.radius * unit(state.random));
        particle.velocity = direction * state.emission.speed;
        particle.lifetime = std::max(state.emission.lifetime, 1e-3f);
        state.particles.push_back(particle);
    }
}

void ParticleSimulation::Update(Engine::World& world) {
    for (auto& [id, state] : _systems) {
        state.seen = false;
    }
    for (Engine::ParticleSystem* system : world.FindObjectsOfType<Engine::ParticleSystem>()) {
        auto [it, made] = _systems.try_emplace(system->instanceId());
        SystemState& state = it->second;
        if (made) {
            state.system = Engine::Ref<Engine::ParticleSystem>(system);
            state.random.seed(static_cast<std::uint32_t>(system->instanceId()) * 2654435761u + 1u);
        }
        state.seen = true;
        state.emission = EmissionOf(*system);
        if (state.clears != system->clearCount()) {
            state.clears = system->clearCount();
            state.particles.clear();
        }
        if (!system->isActiveAndEnabled() || system->isStopped()) {
            state.particles.clear();
            state.emitCarry = 0.0f;
            state.lastTime = 0.0f;
            continue;
        }
        const float step =
            system->useUnscaledTime() ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
        // Age and move what is alive.
        const Engine::Vector3 gravity(0.0f, -9.81f * state.emission.gravity, 0.0f);
        for (Particle& particle : state.particles) {
            particle.age += step;
            particle.velocity += gravity * step;
            particle.position += particle.velocity * step;
        }
        std::erase_if(state.particles, [](const Particle& p) { return p.age >= p.lifetime; });
        // Emit: the rate over this frame, and the bursts whose time was passed.
        const float now = system->time();
        if (now < state.lastTime) {
            state.lastTime = 0.0f;
        }
        if (system->isEmitting()) {
            state.emitCarry += state.emission.rate * step;
            const int count = static_cast<int>(state.emitCarry);
            state.emitCarry -= static_cast<float>(count);
            int bursts = 0;
            for (const Emission::Burst& burst : state.emission.bursts) {
                const bool due = state.lastTime == 0.0f ? burst.time <= now
                                                        : burst.time > state.lastTime && burst.time <= now;
                if (due) {
                    bursts += burst.count;
                }
            }
            Emit(state, count + bursts);
        }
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
