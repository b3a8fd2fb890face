#pragma once

#include "platform/engine/render/Mesh.h"

#include <memory>

namespace OrvelCore::Tools::MeshExtensions {

// A new mesh named "Clone" with the source's vertices and triangles. The engine's mesh holds a single
// triangle list, so the copy with sub-meshes and the one without are the same.
std::unique_ptr<Engine::Mesh> Clone(const Engine::Mesh& mesh, bool withSubMeshes = true);

} // namespace OrvelCore::Tools::MeshExtensions
