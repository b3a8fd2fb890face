#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/render/Mesh.h"

#include <memory>

namespace OrvelCore::Tools::MeshExtensions {

// A new mesh named "Clone" with the source's vertices, normals, first texture coordinates, colours and
// tangents; with sub-meshes, the same sub-meshes with their triangles, otherwise the whole triangle
// list as one.
std::unique_ptr<Engine::Mesh> Clone(const Engine::Mesh& mesh, bool withSubMeshes = true);

// Gives every vertex the colour.
void SetVertexColor(Engine::Mesh& mesh, Engine::Color color);

} // namespace OrvelCore::Tools::MeshExtensions
