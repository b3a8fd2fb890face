#pragma once

#include <string>

namespace Engine {
class Transform;
}

namespace Di {

// The root object of that name in the engine's active scene, made when there is none: the group
// object under which a pool keeps its items. nullptr for an empty name.
Engine::Transform* TransformGroup(const std::string& name);

} // namespace Di
