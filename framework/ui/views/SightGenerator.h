#pragma once

#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
} // namespace Engine

namespace Physics {
class Collider;
} // namespace Physics

namespace OrvelCore::Game::UI {

// A fan-shaped "sight" mesh in front of the object: rays over the aperture, cut short by what they hit
// on the hollow layers, with the colliders they hit collected.
class SightGenerator : public Engine::Behaviour {
public:
    SightGenerator();
    ~SightGenerator() override;
    int iterations = 12;
    // Degrees.
    float apertureAngle = 45.0f;
    float radius = 5.0f;
    int hitMask = ~0;
    int hollowMask = 0;
    Engine::AssetRef<Engine::Material> material;

    // Rebuilds the mesh; the colliders hit go to gotInSight (cleared first) when given.
    void Generate(std::vector<Physics::Collider*>* gotInSight = nullptr);
    // The renderer draws with material.
    void Validate();
    Engine::Mesh* mesh() const;

    static void Describe(Engine::ClassInfo<SightGenerator, Engine::Behaviour>& c);

protected:
    // Makes the "Sight" object with its mesh and renderer.
    void Awake() override;

private:
    Engine::Ref<Engine::MeshFilter> _meshFilter;
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    std::unique_ptr<Engine::Mesh> _mesh;
};

} // namespace OrvelCore::Game::UI
