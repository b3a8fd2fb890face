#pragma once

#include <vector>

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/math/Color.h"

namespace Engine {

class Renderer;

// An outline drawn around the renderers of its object and its children while it is enabled, in its
// colour.
class Outlinable : public Component {
public:
    Color outlineColor = Color::white();
    // Width of the outline in screen pixels.
    float outlineWidth = 2.0f;

    // The renderers outlined: those of the object and of its active children.
    std::vector<Renderer*> renderers() const;

    static void Describe(Engine::ClassInfo<Outlinable, Component>& c) {
        c.Name("Outlinable");
        c.Field("outlineColor", &Outlinable::outlineColor).Field("outlineWidth", &Outlinable::outlineWidth);
    }
};

} // namespace Engine
