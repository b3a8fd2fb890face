#pragma once

#include <vector>

#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/math/Color.h"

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

    static void DescribeFields(FieldTable<ParticleBurst>& table) {
        table.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
    }
};

// How a particle system emits while it plays: a rate and bursts; the particles' start speed, the
// shape they leave (every direction, or a cone along the object's forward of an angle; starting up
// to the radius out along their direction), the share of gravity pulling them, and what their size
// and colour become by the end of their life (times the start values).
struct ParticleEmission {
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    float startSpeed = 1.0f;
    ParticleShape shape = ParticleShape::Sphere;
    float radius = 0.0f;
    // The cone's half angle in degrees.
    float angle = 25.0f;
    float gravityModifier = 0.0f;
    float endSizeMultiplier = 1.0f;
    Color endColorMultiplier = Color::white();

    static void DescribeFields(FieldTable<ParticleEmission>& table) {
        table.Field("rateOverTime", &ParticleEmission::rateOverTime)
            .Field("bursts", &ParticleEmission::bursts)
            .Field("startSpeed", &ParticleEmission::startSpeed)
            .Field("shape", &ParticleEmission::shape)
            .Field("radius", &ParticleEmission::radius)
            .Field("angle", &ParticleEmission::angle)
            .Field("gravityModifier", &ParticleEmission::gravityModifier)
            .Field("endSizeMultiplier", &ParticleEmission::endSizeMultiplier)
            .Field("endColorMultiplier", &ParticleEmission::endColorMultiplier);
    }
};

} // namespace Engine
