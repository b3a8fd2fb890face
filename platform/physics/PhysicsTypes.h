#pragma once

namespace Physics {

// Registers the physics components ("SphereCollider", "BoxCollider", "CapsuleCollider",
// "Rigidbody") by name, so authored files can use them and instantiated copies keep them. Calling it
// again does nothing; every physics world calls it when it starts.
void RegisterPhysicsTypes();

} // namespace Physics
