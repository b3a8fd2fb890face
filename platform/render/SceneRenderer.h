#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/FrameHook.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix.h"

namespace Engine {
class World;
class Camera;
class Material;
class Mesh;
class Sprite;
class Texture2D;
} // namespace Engine

namespace UI {
struct DrawList;
} // namespace UI

namespace Render {

struct SurfaceDraw;
struct SceneLighting;
struct Candidate;
class ShadowVolume;

// What the last frame sent to the driver, and what it took the CPU.
struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    // Mesh renderers drawn, and those left out by their layer or for being out of view.
    int renderersDrawn = 0;
    int renderersCulled = 0;
    // Opaque instanced batches (one draw call each when instancing is on).
    int opaqueBatches = 0;
    int particles = 0;
    int uiDrawCalls = 0;
    // Gathering, culling, sorting and batching (no GL calls).
    double prepareMilliseconds = 0.0;
    // All of the frame's CPU side: the above and submitting, without waiting for the GPU (a software
    // driver shades vertices inside the submitting calls).
    double cpuMilliseconds = 0.0;
};

// Draws a world into the current OpenGL context in the frame's Render phase. Per camera, by depth:
// clear (or the sky), the opaque queue by material and mesh, nearest first, instanced (matrix and
// colour per instance: the material's, or the slot's override); the directional light's shadow map
// unless its shadows are None (a box of the light's size around where the camera looks, every
// renderer that casts between it and the light drawn into it, the sea excepted); the transparent queue back
// to front (ties keep their order); particles as camera-facing quads, one buffer per material; outlines; the
// camera hook; the UI drawn through that camera. Then the overlay hook and the UI's screen overlays, last.
//
// Every GPU object is made lazily from CPU data and made again when a mesh's or texture's revision
// moves; after a context reset (OnContextReset) all of them are made again in the new context.
// Particles are simulated here, each system with its own generator, so that headless runs (which
// have no renderer) skip them and the game's randomness never depends on drawing.
class SceneRenderer {
public:
    explicit SceneRenderer(Engine::World& world);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // One draw call per renderer instead of one per batch (for comparison).
    void SetInstancing(bool enabled) { _instancing = enabled; }
    bool instancing() const { return _instancing; }
    // Called after each camera's own drawing, its target still bound.
    void SetCameraHook(std::function<void(const Engine::Camera&)> hook) { _cameraHook = std::move(hook); }
    // Called once all cameras have drawn, before the screen overlays of the UI.
    void SetOverlayHook(std::function<void()> hook) { _overlayHook = std::move(hook); }

    // What the Render phase does (callable directly).
    void RenderFrame();
    const RenderStats& stats() const { return _stats; }
    // Draws this one camera now into its target (reading a target texture's pixels back), as the
    // Render phase would; the world's CameraRendering requests come here.
    void RenderCamera(Engine::Camera& camera);

    // The old context is gone: forget its objects (without deleting them) and make new ones on the
    // next frame.
    void OnContextReset();

    // The screen as last drawn: Screen::width() x Screen::height() pixels, row 0 at the bottom.
    std::unique_ptr<Engine::Texture2D> ReadScreenPixels() const;

private:
    struct Gpu;
    struct Frame;
    void Gather(Frame& frame);
    void DrawCamera(Engine::Camera& camera, Frame& frame);
    // The surfaces a candidate offers, by queue (nothing for a refused mesh).
    void AddSurfaces(const Candidate& candidate, float distance, int& order, std::vector<SurfaceDraw>& opaque,
                     std::vector<SurfaceDraw>& transparent);
    void DrawShadowMap(const std::vector<SurfaceDraw>& casters, const SceneLighting& lighting,
                       const ShadowVolume& volume);
    void DrawSky(const Engine::Material& sky, const Engine::Matrix4x4& viewProjection);
    void DrawOutlines(const Engine::Camera& camera, const std::vector<const Candidate*>& visible);
    void GatherLighting(Frame& frame) const;
    void DrawParticles(const Engine::Camera& camera);
    Engine::Mesh& SpriteMesh(const Engine::Sprite& sprite, bool flipX, bool flipY);

    Engine::World& _world;
    std::unique_ptr<Gpu> _gpu;
    Engine::FrameHook _renderHook;
    const UI::DrawList* _uiList = nullptr;
    bool _instancing = true;
    std::function<void(const Engine::Camera&)> _cameraHook;
    std::function<void()> _overlayHook;
    RenderStats _stats;
};

} // namespace Render
