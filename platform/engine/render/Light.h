#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/math/Color.h"

namespace Engine {

// Whether a light casts shadows, and how their edges look.
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

template <>
struct EnumNames<LightShadows> {
    static constexpr std::pair<LightShadows, std::string_view> values[] = {
        {LightShadows::None, "None"}, {LightShadows::Hard, "Hard"}, {LightShadows::Soft, "Soft"}};
};

// The scene's sun: a directional light shining along its object's forward direction with a colour
// and an intensity, casting shadows as its mode says. The renderer uses the first enabled one. Its
// shadow map covers a box `shadowBoxSize` units wide around where the drawn camera's view axis meets
// the ground plane (y = 0), with everything between that box and the light casting into it.
class Light : public Component {
public:
    Color color = Color::white();
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::None;
    // How dark shadows are, 0..1.
    float shadowStrength = 1.0f;
    float shadowBoxSize = 24.0f;

    static void Describe(Engine::ClassInfo<Light, Component>& c) {
        c.Name("Light");
        c.Field("color", &Light::color)
            .Field("intensity", &Light::intensity)
            .Field("shadows", &Light::shadows)
            .Field("shadowStrength", &Light::shadowStrength)
            .Field("shadowBoxSize", &Light::shadowBoxSize);
    }
};

} // namespace Engine
