#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Mesh.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Content {

class Random;

// Builds flat-shaded, vertex-coloured meshes in the engine's space: every triangle has its own three
// vertices with the face's normal and colour. Faces are given with a point they face away from
// (inside), and wound for the engine (clockwise seen from the front), so a shape never shows its back.
// A placement set beforehand moves, turns and scales what is added after it.
class MeshBuilder {
public:
    struct Face {
        Engine::Vector3 corners[3];
        Engine::Color colors[3];
    };

    void SetPlacement(const Engine::Matrix4x4& placement) { _placement = placement; }
    void ResetPlacement() { _placement = Engine::Matrix4x4(1.0f); }

    // A triangle facing away from inside; one of no area is left out.
    void Triangle(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& c,
                  const Engine::Vector3& inside, const Engine::Color& color);
    // The corners in order around the quad, as two triangles.
    void Quad(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& c,
              const Engine::Vector3& d, const Engine::Vector3& inside, const Engine::Color& color);
    // An axis-aligned box about its centre; the top face may take another colour.
    void Box(const Engine::Vector3& centre, const Engine::Vector3& size, const Engine::Color& color,
             const Engine::Color& top);
    // The surface of turning a profile of (radius, height) points, bottom to top, about the y axis in
    // `segments` steps; band i (between points i and i + 1) takes colors[i] (the last colour for bands
    // beyond the list). A profile ending off the axis is closed by a flat cap.
    void Lathe(const std::vector<Engine::Vector2>& profile, int segments,
               const std::vector<Engine::Color>& colors);
    // The surface through closed rings of equal point counts, first to last, each band i in colors[i]
    // (the last colour beyond the list); the end rings are closed by caps in the end bands' colours.
    void Loft(const std::vector<std::vector<Engine::Vector3>>& rings,
              const std::vector<Engine::Color>& colors);
    // A prism over a convex outline in the x-z plane from bottom to top.
    void Extrude(const std::vector<Engine::Vector2>& outline, float bottom, float top,
                 const Engine::Color& sides, const Engine::Color& topColor);
    // A sphere from an icosahedron split `subdivisions` times, each corner pushed out or in by up to
    // jitter of the radius (the faces stay joined).
    void Icosphere(const Engine::Vector3& centre, float radius, int subdivisions, float jitter,
                   Random& random, const Engine::Color& color);
    // Adds the mirror image, across the plane x = 0, of every face so far.
    void MirrorX();

    std::size_t faceCount() const { return _faces.size(); }
    // Sets each vertex's alpha of the faces from `first` on to weight(position): the sway weight.
    void WeightAlpha(std::size_t first, const std::function<float(const Engine::Vector3&)>& weight);
    const std::vector<Face>& faces() const { return _faces; }

    // The mesh of the faces: three vertices each with the face's normal, their colours, one sub-mesh.
    std::unique_ptr<Engine::Mesh> Build(const std::string& name) const;

private:
    void AddFace(const Engine::Vector3& a, const Engine::Vector3& b, const Engine::Vector3& c,
                 const Engine::Color& color);

    Engine::Matrix4x4 _placement{1.0f};
    std::vector<Face> _faces;
};

} // namespace Content
