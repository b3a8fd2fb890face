/*
 * Builds a fan mesh by casting rays from the object's position across an aperture centred on its
 * forward direction. Awake makes a separate scene object for the filter and renderer, while the
 * mesh stays owned here and is lent to the filter as a raw pointer. Generate refills that same
 * mesh on each call, in world coordinates, and can report the colliders met on the way.
 */
#include "framework/ui/views/SightGenerator.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/Renderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include <algorithm>

namespace OrvelCore::Game::UI {

SightGenerator::SightGenerator() = default;
SightGenerator::~SightGenerator() = default;

void SightGenerator::Describe(Engine::ClassInfo<SightGenerator, Engine::Behaviour>& c) {
    c.Name("SightGenerator");
    c.Field("iterations", &SightGenerator::iterations)
        .Field("apertureAngle", &SightGenerator::apertureAngle)
        .Field("radius", &SightGenerator::radius)
        .Field("hitMask", &SightGenerator::hitMask)
        .Field("hollowMask", &SightGenerator::hollowMask)
        .Field("material", &SightGenerator::material);
}

void SightGenerator::Awake() {
    Engine::SceneObject* sight = Engine::SceneObject::Create("Sight");
    _mesh = std::make_unique<Engine::Mesh>();
    _meshFilter = sight->AddComponent<Engine::MeshFilter>();
    _meshFilter->SetSharedMesh(_mesh.get());
    _meshRenderer = sight->AddComponent<Engine::MeshRenderer>();
    Validate();
}

Engine::Mesh* SightGenerator::mesh() const {
    return _mesh.get();
}

void SightGenerator::Validate() {
    // Before Awake there is no renderer and nothing happens; Awake calls this once the renderer
    // exists. A later change of material needs another call.
    if (_meshRenderer != nullptr) {
        _meshRenderer->SetSharedMaterial(material.get());
    }
}

void SightGenerator::Generate(std::vector<Physics::Collider*>* gotInSight) {
    // Cleared ahead of the mesh check, so a call made before Awake still leaves the caller an
    // empty list.
    if (gotInSight != nullptr) {
        gotInSight->clear();
    }
    Engine::Mesh* target = _mesh.get();
    if (target == nullptr) {
        return;
    }
    const Engine::Transform& own = *transform();
    const Engine::Vector3 origin = own.position();
    std::vector<Engine::Vector3> vertices{origin};
    std::vector<int> triangles;
    const int steps = std::max(iterations, 0);
    for (int i = 0; i <= steps; ++i) {
        // With 45 degrees and 12 steps the rays lie 3.75 degrees apart, from -22.5 to +22.5, which
        // makes 13 rays. Zero steps would divide by zero, hence the separate case.
        const float angle =
            (steps > 0 ? apertureAngle / static_cast<float>(steps) * static_cast<float>(i) : 0.0f) -
            apertureAngle / 2.0f;
        const Engine::Vector3 direction = glm::angleAxis(glm::radians(angle), own.up()) * own.forward();
        float length = radius;
        Physics::RaycastHit hit;
        if (Physics::Raycast(origin, direction, hit, radius, hitMask)) {
            Physics::Collider* collider = hit.collider.get();
            // Neighbouring rays often meet the same collider; the search keeps it in the list
            // once, in order of first hit.
            if (gotInSight != nullptr && collider != nullptr &&
                std::find(gotInSight->begin(), gotInSight->end(), collider) == gotInSight->end()) {
                gotInSight->push_back(collider);
            }
            // Only a hit on a hollow layer shortens the ray: layer 3 is tested as bit 8. Other
            // hits are collected but leave the length at radius.
            if (collider != nullptr && ((1 << collider->sceneObject()->layer()) & hollowMask) != 0) {
                length = hit.distance;
            }
        }
        vertices.push_back(origin + direction * length);
        // Vertex 0 is the origin, so ray i sits at index i + 1. Each triangle joins the previous
        // ray to this one, and the first ray has no predecessor.
        if (i > 0) {
            triangles.insert(triangles.end(), {0, i, i + 1});
        }
    }
    std::vector<Engine::Vector2> uv;
    uv.reserve(vertices.size());
    for (const Engine::Vector3& vertex : vertices) {
        uv.emplace_back((vertex.x - origin.x) / radius, (vertex.z - origin.z) / radius);
    }
    target->SetVertices(std::move(vertices));
    target->SetTriangles(std::move(triangles));
    target->SetUV(std::move(uv));
}

} // namespace OrvelCore::Game::UI
