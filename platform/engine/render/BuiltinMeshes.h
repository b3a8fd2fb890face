#pragma once

#include <memory>

#include "platform/engine/render/Mesh.h"

namespace Engine {

// The meshes made in code, loaded by path like files: "Builtin/Plane" (10 x 10 in x-z, facing up),
// "Builtin/Quad" (1 x 1 in x-y, facing -z), "Builtin/Box" (1 x 1 x 1), "Builtin/Sphere" (diameter 1),
// "Builtin/Cylinder" (diameter 1, height 2) and "Builtin/Capsule" (diameter 1, height 2), all about
// the origin, with normals and texture coordinates. Triangles wind clockwise seen from their front
// (the side the normal points to), so Cross(b - a, c - a) points out of the surface.
namespace BuiltinMeshes {

std::unique_ptr<Mesh> MakePlane();
std::unique_ptr<Mesh> MakeQuad();
std::unique_ptr<Mesh> MakeBox();
std::unique_ptr<Mesh> MakeSphere();
std::unique_ptr<Mesh> MakeCylinder();
std::unique_ptr<Mesh> MakeCapsule();

// Makes their paths loadable; calling it again does nothing.
void Register();

} // namespace BuiltinMeshes

} // namespace Engine
