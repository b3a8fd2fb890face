#pragma once

#include <vector>

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/ParticleCurve.h"
#include "platform/engine/render/ParticleRange.h"

namespace Engine {

// Where new particles start and which way they fly.
enum class ParticleShape { Sphere = 0, Cone = 1 };

template <>
struct EnumNames<ParticleShape> {
    static constexpr std::pair<ParticleShape, std::string_view> values[] = {{ParticleShape::Sphere, "Sphere"},
                                                                            {ParticleShape::Cone, "Cone"}};
};

// A number of particles emitted at once, `time` seconds after the system starts playing.
struct ParticleBurst {
    float time = 0.0f;
    int count = 10;

    static void Describe(Engine::ClassInfo<ParticleBurst>& c) {
        c.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
    }
};

// How a particle system emits while it plays: a rate over time, a rate over the distance its object
// moves in the world, and bursts; the particles' start speed (at random between two values), the
// shape they leave (every direction, or a cone along the object's forward of an angle; starting up
// to the radius out along their direction), the share of gravity pulling them, the drag slowing
// them (the share of their speed lost per second), how fast they turn (degrees a second), and what
// their size and colour are multiplied by over their life ("sizeOverLifetime" and
// "colorOverLifetime"; a file's former "endSizeMultiplier" and "endColorMultiplier" read as their
// two keys).
struct ParticleEmission {
    float rateOverTime = 10.0f;
    float rateOverDistance = 0.0f;
    std::vector<ParticleBurst> bursts;
    ParticleRange startSpeed = 1.0f;
    ParticleShape shape = ParticleShape::Sphere;
    float radius = 0.0f;
    // The cone's half angle in degrees.
    float angle = 25.0f;
    float gravityModifier = 0.0f;
    float drag = 0.0f;
    float rotationSpeed = 0.0f;
    ParticleSizeCurve sizeOverLifetime;
    ParticleColorCurve colorOverLifetime;

    static void Describe(Engine::ClassInfo<ParticleEmission>& c) {
        c.Field("rateOverTime", &ParticleEmission::rateOverTime)
            .Field("rateOverDistance", &ParticleEmission::rateOverDistance)
            .Field("bursts", &ParticleEmission::bursts)
            .Field("startSpeed", &ParticleEmission::startSpeed)
            .Field("shape", &ParticleEmission::shape)
            .Field("radius", &ParticleEmission::radius)
            .Field("angle", &ParticleEmission::angle)
            .Field("gravityModifier", &ParticleEmission::gravityModifier)
            .Field("drag", &ParticleEmission::drag)
            .Field("rotationSpeed", &ParticleEmission::rotationSpeed)
            .Field("sizeOverLifetime", &ParticleEmission::sizeOverLifetime)
            .Alias("endSizeMultiplier")
            .Field("colorOverLifetime", &ParticleEmission::colorOverLifetime)
            .Alias("endColorMultiplier");
    }
};

} // namespace Engine
