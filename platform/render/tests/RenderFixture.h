#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/Renderer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/test_support/OffscreenView.h"
#include "platform/window/GameWindow.h"

namespace RenderTests {

using Pixel = std::array<int, 4>;

// An off-screen context of a small size, a world with one camera at the origin looking along +z
// (clearing to black), and the renderer. Meshes and materials made here live as long as it does.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    // A square of side `size` facing the camera (normal -z), centred on its object.
    Engine::Mesh& Quad(float size = 1.0f) {
        auto mesh = std::make_unique<Engine::Mesh>();
        const float h = size / 2;
        mesh->SetVertices({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
        mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
        mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        mesh->SetName("Quad");
        meshes.push_back(std::move(mesh));
        return *meshes.back();
    }

    Engine::Mesh& Own(std::unique_ptr<Engine::Mesh> mesh) {
        meshes.push_back(std::move(mesh));
        return *meshes.back();
    }

    Engine::Material& MakeMaterial(Engine::Shader shader, const Engine::Color& color,
                                   Engine::BlendMode blend = Engine::BlendMode::Opaque) {
        auto material = std::make_unique<Engine::Material>(shader);
        material->SetColor(color);
        material->SetBlend(blend);
        materials.push_back(std::move(material));
        return *materials.back();
    }

    Engine::MeshRenderer* Place(Engine::Mesh* mesh, Engine::Material* material,
                                const Engine::Vector3& position) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Shown");
        object->transform()->SetPosition(position);
        object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh);
        auto* meshRenderer = object->AddComponent<Engine::MeshRenderer>();
        if (material != nullptr) {
            meshRenderer->SetSharedMaterial(material);
        }
        return meshRenderer;
    }

    // Runs one frame (its Render phase draws) and reads the screen pixel.
    Pixel Frame(int x = kSize / 2, int y = kSize / 2) {
        world.Step(1.0f / 60.0f);
        return Read(x, y);
    }
    Pixel Read(int x, int y) {
        const Engine::Color c = offscreen.Pixel(x, y);
        return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    }
    Pixel ReadAt(const Engine::Vector3& worldPoint) {
        const Engine::Vector3 screen = camera->WorldToScreenPoint(worldPoint);
        return Read(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    static int Byte(float channel) { return static_cast<int>(channel * 255.0f + 0.5f); }

    Engine::World world;
    RenderTesting::OffscreenView offscreen{world, kSize, kSize, Engine::Color::black()};
    Window::GameWindow& window = offscreen.window;
    std::unique_ptr<Render::SceneRenderer>& renderer = offscreen.renderer;
    Engine::SceneObject* cameraObject = offscreen.cameraObject;
    Engine::Camera* camera = offscreen.camera;
    std::vector<std::unique_ptr<Engine::Mesh>> meshes;
    std::vector<std::unique_ptr<Engine::Material>> materials;
};

// Every channel within tolerance of the expected one (the driver's rounding).
MATCHER_P2(PixelNear, expected, tolerance, "") {
    for (std::size_t i = 0; i < 4; ++i) {
        if (std::abs(arg[i] - expected[i]) > tolerance) {
            return false;
        }
    }
    return true;
}

} // namespace RenderTests
