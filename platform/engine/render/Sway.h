#pragma once

#include <string_view>

#include "platform/engine/math/Vector.h"

namespace Engine {

class MaterialProperties;

// The sway of a Lit material's vertices (leaves, grass), in world space on the game time: each
// vertex moves along "_SwayAxis" (a vector, made unit; +x when unset) by "_SwayAmplitude" units times
// its vertex colour's alpha (0 holds it still: a trunk, a root), as a sine of "_SwayFrequency" cycles
// a second whose phase comes from the drawn object's position, so that neighbours sway apart. The
// renderer draws with the same sum.
struct Sway {
    static constexpr std::string_view kAmplitude = "_SwayAmplitude";
    static constexpr std::string_view kFrequency = "_SwayFrequency";
    static constexpr std::string_view kAxis = "_SwayAxis";

    float amplitude = 0.0f;
    float frequency = 0.0f;
    Vector3 axis{1.0f, 0.0f, 0.0f};

    static Sway Of(const MaterialProperties& material);

    bool moves() const { return amplitude != 0.0f; }
    // How far a vertex of weight (its colour's alpha) of an object at origin has moved at the time.
    Vector3 OffsetAt(const Vector3& origin, float weight, float time) const;
};

} // namespace Engine
