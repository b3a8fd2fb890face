#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"

namespace Engine {

// A post-processing volume: the scene's colour grading and bloom apply while it is enabled. Only the
// switch is kept; the renderer draws no post-processing effects.
class PostProcessVolume : public Component {
public:
    static void Describe(Engine::ClassInfo<PostProcessVolume, Component>& c) { c.Name("PostProcessVolume"); }
};

} // namespace Engine
