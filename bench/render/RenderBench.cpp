// One frame of a busy scene drawn off-screen (1080 x 1920 on the machine's GL driver): 300 mesh
// renderers over 5 meshes and 4 materials in view of one camera, and 3,000 particles in 10 systems
// (two particle materials). BM_MovingSurfacesFrame is the same scene with what moves on the GPU and
// in the particle simulation added: a 64 x 64 sea grid of the Water shader (three waves) under it,
// two of the three lit materials swaying, and the particle systems circling with sprites, start
// ranges, drag, rotation, half of them stretched and half local, and trails emitted by distance; its
// peer is BM_RenderFrame with instancing on. BM_SliceFrame draws the game's first slice as the program
// opens it (its scene file, templates, generated content and HUD, after the game's start-up), against
// BM_PreviewFrame, the renderer's code-built preview scene, as its peer. Counters: prepare_ms, the
// renderer's time to gather, cull, sort and batch; cpu_ms, that and submitting (without waiting for
// the GPU; a software driver shades vertices inside the submitting calls); the iteration time
// is the whole frame including glFinish; draw_calls per frame. Instancing on and off are measured in
// the same binary; no Debian library draws our scene data, so there is no outside peer.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "GameCore/startup/GameStartUp.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/assets/SceneFile.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/Sway.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/render/WaterWaves.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/test_support/PreviewScene.h"
#include "platform/window/GameWindow.h"

namespace {

using Engine::Vector3;

// A ring-and-band mesh: `rings` x `segments` vertices on a surface of revolution of radius(t) at
// height(t) for t in 0..1 (a sphere, a cylinder, a cone, ...).
template <typename Radius, typename Height>
std::unique_ptr<Engine::Mesh> Revolved(int rings, int segments, Radius radius, Height height) {
    auto mesh = std::make_unique<Engine::Mesh>();
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int ring = 0; ring <= rings; ++ring) {
        const float t = static_cast<float>(ring) / static_cast<float>(rings);
        for (int segment = 0; segment <= segments; ++segment) {
            const float angle =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(segment) / static_cast<float>(segments);
            vertices.emplace_back(radius(t) * std::cos(angle), height(t), radius(t) * std::sin(angle));
        }
    }
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const int a = ring * (segments + 1) + segment;
            const int b = a + segments + 1;
            triangles.insert(triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::vector<std::unique_ptr<Engine::Mesh>> MakeMeshes() {
    constexpr float pi = std::numbers::pi_v<float>;
    std::vector<std::unique_ptr<Engine::Mesh>> meshes;
    meshes.push_back(Revolved(
        12, 16, [=](float t) { return 0.5f * std::sin(pi * t); },
        [=](float t) { return -0.5f * std::cos(pi * t); }));
    meshes.push_back(Revolved(
        1, 16, [](float) { return 0.5f; }, [](float t) { return t - 0.5f; }));
    meshes.push_back(Revolved(
        1, 16, [](float t) { return 0.5f * (1 - t); }, [](float t) { return t - 0.5f; }));
    meshes.push_back(Revolved(
        1, 4, [](float) { return 0.7f; }, [](float t) { return t - 0.5f; }));
    meshes.push_back(Revolved(
        8, 24, [=](float t) { return 0.3f + 0.2f * std::cos(2 * pi * t); },
        [=](float t) { return 0.2f * std::sin(2 * pi * t); }));
    return meshes;
}

// A flat grid of cells x cells squares, size units wide in x-z, facing up.
std::unique_ptr<Engine::Mesh> Grid(float size, int cells) {
    auto mesh = std::make_unique<Engine::Mesh>();
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    const int row = cells + 1;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            vertices.emplace_back(size * (static_cast<float>(x) / static_cast<float>(cells) - 0.5f), 0.0f,
                                  size * (static_cast<float>(z) / static_cast<float>(cells) - 0.5f));
        }
    }
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            const int a = z * row + x;
            triangles.insert(triangles.end(), {a, a + row, a + row + 1, a, a + row + 1, a + 1});
        }
    }
    mesh->SetNormals(std::vector<Vector3>(vertices.size(), Vector3(0, 1, 0)));
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

class Scene {
public:
    explicit Scene(bool moving = false)
        : window(Options())
        , renderer(world)
        , meshes(MakeMeshes()) {
        auto* cameraObject = Engine::SceneObject::Create("Camera");
        cameraObject->transform()->SetPosition({0, 18, -30});
        cameraObject->transform()->SetEulerAngles({30, 0, 0});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->clearFlags = Engine::CameraClearFlags::SolidColor;
        const Engine::Color colors[] = {
            {0.8f, 0.3f, 0.2f}, {0.2f, 0.7f, 0.3f}, {0.3f, 0.4f, 0.9f}, {0.9f, 0.8f, 0.3f}};
        for (int i = 0; i < 4; ++i) {
            materials.push_back(
                std::make_unique<Engine::Material>(i == 3 ? Engine::Shader::Unlit : Engine::Shader::Lit));
            materials.back()->SetColor(colors[i]);
        }
        for (int i = 0; i < 300; ++i) {
            auto* object = Engine::SceneObject::Create("Shown");
            object->transform()->SetPosition(
                {static_cast<float>(i % 20) * 1.5f - 14.0f, 0, static_cast<float>(i / 20) * 1.5f - 8.0f});
            object->transform()->SetEulerAngles({0, static_cast<float>(i * 7), 0});
            object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(
                meshes[static_cast<std::size_t>(i % 5)].get());
            object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(
                materials[static_cast<std::size_t>((i / 5) % 4)].get());
        }
        for (int i = 0; i < 2; ++i) {
            particleMaterials.push_back(std::make_unique<Engine::Material>(Engine::Shader::Particles));
            particleMaterials.back()->SetBlend(i == 0 ? Engine::BlendMode::Alpha
                                                      : Engine::BlendMode::Additive);
        }
        if (moving) {
            AddMovingSurfaces();
        }
        // Ten systems emitting 100 particles a second that live 3 seconds: 300 each once warm.
        for (int i = 0; i < 10; ++i) {
            auto* object = Engine::SceneObject::Create("Effect");
            object->transform()->SetPosition({static_cast<float>(i) * 3.0f - 13.5f, 2, 0});
            auto* system = object->AddComponent<Engine::ParticleSystem>();
            system->SetLoop(true);
            system->SetStartLifetime(3.0f);
            system->emission().rateOverTime = 100.0f;
            system->SetStartSize(0.3f);
            auto* drawer = object->AddComponent<Engine::ParticleSystemRenderer>();
            drawer->SetSharedMaterial(particleMaterials[static_cast<std::size_t>(i % 2)].get());
            if (moving) {
                MakeMoving(*system, *drawer, i);
            }
            systems.push_back(system);
            system->Play();
        }
        for (int i = 0; i < 12; ++i) {
            world.Step(1.0f / 3.0f);
        }
    }
    ~Scene() { Engine::Screen::Reset(); }

    // The circling systems' places at the frame (the moving scene's only).
    void MoveSystems() {
        if (sea == nullptr) {
            return;
        }
        ++_frame;
        for (std::size_t i = 0; i < systems.size(); ++i) {
            const float angle = static_cast<float>(_frame) * 0.05f + static_cast<float>(i);
            systems[i]->transform()->SetPosition(
                {static_cast<float>(i) * 3.0f - 13.5f + std::cos(angle), 2, std::sin(angle)});
        }
    }

    static Window::WindowOptions Options() {
        Window::WindowOptions options;
        options.width = 1080;
        options.height = 1920;
        options.offscreen = true;
        return options;
    }

    Window::GameWindow window;
    Engine::World world;
    Render::SceneRenderer renderer;
    std::vector<std::unique_ptr<Engine::Mesh>> meshes;
    std::vector<std::unique_ptr<Engine::Material>> materials;
    std::vector<std::unique_ptr<Engine::Material>> particleMaterials;
    std::vector<Engine::ParticleSystem*> systems;
    std::unique_ptr<Engine::Mesh> sea;
    std::unique_ptr<Engine::Material> water;
    std::unique_ptr<Engine::Texture2D> sheet;
    std::unique_ptr<Engine::Sprite> spark;

private:
    void AddMovingSurfaces() {
        sea = Grid(120.0f, 64);
        water = std::make_unique<Engine::Material>(Engine::Shader::Water);
        water->SetColor(Engine::Color(0.17f, 0.7f, 0.75f));
        water->SetColor(Engine::WaterWaves::kCrestColor, Engine::Color(0.5f, 0.88f, 0.88f));
        water->SetVector("_Wave1", {0.04f, 6.0f, 1.2f, 20.0f});
        water->SetVector("_Wave2", {0.015f, 2.5f, 0.8f, 110.0f});
        water->SetVector("_Wave3", {0.005f, 1.1f, 0.5f, 250.0f});
        auto* seaObject = Engine::SceneObject::Create("Sea");
        seaObject->transform()->SetPosition({0, -0.5f, 0});
        seaObject->AddComponent<Engine::MeshFilter>()->SetSharedMesh(sea.get());
        seaObject->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(water.get());
        for (std::size_t i = 0; i < 2; ++i) {
            materials[i]->SetFloat(Engine::Sway::kAmplitude, 0.05f);
            materials[i]->SetFloat(Engine::Sway::kFrequency, 0.7f);
            materials[i]->SetVector(Engine::Sway::kAxis, {1, 0, 0.3f, 0});
        }
        sheet = std::make_unique<Engine::Texture2D>(8, 8);
        sheet->Apply();
        spark = std::make_unique<Engine::Sprite>(Engine::AssetRef<Engine::Texture2D>(sheet.get()),
                                                 Engine::Sprite::PixelRect{0, 0, 4, 4});
    }

    void MakeMoving(Engine::ParticleSystem& system, Engine::ParticleSystemRenderer& drawer, int index) {
        system.SetStartLifetime({2.0f, 4.0f});
        system.SetStartSize({0.2f, 0.4f});
        system.SetStartRotation({0.0f, 180.0f});
        system.SetSimulationSpace(index % 2 == 0 ? Engine::ParticleSystemSimulationSpace::Local
                                                 : Engine::ParticleSystemSimulationSpace::World);
        Engine::ParticleEmission& emission = system.emission();
        emission.rateOverTime = 80.0f;
        emission.rateOverDistance = 20.0f;
        emission.startSpeed = {0.5f, 1.5f};
        emission.drag = 0.3f;
        emission.rotationSpeed = 90.0f;
        emission.sizeOverLifetime = Engine::ParticleSizeCurve({{0.0f, 0.5f}, {0.3f, 1.0f}, {1.0f, 0.2f}});
        emission.colorOverLifetime =
            Engine::ParticleColorCurve::Between(Engine::Color::white(), Engine::Color(1, 1, 1, 0));
        drawer.SetSprite(spark.get());
        if (index % 4 < 2) {
            drawer.SetRenderMode(Engine::ParticleSystemRenderMode::Stretch);
            drawer.SetVelocityScale(0.3f);
        }
    }

    int _frame = 0;
};

// Frames of a world after a warm one (uploads and shader compilation happen on the first frame);
// beforeStep moves what the scene moves each frame.
void MeasureFrames(benchmark::State& state, Engine::World& world, const Render::SceneRenderer& renderer,
                   const char* label, const std::function<void()>& beforeStep = {}) {
    const auto step = [&] {
        if (beforeStep) {
            beforeStep();
        }
        world.Step(1.0f / 60.0f);
        glFinish();
    };
    step();
    double cpuMs = 0.0;
    double prepareMs = 0.0;
    for (auto _ : state) {
        step();
        cpuMs += renderer.stats().cpuMilliseconds;
        prepareMs += renderer.stats().prepareMilliseconds;
    }
    const auto& stats = renderer.stats();
    state.counters["cpu_ms"] = cpuMs / static_cast<double>(state.iterations());
    state.counters["prepare_ms"] = prepareMs / static_cast<double>(state.iterations());
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["batches"] = stats.opaqueBatches;
    state.counters["renderers"] = stats.renderersDrawn;
    state.counters["particles"] = stats.particles;
    state.SetLabel(label);
}

void MeasureFrames(benchmark::State& state, Scene& scene, const char* label) {
    MeasureFrames(state, scene.world, scene.renderer, label, [&scene] { scene.MoveSystems(); });
}

// An off-screen window of the benchmark's size, a world and the renderer over it, for scenes that
// bring their own camera.
struct ShownWorld {
    ShownWorld()
        : window(Scene::Options())
        , renderer(world) {}
    ~ShownWorld() { Engine::Screen::Reset(); }

    Window::GameWindow window;
    Engine::World world;
    Render::SceneRenderer renderer;
};

void BM_RenderFrame(benchmark::State& state) {
    Scene scene;
    scene.renderer.SetInstancing(state.range(0) != 0);
    MeasureFrames(state, scene, state.range(0) != 0 ? "instancing on" : "instancing off");
}
BENCHMARK(BM_RenderFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MovingSurfacesFrame(benchmark::State& state) {
    Scene scene(true);
    MeasureFrames(state, scene, "water, sway and moving particles; peer: BM_RenderFrame/1");
}
BENCHMARK(BM_MovingSurfacesFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PreviewFrame(benchmark::State& state) {
    // The assets outlive the world that shows them.
    std::unique_ptr<RenderTesting::PreviewAssets> assets;
    ShownWorld shown;
    assets = RenderTesting::BuildPreviewScene();
    MeasureFrames(state, shown.world, shown.renderer, "the code-built preview; peer of BM_SliceFrame");
}
BENCHMARK(BM_PreviewFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// A fresh folder below the system's temporary folder as the game's data folder while a benchmark runs
// the start-up, so that its saves never touch a player's; the application's own folders again after.
class ScratchDataFolder {
public:
    ScratchDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ov-bench-render-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
            Engine::Application::SetDataPaths(_path, _path / "cache");
        }
    }
    ~ScratchDataFolder() {
        if (!_path.empty()) {
            Engine::Application::Reset();
            std::error_code error;
            std::filesystem::remove_all(_path, error);
        }
    }
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

    bool made() const { return !_path.empty(); }

private:
    std::filesystem::path _path;
};

void BM_SliceFrame(benchmark::State& state) {
    const ScratchDataFolder data;
    if (!data.made()) {
        state.SkipWithError("no temporary data folder could be made");
        return;
    }
    bool started = false;
    {
        ShownWorld shown;
        started = GameCore::StartUp();
        const auto roots =
            started
                ? Engine::LoadSceneFile(RENDER_BENCH_SLICE_SCENE,
                                        [](std::string name) { return Engine::SceneObject::Create(name); })
                : std::nullopt;
        if (!roots) {
            state.SkipWithError(started ? "the slice's scene file gives no scene" : "the game did not start");
        } else {
            MeasureFrames(state, shown.world, shown.renderer, "the game's slice; peer: BM_PreviewFrame");
        }
    }
    if (started) {
        GameCore::ShutDown();
    }
}
BENCHMARK(BM_SliceFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
