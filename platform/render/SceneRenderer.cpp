/*
 * Draws a world through its cameras with OpenGL. Gather turns the enabled renderers into
 * candidates and collects light, fog, sky and particles; DrawCamera then culls and sorts them for
 * one camera, draws the shadow map, and after it sky, opaque surfaces, transparent ones,
 * particles, outlines and UI. RenderFrame does this for every enabled camera in the world's render
 * phase, while RenderCamera serves a single camera on request. The caches and programs in Gpu are
 * shared by these paths, and each pass sets the OpenGL state it needs, since earlier passes leave
 * their own behind.
 */
#include "platform/render/SceneRenderer.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/CameraRendering.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/Outlinable.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/SkinnedMeshRenderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/Sway.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/render/WaterWaves.h"
#include "platform/render/MeshCache.h"
#include "platform/render/ParticleSimulation.h"
#include "platform/render/RenderTargets.h"
#include "platform/render/ShaderProgram.h"
#include "platform/render/Shaders.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/TextureCache.h"
#include "platform/render/UiPass.h"
#include "platform/ui/canvas/UiSystem.h"
#include "platform/ui/draw/DrawList.h"

namespace Render {

// The light and the scene's settings, as the surface programs read them.
struct SceneLighting {
    Engine::Vector3 direction{0.0f, -1.0f, 0.0f};
    // Stays black when GatherLighting finds no enabled light; the direction above then has no
    // colour to go with it.
    Engine::Vector3 color{0.0f};
    Engine::Vector3 ambient{0.2f, 0.2f, 0.2f};
    // 0 none, 1 hard, 2 soft.
    int shadows = 0;
    float shadowStrength = 1.0f;
    // The side of the region shadows are drawn for, in world units. The shadow map has a fixed
    // resolution, so a larger box covers more ground with coarser shadows.
    float shadowBoxSize = 24.0f;
    bool fog = false;
    Engine::Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
};

// One sub-mesh of one renderer, as a camera draws it.
struct SurfaceDraw {
    // Points into the mesh cache. Its map keeps entries at their address while others are added,
    // and EndFrame, which may free them, runs after the last draw of the frame.
    const GpuMesh* mesh = nullptr;
    int subMesh = 0;
    // Null: the default material (lit white); the magenta box has its own colour.
    const Engine::Material* material = nullptr;
    const Engine::Texture2D* texture = nullptr;
    Engine::Matrix4x4 model{1.0f};
    Engine::Bounds bounds;
    // The final colour, after material, sprite tint and property block. It travels with the
    // instance data and not as a uniform, so surfaces of different colours can share a draw call.
    Engine::Color color;
    // From the camera's position to the centre of the bounds; shadow casters get 0, as their order
    // does not depend on it.
    float distance = 0.0f;
    int queue = Engine::RenderQueue::kGeometry;
    bool receiveShadows = true;
    // Gathering order, for stable ties.
    int order = 0;
};

// What one renderer of the frame offers each camera.
struct Candidate {
    Engine::Renderer* renderer = nullptr;
    // Null for a renderer without a mesh, which AddSurfaces draws as the magenta box; gpuMesh is
    // null then too. Gather leaves out renderers whose mesh is refused, so they are not drawn at
    // all.
    const Engine::Mesh* mesh = nullptr;
    // Null for a refused mesh.
    const GpuMesh* gpuMesh = nullptr;
    // In world space, and already widened for vertices that waves or sway move, so culling can use
    // it as it is.
    Engine::Bounds bounds;
    Engine::Matrix4x4 model{1.0f};
    int layer = 0;
    bool castShadows = true;
    bool receiveShadows = true;
    // Sprites: their tint, and the texture and blending they draw with without a material.
    bool sprite = false;
    Engine::Color tint = Engine::Color::white();
    const Engine::Texture2D* spriteTexture = nullptr;
};

namespace {

using Engine::BlendMode;
using Engine::CullMode;
using Engine::Material;

constexpr Engine::Color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};

// Sets blending, depth writing and face culling for one draw. Blended surfaces are tested against
// depth but do not write it, or a near one would hide what is drawn behind it later. An opaque
// material drawn in the transparent pass falls through to alpha blending.
void ApplyBlendAndCull(BlendMode blend, CullMode cull, bool transparent) {
    if (blend == BlendMode::Opaque && !transparent) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    } else {
        glEnable(GL_BLEND);
        if (blend == BlendMode::Additive) {
            // Alpha has factors of its own. Adding light leaves the target's alpha alone, while
            // alpha blending accumulates coverage: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 =
            // 0.75.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        } else {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        glDepthMask(GL_FALSE);
    }
    if (cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        // Which side counts as back depends on glFrontFace, set to clockwise in RenderFrame and
        // RenderCamera before cameras draw.
        glCullFace(cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
}

// The axis-aligned box around a local box placed by the matrix.
Engine::Bounds WorldBounds(const Engine::Bounds& local, const Engine::Matrix4x4& model) {
    const Engine::Vector3 centre = Engine::MultiplyPoint(model, local.center());
    const Engine::Vector3 e = local.extents();
    Engine::Vector3 extents(0.0f);
    // Each matrix column is where a local axis ends up; the absolute values add up the furthest
    // reach along each world axis. A box with half sides of 1 turned 45 degrees about y reaches
    // 0.707 + 0.707 = 1.414 along x and z. Bounds takes full sizes, hence the doubling below.
    for (int axis = 0; axis < 3; ++axis) {
        extents += glm::abs(Engine::Vector3(model[axis]) * e[axis]);
    }
    return Engine::Bounds(centre, extents * 2.0f);
}

// Where the camera's view axis meets the ground plane (y = 0); half the box ahead on the ground when
// it looks level, up, or from below.
Engine::Vector3 ShadowCentre(const Engine::Camera& camera, float boxSize) {
    const Engine::Vector3 eye = camera.transform()->position();
    const Engine::Vector3 forward = camera.transform()->forward();
    // The threshold avoids dividing by a slope near zero, and an eye at or above the ground keeps
    // the distance from being negative. From a height of 10 with forward.y at -0.5, the ground is
    // met 20 units along the axis.
    if (forward.y < -1e-4f && eye.y >= 0.0f) {
        return eye + forward * (-eye.y / forward.y);
    }
    Engine::Vector3 ahead = eye + forward * (boxSize * 0.5f);
    ahead.y = 0.0f;
    return ahead;
}

Engine::Color Multiply(const Engine::Color& a, const Engine::Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Compares what drawRun sets once for a whole run; model and colour may differ, as they are
// instance data. A new property that drawRun takes from the first surface has to be added here,
// and to the sort key in DrawCamera so that equal surfaces stay neighbours.
bool SameBatch(const SurfaceDraw& a, const SurfaceDraw& b) {
    return a.queue == b.queue && a.material == b.material && a.mesh == b.mesh && a.subMesh == b.subMesh &&
           a.texture == b.texture && a.receiveShadows == b.receiveShadows;
}

Engine::Shader ShaderOf(const Material* material) {
    return material != nullptr ? material->shader() : Engine::Shader::Lit;
}

// How far the renderer's materials move its vertices from where its mesh puts them: the waves'
// height on water, the sway on lit surfaces.
float ReachOf(const Engine::Renderer& renderer) {
    // The largest value is enough, since a draw moves its vertices by one material only. A
    // negative sway amplitude reaches as far as a positive one, hence the absolute value, and
    // empty slots use the default material, which does not move.
    float reach = 0.0f;
    for (const auto& slot : renderer.sharedMaterials()) {
        const Material* material = slot.get();
        if (material == nullptr) {
            continue;
        }
        if (material->shader() == Engine::Shader::Water) {
            reach = std::max(reach, Engine::WaterWaves::Of(*material).amplitude());
        } else if (material->shader() == Engine::Shader::Lit) {
            reach = std::max(reach, std::abs(Engine::Sway::Of(*material).amplitude));
        }
    }
    return reach;
}

// Sets the sway uniforms of a program from the material (none for other shaders).
void SetSway(const ShaderProgram& program, const Material* material) {
    // Uniforms keep their value from one draw to the next, so the default Sway is written too;
    // otherwise a still surface would take over the sway of the one drawn before it.
    const Engine::Sway sway = material != nullptr && material->shader() == Engine::Shader::Lit
                                  ? Engine::Sway::Of(*material)
                                  : Engine::Sway();
    glUniform1f(program.Uniform("uSwayAmplitude"), sway.amplitude);
    glUniform1f(program.Uniform("uSwayFrequency"), sway.frequency);
    glUniform3f(program.Uniform("uSwayAxis"), sway.axis.x, sway.axis.y, sway.axis.z);
}

// Sets the waves' uniforms of the surface program from a Water material.
void SetWaves(const ShaderProgram& program, const Material& material) {
    const Engine::WaterWaves waves = Engine::WaterWaves::Of(material);
    // Room for three waves of four floats, matching the count of 3 passed to glUniform4fv. The
    // loop follows the size of the waves container, so a fourth wave would need a larger array, a
    // larger count and a matching shader.
    float packed[12];
    for (std::size_t i = 0; i < waves.waves.size(); ++i) {
        const Engine::WaterWave& wave = waves.waves[i];
        packed[i * 4 + 0] = wave.amplitude;
        packed[i * 4 + 1] = wave.wavelength;
        packed[i * 4 + 2] = wave.speed;
        packed[i * 4 + 3] = wave.direction;
    }
    glUniform4fv(program.Uniform("uWaves"), 3, packed);
    glUniform1f(program.Uniform("uWaveReach"), waves.amplitude());
    // A material that sets no crest colour gets its own colour for the crests.
    const Engine::Color crest = material.GetColor(Engine::WaterWaves::kCrestColor, material.color());
    glUniform4f(program.Uniform("uCrestColor"), crest.r, crest.g, crest.b, crest.a);
}

// Appends 20 floats, the matrix column by column and then the colour. The order and count must
// match MeshCache's instance attributes: columns at locations 4 to 7, colour at 8, kInstanceFloats
// in all.
void PutInstance(std::vector<float>& out, const Engine::Matrix4x4& model, const Engine::Color& color) {
    const float* m = glm::value_ptr(model);
    out.insert(out.end(), m, m + 16);
    out.insert(out.end(), {color.r, color.g, color.b, color.a});
}

} // namespace

// What outlives a frame: caches, programs, shared buffers and the particle simulation. Programs
// and vertex arrays are made when first needed, so a member here that holds an OpenGL name needs a
// line in Forget as well.
struct SceneRenderer::Gpu {
    MeshCache meshes;
    TextureCache textures;
    RenderTargets targets;
    UiPass ui;
    ShadowMap shadowMap;
    ShaderProgram surface;
    ShaderProgram sky;
    // Holds no attributes. A core profile context refuses to draw without a bound vertex array,
    // even for the sky, whose vertices carry no data.
    unsigned emptyVertexArray = 0;
    // Scratch space for UploadInstances, kept between draws so its memory is reused.
    std::vector<float> instances;
    ShaderProgram outline;
    ShaderProgram particle;
    unsigned particleVertexArray = 0;
    unsigned particleBuffer = 0;
    std::vector<float> particleVertices;
    ParticleSimulation particles;
    std::unique_ptr<Engine::Material> particleMaterial;

    // Particles without a material of their own: alpha blended white.
    const Engine::Material& ParticleMaterial() {
        // Made once and kept, so systems without a material share one pointer and DrawParticles
        // can put them in the same group when their texture is also the same.
        if (particleMaterial == nullptr) {
            particleMaterial = std::make_unique<Engine::Material>(Engine::Shader::Particles);
            particleMaterial->SetName("Particles-Default");
            particleMaterial->SetBlend(BlendMode::Alpha);
        }
        return *particleMaterial;
    }
    void EnsureParticleBuffer() {
        if (particleVertexArray != 0) {
            return;
        }
        glGenVertexArrays(1, &particleVertexArray);
        glBindVertexArray(particleVertexArray);
        glGenBuffers(1, &particleBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
        // A vertex is 36 bytes: three floats of position, two of texture coordinates from byte 12
        // and four of colour from byte 20. DrawParticles writes its vertices in this order.
        constexpr GLsizei stride = 9 * sizeof(float);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(3 * sizeof(float)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(5 * sizeof(float)));
        glBindVertexArray(0);
    }
    // Quads of the sprites drawn, by sprite and mirroring.
    std::map<std::tuple<int, bool, bool>, std::unique_ptr<Engine::Mesh>> spriteMeshes;
    std::unique_ptr<Engine::Material> spriteMaterial;

    // Sprites without a material of their own: unlit, alpha blended, both faces.
    const Engine::Material& SpriteMaterial() {
        if (spriteMaterial == nullptr) {
            spriteMaterial = std::make_unique<Engine::Material>(Engine::Shader::Unlit);
            spriteMaterial->SetName("Sprites-Default");
            spriteMaterial->SetBlend(BlendMode::Alpha);
            // Without culling, a sprite still shows when it is turned around or mirrored by a
            // negative scale.
            spriteMaterial->SetCull(CullMode::Off);
        }
        return *spriteMaterial;
    }

    // The particle array and its buffer are made together, so one test covers both. After Forget
    // the names are zero and nothing is deleted here.
    ~Gpu() {
        if (emptyVertexArray != 0) {
            glDeleteVertexArrays(1, &emptyVertexArray);
        }
        if (particleVertexArray != 0) {
            glDeleteVertexArrays(1, &particleVertexArray);
            glDeleteBuffers(1, &particleBuffer);
        }
    }
    // The programs every frame draws with; outlines and particles make theirs when first drawn, since
    // many scenes have none.
    void EnsurePrograms() {
        // The surface program's id stands for all three objects: the sky program and the empty
        // vertex array are made with it, and Forget resets them together.
        if (surface.id() == 0) {
            surface =
                ShaderProgram("the surface shader", Shaders::SurfaceVertex(), Shaders::SurfaceFragment());
            sky = ShaderProgram("the sky", Shaders::SkyVertex(), Shaders::SkyFragment());
            glGenVertexArrays(1, &emptyVertexArray);
        }
    }
    const ShaderProgram& OutlineProgram() {
        if (outline.id() == 0) {
            outline = ShaderProgram("the outline", Shaders::OutlineVertex(), Shaders::OutlineFragment());
        }
        return outline;
    }
    const ShaderProgram& ParticleProgram() {
        if (particle.id() == 0) {
            particle = ShaderProgram("the particles", Shaders::ParticleVertex(), Shaders::ParticleFragment());
        }
        return particle;
    }
    // Puts the instance data of a run of surfaces into the shared instance buffer.
    void UploadInstances(const SurfaceDraw* first, std::size_t count) {
        // The surfaces must lie next to each other in memory. Each call replaces the buffer's
        // whole content, so it has to come right before the draw that uses it; giving the buffer
        // new storage lets the driver finish earlier draws from the old one.
        instances.clear();
        for (std::size_t i = 0; i < count; ++i) {
            PutInstance(instances, first[i].model, first[i].color);
        }
        glBindBuffer(GL_ARRAY_BUFFER, meshes.instanceBuffer());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)),
                     instances.data(), GL_STREAM_DRAW);
    }
    // The old context's objects are gone with it: forgotten, not deleted.
    void Forget() {
        meshes.Forget();
        textures.Forget();
        targets.Forget();
        ui.Forget();
        shadowMap.Forget();
        surface.Abandon();
        surface = ShaderProgram();
        sky.Abandon();
        sky = ShaderProgram();
        outline.Abandon();
        outline = ShaderProgram();
        particle.Abandon();
        particle = ShaderProgram();
        // Zero names make the Ensure methods build these again in the new context. The default
        // materials, the sprite quads and the simulated particles live in ordinary memory and are
        // kept.
        particleVertexArray = 0;
        particleBuffer = 0;
        emptyVertexArray = 0;
    }
};

// What is gathered once and then shared by the cameras of a RenderFrame call; RenderCamera gathers
// one of its own.
struct SceneRenderer::Frame {
    std::vector<Candidate> candidates;
    SceneLighting lighting;
    // The scene's sky material, for cameras clearing to the sky.
    const Material* sky = nullptr;
    // The screen's size, even when the camera at work draws into a texture; the UI pass is given
    // it in both cases.
    int targetWidth = 0;
    int targetHeight = 0;
};

// Hooks the renderer up in three places: the world's render phase runs RenderFrame, the UI system
// hands over its draw list, and the camera service can ask for a single camera. The callbacks
// capture this, so the object must stay at its address while they are set.
SceneRenderer::SceneRenderer(Engine::World& world)
    : _world(world)
    , _gpu(std::make_unique<Gpu>()) {
    _renderHook = world.AddHook(Engine::FramePhase::Render, [this] { RenderFrame(); });
    // Only the list's address is kept. The list has to stay alive for as long as frames or single
    // cameras are drawn with it.
    world.Service<UI::UiSystem>().SetRenderHook([this](const UI::DrawList& list) { _uiList = &list; });
    world.Service<Engine::CameraRendering>().SetDrawer(
        [this](Engine::Camera& camera) { RenderCamera(camera); });
}

// Takes back the callbacks that would otherwise point at a destroyed renderer. Either service may
// be absent, so both are looked up and tested first.
SceneRenderer::~SceneRenderer() {
    if (auto* ui = _world.FindService<UI::UiSystem>()) {
        ui->SetRenderHook({});
    }
    if (auto* rendering = _world.FindService<Engine::CameraRendering>()) {
        rendering->SetDrawer({});
    }
}

void SceneRenderer::OnContextReset() {
    _gpu->Forget();
}

// Fills the frame with lighting and one candidate per enabled renderer, before any camera is
// considered; layers and visibility are checked later for each camera. The particle step also
// happens here, so DrawParticles finds the systems up to date.
void SceneRenderer::Gather(Frame& frame) {
    frame.targetWidth = Engine::Screen::width();
    frame.targetHeight = Engine::Screen::height();
    GatherLighting(frame);
    _gpu->particles.Update(_world);
    _stats.particles = static_cast<int>(_gpu->particles.particleCount());
    // Returns the new candidate, or null for a refused mesh. The pointer goes into a growing
    // vector and holds only until the next add, so the sprite loop uses it at once.
    const auto add = [&](Engine::Renderer& renderer, const Engine::Mesh* mesh,
                         const Engine::Matrix4x4& model) {
        Candidate candidate;
        candidate.renderer = &renderer;
        candidate.mesh = mesh;
        candidate.model = model;
        if (mesh != nullptr) {
            candidate.gpuMesh = _gpu->meshes.Get(*mesh);
            if (candidate.gpuMesh == nullptr) {
                return static_cast<Candidate*>(nullptr);
            }
            candidate.bounds = WorldBounds(candidate.gpuMesh->bounds, model);
            const float reach = ReachOf(renderer);
            if (reach > 0.0f) {
                // Twice the reach, once for each side of the box. Without this, a renderer just
                // outside the view would be culled while its moved vertices still reach into it.
                candidate.bounds.Expand(2.0f * reach);
            }
        } else {
            candidate.bounds = renderer.bounds();
        }
        candidate.layer = renderer.sceneObject()->layer();
        candidate.castShadows = renderer.castShadows;
        candidate.receiveShadows = renderer.receiveShadows;
        frame.candidates.push_back(candidate);
        return &frame.candidates.back();
    };
    for (Engine::MeshRenderer* renderer : _world.FindObjectsOfType<Engine::MeshRenderer>()) {
        if (renderer->isActiveAndEnabled()) {
            const auto* filter = renderer->GetComponent<Engine::MeshFilter>();
            // A renderer with no filter, or a filter with no mesh, is still added with a null
            // mesh, so that it shows up as the magenta box.
            add(*renderer, filter != nullptr ? filter->sharedMesh() : nullptr,
                renderer->transform()->localToWorldMatrix());
        }
    }
    // Skinned meshes in their bind pose, placed by their root bone.
    for (Engine::SkinnedMeshRenderer* renderer : _world.FindObjectsOfType<Engine::SkinnedMeshRenderer>()) {
        if (renderer->isActiveAndEnabled()) {
            add(*renderer, renderer->sharedMesh(), renderer->boundsFrame().localToWorldMatrix());
        }
    }
    for (Engine::SpriteRenderer* renderer : _world.FindObjectsOfType<Engine::SpriteRenderer>()) {
        // A sprite renderer with nothing to show is skipped, unlike a mesh renderer without a
        // mesh.
        if (!renderer->isActiveAndEnabled() || renderer->sprite() == nullptr) {
            continue;
        }
        Engine::Sprite& sprite = *renderer->sprite();
        if (Candidate* candidate = add(*renderer, &SpriteMesh(sprite, renderer->flipX(), renderer->flipY()),
                                       renderer->transform()->localToWorldMatrix())) {
            candidate->sprite = true;
            candidate->tint = renderer->color();
            candidate->spriteTexture = sprite.texture().get();
        }
    }
}

// Draws one camera outside the normal frame, gathering the scene as it stands now. It neither
// resets the statistics, so its draws add to the current counts, nor calls EndFrame, so it does
// not age the caches. The screen's framebuffer and viewport are bound again at the end.
void SceneRenderer::RenderCamera(Engine::Camera& camera) {
    _gpu->EnsurePrograms();
    Frame frame;
    Gather(frame);
    glFrontFace(GL_CW);
    DrawCamera(camera, frame);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, frame.targetWidth, frame.targetHeight);
}

// Draws one frame: gather once, draw the cameras in depth order, then the overlay hook and the
// screen's UI. The statistics are cleared first because everything below adds to them.
void SceneRenderer::RenderFrame() {
    const auto started = std::chrono::steady_clock::now();
    _stats = RenderStats{};
    _gpu->EnsurePrograms();

    Frame frame;
    Gather(frame);

    std::vector<Engine::Camera*> cameras;
    _stats.prepareMilliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    for (Engine::Camera* camera : _world.FindObjectsOfType<Engine::Camera>()) {
        if (camera->isActiveAndEnabled()) {
            cameras.push_back(camera);
        }
    }
    // Cameras with a higher depth draw later and so over the others; those of equal depth keep the
    // order in which they were found.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Engine::Camera* a, const Engine::Camera* b) { return a->depth < b->depth; });

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glFrontFace(GL_CW);
    // A screen no camera draws to shows black (and the UI's overlays).
    const bool screenDrawn = std::any_of(cameras.begin(), cameras.end(), [](const Engine::Camera* camera) {
        return camera->targetTexture.get() == nullptr;
    });
    if (!screenDrawn) {
        glViewport(0, 0, frame.targetWidth, frame.targetHeight);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    const UI::DrawList* ui = _uiList;
    // Sent to the GPU once, before the cameras, since each of them may draw parts of the same
    // list.
    if (ui != nullptr) {
        _gpu->ui.Upload(*ui);
    }
    for (Engine::Camera* camera : cameras) {
        DrawCamera(*camera, frame);
        ++_stats.cameras;
    }
    // A camera may leave another framebuffer and a smaller viewport set, so the whole screen is
    // selected again before anything is laid over it.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, frame.targetWidth, frame.targetHeight);
    if (_overlayHook) {
        _overlayHook();
    }
    if (ui != nullptr) {
        // With null in place of a camera, the UI pass draws the part of the list that belongs to
        // the screen. It comes after the overlay hook and so covers what the hook drew.
        const int calls = _gpu->ui.Draw(*ui, nullptr, frame.targetWidth, frame.targetHeight, _gpu->textures);
        _stats.uiDrawCalls += calls;
        _stats.drawCalls += calls;
    }
    // Last, because freeing unused copies earlier could take away meshes and textures that the
    // frame still draws.
    _gpu->meshes.EndFrame();
    _gpu->textures.EndFrame();
    _stats.cpuMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

// Makes one surface per sub-mesh and puts it in the opaque or the transparent list by its queue.
// The caller's order counter runs on across calls, so each surface gets a number of its own for
// breaking ties in the sorts.
void SceneRenderer::AddSurfaces(const Candidate& candidate, float distance, int& order,
                                std::vector<SurfaceDraw>& opaque, std::vector<SurfaceDraw>& transparent) {
    if (candidate.mesh == nullptr) {
        SurfaceDraw box;
        box.mesh = &_gpu->meshes.Box();
        // Read from right to left: the unit box is scaled to the renderer's local size, moved to
        // its local centre, then placed in the world. The minimum keeps a flat box from vanishing:
        // a size of (2, 0, 2) becomes (2, 0.001, 2).
        box.model = candidate.model *
                    glm::translate(Engine::Matrix4x4(1.0f), candidate.renderer->localBounds().center()) *
                    glm::scale(Engine::Matrix4x4(1.0f),
                               glm::max(candidate.renderer->localBounds().size(), Engine::Vector3(1e-3f)));
        box.color = kMagenta;
        box.distance = distance;
        box.bounds = candidate.bounds;
        box.order = order++;
        box.receiveShadows = candidate.receiveShadows;
        opaque.push_back(box);
        return;
    }
    const GpuMesh* mesh = candidate.gpuMesh;
    const auto& materials = candidate.renderer->sharedMaterials();
    for (int subMesh = 0; subMesh < static_cast<int>(mesh->subMeshes.size()); ++subMesh) {
        SurfaceDraw surface;
        surface.mesh = mesh;
        surface.subMesh = subMesh;
        // A sub-mesh beyond the end of the material list is treated like an empty slot and gets
        // the default material.
        surface.material = subMesh < static_cast<int>(materials.size())
                               ? materials[static_cast<std::size_t>(subMesh)].get()
                               : nullptr;
        surface.model = candidate.model;
        surface.distance = distance;
        surface.bounds = candidate.bounds;
        surface.order = order++;
        surface.receiveShadows = candidate.receiveShadows;
        surface.color = Engine::Color::white();
        // Colour and texture are settled in steps, later ones having the last word: material, then
        // sprite, then the renderer's property block.
        if (surface.material != nullptr) {
            surface.color = surface.material->color();
            surface.texture = surface.material->mainTexture();
            surface.queue = surface.material->renderQueue();
        } else if (candidate.sprite) {
            surface.material = &_gpu->SpriteMaterial();
            surface.queue = Engine::RenderQueue::kTransparent;
        }
        if (candidate.sprite) {
            // A texture set on the material wins over the sprite's own, while the sprite's tint is
            // multiplied in either way.
            if (surface.texture == nullptr) {
                surface.texture = candidate.spriteTexture;
            }
            surface.color = Multiply(surface.color, candidate.tint);
        }
        if (const auto* block = candidate.renderer->propertyBlock(subMesh)) {
            if (block->HasColor(Material::kColor)) {
                // This replaces the colour and does not multiply it, so for a sprite the tint is
                // lost as well.
                surface.color = block->GetColor(Material::kColor);
            }
            if (block->HasTexture(Material::kMainTexture)) {
                surface.texture = block->GetTexture(Material::kMainTexture);
            }
        }
        (surface.queue >= Engine::RenderQueue::kTransparent ? transparent : opaque).push_back(surface);
    }
}

// Draws everything one camera sees into its texture or the screen. The sorting comes first and
// touches no OpenGL state; the shadow map follows, then the target is bound, because the shadow
// pass draws into a framebuffer of its own.
void SceneRenderer::DrawCamera(Engine::Camera& camera, Frame& frame) {
    Engine::RenderTexture* target = camera.targetTexture.get();
    const Engine::ScreenRect pixels = camera.pixelRect();
    const int x = static_cast<int>(pixels.x);
    const int y = static_cast<int>(pixels.y);
    const int width = static_cast<int>(pixels.width);
    const int height = static_cast<int>(pixels.height);
    // An empty rectangle shows nothing, and leaving here also spares the texture a bind and a read
    // back.
    if (width <= 0 || height <= 0) {
        return;
    }

    // Gather what this camera sees.
    const auto prepareStarted = std::chrono::steady_clock::now();
    const Engine::Matrix4x4 view = camera.worldToCameraMatrix();
    const Engine::Matrix4x4 projection = camera.projectionMatrix();
    const Engine::Vector3 eye = camera.transform()->position();
    std::vector<SurfaceDraw> opaque;
    std::vector<SurfaceDraw> transparent;
    std::vector<const Candidate*> visible;
    int order = 0;
    for (const Candidate& candidate : frame.candidates) {
        // The mask has one bit per layer: layer 3 is bit value 8. A renderer has to be on a chosen
        // layer and touch the view to be drawn.
        if ((camera.cullingMask & (1 << candidate.layer)) == 0 ||
            !camera.FrustumIntersects(candidate.bounds)) {
            ++_stats.renderersCulled;
            continue;
        }
        ++_stats.renderersDrawn;
        visible.push_back(&candidate);
        AddSurfaces(candidate, glm::length(candidate.bounds.center() - eye), order, opaque, transparent);
    }
    // State comes before distance, so surfaces that can share a draw call end up side by side and
    // only those within a batch go from near to far. The order number makes every key different,
    // so an unstable sort still gives one definite result.
    const auto opaqueKey = [](const SurfaceDraw& s) {
        return std::make_tuple(s.queue, s.material, s.mesh, s.subMesh, s.texture, s.receiveShadows,
                               s.distance, s.order);
    };
    std::sort(opaque.begin(), opaque.end(),
              [&](const SurfaceDraw& a, const SurfaceDraw& b) { return opaqueKey(a) < opaqueKey(b); });
    // Blending depends on what is already there, so within a queue the farthest is drawn first.
    // Equal distances keep the order of gathering.
    std::stable_sort(transparent.begin(), transparent.end(), [](const SurfaceDraw& a, const SurfaceDraw& b) {
        if (a.queue != b.queue) {
            return a.queue < b.queue;
        }
        return a.distance > b.distance;
    });

    // What casts into the light's shadow volume around where this camera looks: seen or not.
    const SceneLighting& lighting = frame.lighting;
    std::vector<SurfaceDraw> casters;
    std::optional<ShadowVolume> volume;
    if (lighting.shadows != 0) {
        // Made only when the light casts shadows. Later uses of the volume are reached only with
        // casters in the list, which are collected inside this block.
        volume.emplace(lighting.direction, ShadowCentre(camera, lighting.shadowBoxSize),
                       lighting.shadowBoxSize, ShadowMap::kSize);
        // Takes the transparent surfaces that AddSurfaces sorts out and is then dropped, so they
        // cast no shadow.
        std::vector<SurfaceDraw> blended;
        int casterOrder = 0;
        // Goes through all candidates again and not just the visible ones: an object behind the
        // camera can still throw its shadow into view.
        for (const Candidate& candidate : frame.candidates) {
            if (candidate.castShadows && (camera.cullingMask & (1 << candidate.layer)) != 0 &&
                volume->Admit(candidate.bounds)) {
                AddSurfaces(candidate, 0.0f, casterOrder, casters, blended);
            }
        }
        // The sea takes shadows and casts none (it would shadow its own troughs).
        std::erase_if(casters,
                      [](const SurfaceDraw& s) { return ShaderOf(s.material) == Engine::Shader::Water; });
        // Puts equal meshes next to each other, and equal materials within them, which is the
        // grouping DrawShadowMap looks for.
        std::sort(casters.begin(), casters.end(), [](const SurfaceDraw& a, const SurfaceDraw& b) {
            return std::make_tuple(a.mesh, a.subMesh, a.material, a.order) <
                   std::make_tuple(b.mesh, b.subMesh, b.material, b.order);
        });
    }

    _stats.prepareMilliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - prepareStarted).count();

    // The shadow casters' depth from the light, then the camera's own target.
    const bool shadows = !casters.empty();
    // With no casters the pass is skipped, and below the shader is told there are no shadows, so
    // it does not depend on a map left from an earlier camera.
    if (shadows) {
        DrawShadowMap(casters, lighting, *volume);
    }
    if (target != nullptr) {
        _gpu->targets.Bind(*target);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(x, y, width, height);
    // glClear ignores the viewport but obeys the scissor, which keeps one camera from wiping the
    // part of the target that belongs to another.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    // Clearing depth has no effect while depth writes are off, and an earlier pass may have turned
    // them off.
    glDepthMask(GL_TRUE);
    GLbitfield clear = 0;
    // A skybox camera clears to its background colour too, which is what shows when there is no
    // sky material.
    if (camera.clearFlags == Engine::CameraClearFlags::Skybox ||
        camera.clearFlags == Engine::CameraClearFlags::SolidColor) {
        const Engine::Color& background = camera.backgroundColor;
        glClearColor(background.r, background.g, background.b, background.a);
        clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    } else if (camera.clearFlags == Engine::CameraClearFlags::Depth) {
        // The colours of earlier cameras stay, and this one draws over them whatever their depth
        // was.
        clear = GL_DEPTH_BUFFER_BIT;
    }
    if (clear != 0) {
        glClear(clear);
    }
    glDisable(GL_SCISSOR_TEST);
    if (camera.clearFlags == Engine::CameraClearFlags::Skybox && frame.sky != nullptr) {
        DrawSky(*frame.sky, projection * view);
    }

    // Submit.
    ShaderProgram& program = _gpu->surface;
    // From here the uniforms that hold for the whole camera are set; drawRun sets those that
    // change from run to run. The sky pass used another program, so this one has to be chosen
    // after it.
    glUseProgram(program.id());
    glUniformMatrix4fv(program.Uniform("uView"), 1, GL_FALSE, glm::value_ptr(view));
    glUniformMatrix4fv(program.Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniformMatrix4fv(program.Uniform("uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(_gpu->shadowMap.viewProjection()));
    glUniform3fv(program.Uniform("uAmbient"), 1, glm::value_ptr(lighting.ambient));
    glUniform3fv(program.Uniform("uLightDirection"), 1, glm::value_ptr(lighting.direction));
    glUniform3fv(program.Uniform("uLightColor"), 1, glm::value_ptr(lighting.color));
    glUniform1i(program.Uniform("uShadows"), shadows ? lighting.shadows : 0);
    glUniform1f(program.Uniform("uTime"), static_cast<float>(_world.clock().time));
    glUniform1f(program.Uniform("uShadowStrength"), lighting.shadowStrength);
    // The shadow map sits on unit 1 and the surface's own texture on unit 0. Unit 0 is made active
    // again below, because drawRun binds textures without choosing a unit.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows ? _gpu->shadowMap.texture() : 0);
    glUniform1i(program.Uniform("uFog"), lighting.fog ? 1 : 0);
    glUniform3f(program.Uniform("uFogColor"), lighting.fogColor.r, lighting.fogColor.g, lighting.fogColor.b);
    glUniform1f(program.Uniform("uFogStart"), lighting.fogStart);
    glUniform1f(program.Uniform("uFogEnd"), lighting.fogEnd);
    glUniform1i(program.Uniform("uMainTex"), 0);
    glUniform1i(program.Uniform("uShadowMap"), 1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glActiveTexture(GL_TEXTURE0);

    // Draws count surfaces that lie side by side, with program state taken from the first. The
    // caller must pass only surfaces that SameBatch accepts, or a single one.
    const auto drawRun = [&](const SurfaceDraw* first, std::size_t count, bool isTransparent) {
        const Material* material = first->material;
        // The box for a missing mesh has no material, which would otherwise mean lit; drawn unlit,
        // its magenta stays the same in any light.
        const Engine::Shader shader = material == nullptr && first->mesh == &_gpu->meshes.Box()
                                          ? Engine::Shader::Unlit
                                          : ShaderOf(material);
        // The shader's codes: 0 unlit, 1 lit, 2 water. A shader that is neither lit nor water is
        // drawn as unlit.
        const int shading = shader == Engine::Shader::Lit ? 1 : (shader == Engine::Shader::Water ? 2 : 0);
        glUniform1i(program.Uniform("uShading"), shading);
        glUniform1i(program.Uniform("uReceiveShadows"), first->receiveShadows ? 1 : 0);
        glUniform1i(program.Uniform("uOpaque"), isTransparent ? 0 : 1);
        SetSway(program, shading == 1 ? material : nullptr);
        if (shading == 2) {
            // The material cannot be null here, since water is only ever reported by a material.
            SetWaves(program, *material);
        }
        ApplyBlendAndCull(material != nullptr ? material->blend() : BlendMode::Opaque,
                          material != nullptr ? material->cull() : CullMode::Back, isTransparent);
        glBindTexture(GL_TEXTURE_2D, _gpu->textures.Get(first->texture));
        glBindVertexArray(first->mesh->vertexArray);
        const GpuMesh::Range& range = first->mesh->subMeshes[static_cast<std::size_t>(first->subMesh)];
        // OpenGL takes the start as a byte offset into the index buffer, passed as a pointer:
        // first index 36 with four-byte indices becomes 144.
        const auto* offset =
            reinterpret_cast<const void*>(static_cast<std::size_t>(range.firstIndex) * sizeof(unsigned));
        if (_instancing) {
            _gpu->UploadInstances(first, count);
            glDrawElementsInstanced(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT, offset,
                                    static_cast<GLsizei>(count));
            ++_stats.drawCalls;
            return;
        }
        // One call per renderer: the instance attributes as constants.
        for (unsigned location = MeshCache::kInstanceMatrix; location <= MeshCache::kInstanceColor;
             ++location) {
            // While an attribute array is enabled, OpenGL ignores the constant value set for that
            // location. The five locations, 4 to 8, are switched off for these draws.
            glDisableVertexAttribArray(location);
        }
        for (std::size_t i = 0; i < count; ++i) {
            const float* m = glm::value_ptr(first[i].model);
            for (unsigned column = 0; column < 4; ++column) {
                glVertexAttrib4fv(MeshCache::kInstanceMatrix + column, m + column * 4);
            }
            glVertexAttrib4f(MeshCache::kInstanceColor, first[i].color.r, first[i].color.g, first[i].color.b,
                             first[i].color.a);
            glDrawElements(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT, offset);
            ++_stats.drawCalls;
        }
        for (unsigned location = MeshCache::kInstanceMatrix; location <= MeshCache::kInstanceColor;
             ++location) {
            // The switches belong to the mesh's vertex array, which the shadow and outline passes
            // also draw from with instance data, so they must be on again afterwards.
            glEnableVertexAttribArray(location);
        }
    };
    // The sort has put equal surfaces side by side, so one walk finds the runs: start is the first
    // of a run and end is one past its last.
    for (std::size_t start = 0; start < opaque.size();) {
        std::size_t end = start + 1;
        while (end < opaque.size() && SameBatch(opaque[start], opaque[end])) {
            ++end;
        }
        drawRun(&opaque[start], end - start, false);
        ++_stats.opaqueBatches;
        start = end;
    }
    for (const SurfaceDraw& surface : transparent) {
        // One at a time, even where neighbours could be joined, so the far-to-near order is
        // followed exactly.
        drawRun(&surface, 1, true);
    }
    DrawParticles(camera);
    glBindVertexArray(0);
    // Returned to plain settings for the outlines, the camera hook and the UI. Depth writes matter
    // beyond this camera, as a later depth clear needs them.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);

    DrawOutlines(camera, visible);
    if (_cameraHook) {
        _cameraHook(camera);
    }
    if (_uiList != nullptr) {
        // Given the camera, the UI pass draws what belongs to it; the screen's share is left to
        // RenderFrame.
        const int calls =
            _gpu->ui.Draw(*_uiList, &camera, frame.targetWidth, frame.targetHeight, _gpu->textures);
        _stats.uiDrawCalls += calls;
        _stats.drawCalls += calls;
    }
    if (target != nullptr) {
        // Must stay last: it copies what has been drawn so far and leaves the default framebuffer
        // bound.
        _gpu->targets.ReadBack(*target);
    }
}

// Returns the quad for a sprite and its mirroring, building it on first use. The key is the
// sprite's id with both flips, so up to four quads exist per sprite, and a later change to that
// sprite's bounds or texture coordinates does not reach a quad already built.
Engine::Mesh& SceneRenderer::SpriteMesh(const Engine::Sprite& sprite, bool flipX, bool flipY) {
    auto& mesh = _gpu->spriteMeshes[{sprite.instanceId(), flipX, flipY}];
    if (mesh == nullptr) {
        mesh = std::make_unique<Engine::Mesh>();
        mesh->SetName(sprite.name());
        const Engine::Bounds box = sprite.bounds();
        const Engine::Vector4 uv = sprite.uv();
        // Mirrors about the sprite's origin and not its middle: a box from -1 to 3 becomes -3 to
        // 1. Swapping the ends keeps left below right.
        const float left = flipX ? -box.max().x : box.min().x;
        const float right = flipX ? -box.min().x : box.max().x;
        const float bottom = flipY ? -box.max().y : box.min().y;
        const float top = flipY ? -box.min().y : box.max().y;
        // Swapped along with the positions, so the picture itself is reversed; otherwise the
        // unmirrored image would just be shifted.
        const float u0 = flipX ? uv.z : uv.x;
        const float u1 = flipX ? uv.x : uv.z;
        const float v0 = flipY ? uv.w : uv.y;
        const float v1 = flipY ? uv.y : uv.w;
        mesh->SetVertices({{left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}});
        mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
        mesh->SetUV({{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
        // Up the left side and across to the right, which is clockwise with x to the right and y
        // up, the winding glFrontFace declares as front.
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    }
    return *mesh;
}

// Copies the scene's settings and the first enabled light found into the frame. The loop stops at
// that light, so further ones have no effect; without any, the defaults of SceneLighting remain.
void SceneRenderer::GatherLighting(Frame& frame) const {
    SceneLighting& lighting = frame.lighting;
    const Engine::Color ambient = Engine::RenderSettings::ambientLight();
    lighting.ambient = {ambient.r, ambient.g, ambient.b};
    lighting.fog = Engine::RenderSettings::fog();
    lighting.fogColor = Engine::RenderSettings::fogColor();
    lighting.fogStart = Engine::RenderSettings::fogStartDistance();
    lighting.fogEnd = Engine::RenderSettings::fogEndDistance();
    const Engine::Material* sky = Engine::RenderSettings::skybox();
    // A sky material with another shader is ignored, and cameras then show their background
    // colour.
    frame.sky = sky != nullptr && sky->shader() == Engine::Shader::Sky ? sky : nullptr;
    for (const Engine::Light* light : _world.FindObjectsOfType<Engine::Light>()) {
        if (!light->isActiveAndEnabled()) {
            continue;
        }
        lighting.direction = light->transform()->forward();
        lighting.color = Engine::Vector3(light->color.r, light->color.g, light->color.b) * light->intensity;
        // Relies on the light's enumeration using the same numbers as SceneLighting: 0 none, 1
        // hard, 2 soft.
        lighting.shadows = static_cast<int>(light->shadows);
        lighting.shadowStrength = std::clamp(light->shadowStrength, 0.0f, 1.0f);
        lighting.shadowBoxSize = light->shadowBoxSize;
        break;
    }
}

// Draws each outlined object again as a slightly larger hull. It works on the candidates this
// camera found visible and needs the depth its surfaces have written, so it has to follow them.
void SceneRenderer::DrawOutlines(const Engine::Camera& camera, const std::vector<const Candidate*>& visible) {
    std::vector<std::pair<const Candidate*, const Engine::Outlinable*>> outlined;
    for (const Candidate* candidate : visible) {
        // Boxes for missing meshes have no mesh copy to grow, and sprites are flat quads, so
        // neither gets an outline.
        if (candidate->gpuMesh == nullptr || candidate->sprite) {
            continue;
        }
        // The nearest enabled outline on the renderer's object or above it.
        for (const Engine::Transform* t = candidate->renderer->transform(); t != nullptr; t = t->parent()) {
            const auto* outline = t->sceneObject()->GetComponent<Engine::Outlinable>();
            // A disabled outline does not end the search: the walk goes on to the parents, and the
            // first enabled one is used.
            if (outline != nullptr && outline->isActiveAndEnabled()) {
                outlined.emplace_back(candidate, outline);
                break;
            }
        }
    }
    if (outlined.empty()) {
        return;
    }
    const ShaderProgram& program = _gpu->OutlineProgram();
    glUseProgram(program.id());
    const Engine::Matrix4x4 viewProjection = camera.viewProjectionMatrix();
    glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    // The hull's back faces, grown along the normals, show around the object's silhouette only.
    glCullFace(GL_FRONT);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // At least one, because the width below is divided by it.
    const float pixelHeight = std::max(static_cast<float>(camera.pixelHeight()), 1.0f);
    const Engine::Vector3 eye = camera.transform()->position();
    for (const auto& [candidate, outline] : outlined) {
        // The width in pixels as world units at the object's distance.
        const float unitsPerPixel = camera.orthographic
                                        ? 2.0f * camera.orthographicSize / pixelHeight
                                        : 2.0f * glm::length(candidate->bounds.center() - eye) *
                                              std::tan(glm::radians(camera.fieldOfView) * 0.5f) / pixelHeight;
        // At distance 10 with a 60 degree view and 1080 pixels of height, a pixel is 2 * 10 *
        // tan(30°) / 1080, about 0.0107 units, so a 3 pixel outline is about 0.032 wide. The
        // distance is that of the bounds' centre, so one width holds for the whole object.
        glUniform1f(program.Uniform("uWidth"), outline->outlineWidth * unitsPerPixel);
        const Engine::Color color = outline->outlineColor;
        glUniform4f(program.Uniform("uColor"), color.r, color.g, color.b, color.a);
        SurfaceDraw draw;
        // The placement is all that is taken from the instance; the outline's colour goes in as a
        // uniform.
        draw.model = candidate->model;
        _gpu->UploadInstances(&draw, 1);
        glBindVertexArray(candidate->gpuMesh->vertexArray);
        for (const GpuMesh::Range& range : candidate->gpuMesh->subMeshes) {
            glDrawElementsInstanced(
                GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
                reinterpret_cast<const void*>(static_cast<std::size_t>(range.firstIndex) * sizeof(unsigned)),
                1);
            ++_stats.drawCalls;
        }
    }
    glBindVertexArray(0);
    glCullFace(GL_BACK);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

// Builds camera-facing quads for the live particles in ordinary memory and draws them group by
// group. The quads depend on the camera's directions, so they are made anew for every camera from
// the state that Update left.
void SceneRenderer::DrawParticles(const Engine::Camera& camera) {
    // The systems drawn, grouped by material and texture: one buffer and one draw call each.
    struct Drawn {
        const ParticleSimulation::SystemState* state;
        const Engine::ParticleSystemRenderer* renderer;
    };
    std::map<std::pair<const Material*, const Engine::Texture2D*>, std::vector<Drawn>> groups;
    for (const auto& [id, state] : _gpu->particles.systems()) {
        const Engine::ParticleSystem* system = state.system.get();
        // The system may have been destroyed since the update, in which case its state is still
        // listed but its reference is empty.
        if (system == nullptr || state.particles.empty()) {
            continue;
        }
        const auto* renderer = system->GetComponent<Engine::ParticleSystemRenderer>();
        if (renderer == nullptr || !renderer->isActiveAndEnabled() ||
            (camera.cullingMask & (1 << system->sceneObject()->layer())) == 0) {
            continue;
        }
        const Material* material = renderer->sharedMaterial();
        if (material == nullptr) {
            material = &_gpu->ParticleMaterial();
        }
        const Engine::Sprite* sprite = renderer->sprite();
        // A sprite's texture takes the place of the material's, and the sprite's own coordinates
        // are then used for the quads.
        const Engine::Texture2D* texture =
            sprite != nullptr ? sprite->texture().get() : material->mainTexture();
        groups[{material, texture}].push_back({&state, renderer});
    }
    if (groups.empty()) {
        return;
    }
    _gpu->EnsureParticleBuffer();
    const ShaderProgram& program = _gpu->ParticleProgram();
    glUseProgram(program.id());
    const Engine::Matrix4x4 viewProjection = camera.viewProjectionMatrix();
    glUniformMatrix4fv(program.Uniform("uMatrix"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(program.Uniform("uMainTex"), 0);
    // Quads face the camera: spanned by its right and up directions.
    const Engine::Vector3 right = camera.transform()->right();
    const Engine::Vector3 up = camera.transform()->up();
    const Engine::Vector3 ahead = camera.transform()->forward();
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(_gpu->particleVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _gpu->particleBuffer);
    for (const auto& [key, drawn] : groups) {
        const auto& [material, texture] = key;
        std::vector<float>& vertices = _gpu->particleVertices;
        vertices.clear();
        for (const Drawn& entry : drawn) {
            const Emission& emission = entry.state->emission;
            const Engine::Transform& frame = *entry.state->system->transform();
            const Engine::Matrix4x4 toWorld = frame.localToWorldMatrix();
            const Engine::Sprite* sprite = entry.renderer->sprite();
            const Engine::Vector4 uv = sprite != nullptr ? sprite->uv() : Engine::Vector4(0, 0, 1, 1);
            const bool stretch = entry.renderer->renderMode() == Engine::ParticleSystemRenderMode::Stretch;
            for (const Particle& particle : entry.state->particles) {
                // The share of its life a particle has used: age 0.5 of a lifetime of 2 gives
                // 0.25. Size and colour curves are read at this point.
                const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
                const float half = 0.5f * emission.SizeAt(particle, t);
                const Engine::Color c = emission.ColorAt(t);
                Engine::Vector3 position = particle.position;
                Engine::Vector3 velocity = particle.velocity;
                // Particles kept in the system's frame are brought into the world here. The fourth
                // component of 0 leaves the system's position out of the velocity. The quad's size
                // is not scaled by the system's transform.
                if (emission.local) {
                    position = Engine::MultiplyPoint(toWorld, position);
                    velocity = Engine::Vector3(toWorld * Engine::Vector4(velocity, 0.0f));
                }
                // The quad's half sides: across and along (its length).
                Engine::Vector3 across = right * half;
                Engine::Vector3 along = up * half;
                const Engine::Vector3 seen = velocity - ahead * glm::dot(velocity, ahead);
                // Only the motion across the view gives a direction to stretch in. A particle
                // moving straight towards or away from the camera has almost none, and normalising
                // it would divide by nearly zero, so it is drawn as an ordinary quad.
                if (stretch && glm::length(seen) > 1e-5f) {
                    const Engine::Vector3 axis = glm::normalize(seen);
                    // Size 0.2 with a length scale of 2 gives 0.4; speed 5 with a velocity scale
                    // of 0.1 adds 0.5. The quad is 0.9 long, and half of that goes to each side of
                    // its centre.
                    const float length = 2.0f * half * entry.renderer->lengthScale() +
                                         glm::length(velocity) * entry.renderer->velocityScale();
                    along = axis * (0.5f * length);
                    across = glm::normalize(glm::cross(axis, ahead)) * half;
                } else if (particle.rotation != 0.0f) {
                    const float cosine = std::cos(particle.rotation);
                    const float sine = std::sin(particle.rotation);
                    // Turns both half sides by the same angle within the camera's plane, so the
                    // quad stays square and keeps facing the camera.
                    across = (right * cosine + up * sine) * half;
                    along = (up * cosine - right * sine) * half;
                }
                const Engine::Vector3 corners[4] = {position - across - along, position - across + along,
                                                    position + across + along, position + across - along};
                const float uvs[4][2] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
                // Two triangles sharing a diagonal: six vertices of nine floats, so 54 floats per
                // particle.
                for (int index : {0, 1, 2, 0, 2, 3}) {
                    const Engine::Vector3& p = corners[index];
                    vertices.insert(vertices.end(),
                                    {p.x, p.y, p.z, uvs[index][0], uvs[index][1], c.r, c.g, c.b, c.a});
                }
            }
        }
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                     vertices.data(), GL_STREAM_DRAW);
        const Engine::Color tint = material->color();
        glUniform4f(program.Uniform("uTint"), tint.r, tint.g, tint.b, tint.a);
        // Drawn as transparent whatever the blend mode, so particles do not write depth and do not
        // cut each other out. Culling is off because a stretched quad may face either way.
        ApplyBlendAndCull(material->blend(), CullMode::Off, true);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, _gpu->textures.Get(texture));
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size() / 9));
        ++_stats.drawCalls;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

// Draws the casters' depth as seen from the light. The list has to be sorted by mesh, sub-mesh and
// material, as DrawCamera does, for runs to be found. Instancing is used here even when it is
// switched off for surfaces.
void SceneRenderer::DrawShadowMap(const std::vector<SurfaceDraw>& casters, const SceneLighting& lighting,
                                  const ShadowVolume& volume) {
    _gpu->shadowMap.SetFiltered(lighting.shadows == 2);
    _gpu->shadowMap.Begin(volume);
    const ShaderProgram& program = _gpu->shadowMap.program();
    // glUniform calls act on the program in use, so this and SetSway below have to come after
    // Begin.
    glUniform1f(program.Uniform("uTime"), static_cast<float>(_world.clock().time));
    // One call per mesh, and per material where a material sways.
    const auto sways = [](const SurfaceDraw& s) {
        return ShaderOf(s.material) == Engine::Shader::Lit && s.material != nullptr &&
               Engine::Sway::Of(*s.material).moves();
    };
    for (std::size_t start = 0; start < casters.size();) {
        const SurfaceDraw& first = casters[start];
        const bool swaying = sways(first);
        std::size_t end = start + 1;
        // Without sway the material makes no difference to the depth, so still casters join across
        // materials: three crates with three still materials are one draw. A swaying caster joins
        // only those with its own material, because the sway is a uniform for the whole draw.
        while (end < casters.size() && casters[end].mesh == first.mesh &&
               casters[end].subMesh == first.subMesh &&
               (casters[end].material == first.material || (!swaying && !sways(casters[end])))) {
            ++end;
        }
        SetSway(program, swaying ? first.material : nullptr);
        _gpu->UploadInstances(&first, end - start);
        glBindVertexArray(first.mesh->vertexArray);
        const GpuMesh::Range& range = first.mesh->subMeshes[static_cast<std::size_t>(first.subMesh)];
        glDrawElementsInstanced(
            GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<std::size_t>(range.firstIndex) * sizeof(unsigned)),
            static_cast<GLsizei>(end - start));
        ++_stats.drawCalls;
        start = end;
    }
    glBindVertexArray(0);
    _gpu->shadowMap.End();
}

// Fills the view with the sky before any surface is drawn. The inverse matrix leads from screen
// positions back into the world, which gives the shader the direction behind each pixel.
void SceneRenderer::DrawSky(const Engine::Material& sky, const Engine::Matrix4x4& viewProjection) {
    const ShaderProgram& program = _gpu->sky;
    glUseProgram(program.id());
    const Engine::Matrix4x4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(program.Uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
    // Uses the colour stored under the name in the material, or the fallback when the material has
    // none.
    const auto color = [&](const char* uniform, std::string_view name, const Engine::Color& fallback) {
        const Engine::Color value = sky.GetColor(name, fallback);
        glUniform4f(program.Uniform(uniform), value.r, value.g, value.b, value.a);
    };
    color("uSkyColor", "_SkyColor", sky.color());
    color("uHorizonColor", "_HorizonColor", Engine::Color(0.85f, 0.9f, 0.95f));
    color("uGroundColor", "_GroundColor", Engine::Color(0.35f, 0.35f, 0.38f));
    // The sky neither tests nor writes depth, so every surface drawn later covers it. DrawCamera
    // turns the test on again, while depth writes are restored here.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_gpu->emptyVertexArray);
    // Three vertices without any attribute data; the vertex program has only their index to place
    // them by.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    ++_stats.drawCalls;
}

// Copies the screen's framebuffer into a new texture that the caller owns. It has to run after the
// frame is drawn and before the buffers are swapped, since the back buffer's content is undefined
// after a swap.
std::unique_ptr<Engine::Texture2D> SceneRenderer::ReadScreenPixels() const {
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    auto texture = std::make_unique<Engine::Texture2D>(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Writes width * height * 4 bytes straight into the texture's pixels, bottom row first. The
    // pack alignment of 1 set above means no padding is added to the rows.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texture->mutablePixels().data());
    texture->Apply();
    return texture;
}

} // namespace Render
