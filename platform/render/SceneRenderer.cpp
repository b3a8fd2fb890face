#include "platform/render/SceneRenderer.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <tuple>

#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/CameraRendering.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/MeshFilter.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/render/MeshCache.h"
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
    Engine::Vector3 color{0.0f};
    Engine::Vector3 ambient{0.2f, 0.2f, 0.2f};
    // 0 none, 1 hard, 2 soft.
    int shadows = 0;
    bool fog = false;
    Engine::Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
};

// One sub-mesh of one renderer, as a camera draws it.
struct SurfaceDraw {
    const GpuMesh* mesh = nullptr;
    int subMesh = 0;
    // Null: the default material (lit white); the magenta box has its own colour.
    const Engine::Material* material = nullptr;
    const Engine::Texture2D* texture = nullptr;
    Engine::Matrix4x4 model{1.0f};
    Engine::Bounds bounds;
    Engine::Color color;
    float distance = 0.0f;
    int queue = Engine::RenderQueue::kGeometry;
    // Gathering order, for stable ties.
    int order = 0;
};

namespace {

using Engine::BlendMode;
using Engine::CullMode;
using Engine::Material;

constexpr Engine::Color kMagenta{1.0f, 0.0f, 1.0f, 1.0f};

// What one mesh renderer of the frame offers each camera.
struct Candidate {
    Engine::MeshRenderer* renderer = nullptr;
    const Engine::Mesh* mesh = nullptr;
    // Null for a refused mesh.
    const GpuMesh* gpuMesh = nullptr;
    Engine::Bounds bounds;
    Engine::Matrix4x4 model{1.0f};
    int layer = 0;
};

void ApplyBlendAndCull(BlendMode blend, CullMode cull, bool transparent) {
    if (blend == BlendMode::Opaque && !transparent) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    } else {
        glEnable(GL_BLEND);
        if (blend == BlendMode::Additive) {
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
        glCullFace(cull == CullMode::Back ? GL_BACK : GL_FRONT);
    }
}

// The axis-aligned box around a local box placed by the matrix.
Engine::Bounds WorldBounds(const Engine::Bounds& local, const Engine::Matrix4x4& model) {
    const Engine::Vector3 centre = Engine::MultiplyPoint(model, local.center());
    const Engine::Vector3 e = local.extents();
    Engine::Vector3 extents(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        extents += glm::abs(Engine::Vector3(model[axis]) * e[axis]);
    }
    return Engine::Bounds(centre, extents * 2.0f);
}

bool SameBatch(const SurfaceDraw& a, const SurfaceDraw& b) {
    return a.queue == b.queue && a.material == b.material && a.mesh == b.mesh && a.subMesh == b.subMesh &&
           a.texture == b.texture;
}

void PutInstance(std::vector<float>& out, const Engine::Matrix4x4& model, const Engine::Color& color) {
    const float* m = glm::value_ptr(model);
    out.insert(out.end(), m, m + 16);
    out.insert(out.end(), {color.r, color.g, color.b, color.a});
}

} // namespace

struct SceneRenderer::Gpu {
    MeshCache meshes;
    TextureCache textures;
    RenderTargets targets;
    UiPass ui;
    ShadowMap shadowMap;
    ShaderProgram surface;
    ShaderProgram sky;
    unsigned emptyVertexArray = 0;
    std::vector<float> instances;

    ~Gpu() {
        if (emptyVertexArray != 0) {
            glDeleteVertexArrays(1, &emptyVertexArray);
        }
    }
    void EnsurePrograms() {
        if (surface.id() == 0) {
            surface =
                ShaderProgram("the surface shader", Shaders::SurfaceVertex(), Shaders::SurfaceFragment());
            sky = ShaderProgram("the sky", Shaders::SkyVertex(), Shaders::SkyFragment());
            glGenVertexArrays(1, &emptyVertexArray);
        }
    }
    // Puts the instance data of a run of surfaces into the shared instance buffer.
    void UploadInstances(const SurfaceDraw* first, std::size_t count) {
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
        emptyVertexArray = 0;
    }
};

struct SceneRenderer::Frame {
    std::vector<Candidate> candidates;
    SceneLighting lighting;
    // The scene's sky material, for cameras clearing to the sky.
    const Material* sky = nullptr;
    int targetWidth = 0;
    int targetHeight = 0;
};

SceneRenderer::SceneRenderer(Engine::World& world)
    : _world(world)
    , _gpu(std::make_unique<Gpu>()) {
    _renderHook = world.AddHook(Engine::FramePhase::Render, [this] { RenderFrame(); });
    world.Service<UI::UiSystem>().SetRenderHook([this](const UI::DrawList& list) { _uiList = &list; });
    world.Service<Engine::CameraRendering>().SetDrawer(
        [this](Engine::Camera& camera) { RenderCamera(camera); });
}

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

void SceneRenderer::Gather(Frame& frame) {
    frame.targetWidth = Engine::Screen::width();
    frame.targetHeight = Engine::Screen::height();
    for (Engine::MeshRenderer* renderer : _world.FindObjectsOfType<Engine::MeshRenderer>()) {
        if (!renderer->isActiveAndEnabled()) {
            continue;
        }
        Candidate candidate;
        candidate.renderer = renderer;
        const auto* filter = renderer->GetComponent<Engine::MeshFilter>();
        candidate.mesh = filter != nullptr ? filter->sharedMesh() : nullptr;
        candidate.model = renderer->transform()->localToWorldMatrix();
        if (candidate.mesh != nullptr) {
            candidate.gpuMesh = _gpu->meshes.Get(*candidate.mesh);
            if (candidate.gpuMesh == nullptr) {
                continue;
            }
            candidate.bounds = WorldBounds(candidate.gpuMesh->bounds, candidate.model);
        } else {
            candidate.bounds = renderer->bounds();
        }
        candidate.layer = renderer->sceneObject()->layer();
        frame.candidates.push_back(candidate);
    }
}

void SceneRenderer::RenderCamera(Engine::Camera& camera) {
    _gpu->EnsurePrograms();
    Frame frame;
    Gather(frame);
    glFrontFace(GL_CW);
    DrawCamera(camera, frame);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, frame.targetWidth, frame.targetHeight);
}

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
    if (ui != nullptr) {
        _gpu->ui.Upload(*ui);
    }
    for (Engine::Camera* camera : cameras) {
        DrawCamera(*camera, frame);
        ++_stats.cameras;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, frame.targetWidth, frame.targetHeight);
    if (_overlayHook) {
        _overlayHook();
    }
    if (ui != nullptr) {
        const int calls = _gpu->ui.Draw(*ui, nullptr, frame.targetWidth, frame.targetHeight, _gpu->textures);
        _stats.uiDrawCalls += calls;
        _stats.drawCalls += calls;
    }
    _gpu->meshes.EndFrame();
    _gpu->textures.EndFrame();
    _stats.cpuMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

void SceneRenderer::DrawCamera(Engine::Camera& camera, Frame& frame) {
    Engine::RenderTexture* target = camera.targetTexture.get();
    const Engine::ScreenRect pixels = camera.pixelRect();
    const int x = static_cast<int>(pixels.x);
    const int y = static_cast<int>(pixels.y);
    const int width = static_cast<int>(pixels.width);
    const int height = static_cast<int>(pixels.height);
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
    int order = 0;
    for (const Candidate& candidate : frame.candidates) {
        if ((camera.cullingMask & (1 << candidate.layer)) == 0 ||
            !camera.FrustumIntersects(candidate.bounds)) {
            ++_stats.renderersCulled;
            continue;
        }
        ++_stats.renderersDrawn;
        const float distance = glm::length(candidate.bounds.center() - eye);
        if (candidate.mesh == nullptr) {
            SurfaceDraw box;
            box.mesh = &_gpu->meshes.Box();
            box.model = candidate.model *
                        glm::translate(Engine::Matrix4x4(1.0f), candidate.renderer->localBounds().center()) *
                        glm::scale(Engine::Matrix4x4(1.0f), glm::max(candidate.renderer->localBounds().size(),
                                                                     Engine::Vector3(1e-3f)));
            box.color = kMagenta;
            box.distance = distance;
            box.bounds = candidate.bounds;
            box.order = order++;
            opaque.push_back(box);
            continue;
        }
        const GpuMesh* mesh = candidate.gpuMesh;
        const auto& materials = candidate.renderer->sharedMaterials();
        for (int subMesh = 0; subMesh < static_cast<int>(mesh->subMeshes.size()); ++subMesh) {
            SurfaceDraw surface;
            surface.mesh = mesh;
            surface.subMesh = subMesh;
            surface.material = subMesh < static_cast<int>(materials.size())
                                   ? materials[static_cast<std::size_t>(subMesh)].get()
                                   : nullptr;
            surface.model = candidate.model;
            surface.distance = distance;
            surface.bounds = candidate.bounds;
            surface.order = order++;
            surface.color = Engine::Color::white();
            if (surface.material != nullptr) {
                surface.color = surface.material->color();
                surface.texture = surface.material->mainTexture();
                surface.queue = surface.material->renderQueue();
            }
            if (const auto* block = candidate.renderer->propertyBlock(subMesh)) {
                if (block->HasColor(Material::kColor)) {
                    surface.color = block->GetColor(Material::kColor);
                }
                if (block->HasTexture(Material::kMainTexture)) {
                    surface.texture = block->GetTexture(Material::kMainTexture);
                }
            }
            (surface.queue >= Engine::RenderQueue::kTransparent ? transparent : opaque).push_back(surface);
        }
    }
    const auto opaqueKey = [](const SurfaceDraw& s) {
        return std::make_tuple(s.queue, s.material, s.mesh, s.subMesh, s.texture, s.distance, s.order);
    };
    std::sort(opaque.begin(), opaque.end(),
              [&](const SurfaceDraw& a, const SurfaceDraw& b) { return opaqueKey(a) < opaqueKey(b); });
    std::stable_sort(transparent.begin(), transparent.end(), [](const SurfaceDraw& a, const SurfaceDraw& b) {
        if (a.queue != b.queue) {
            return a.queue < b.queue;
        }
        return a.distance > b.distance;
    });

    _stats.prepareMilliseconds +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - prepareStarted).count();

    // The shadow casters' depth from the light, then the camera's own target.
    const SceneLighting& lighting = frame.lighting;
    const bool shadows = lighting.shadows != 0 && !opaque.empty();
    if (shadows) {
        DrawShadowMap(opaque, lighting);
    }
    if (target != nullptr) {
        _gpu->targets.Bind(*target);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    glDepthMask(GL_TRUE);
    GLbitfield clear = 0;
    if (camera.clearFlags == Engine::CameraClearFlags::Skybox ||
        camera.clearFlags == Engine::CameraClearFlags::SolidColor) {
        const Engine::Color& background = camera.backgroundColor;
        glClearColor(background.r, background.g, background.b, background.a);
        clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    } else if (camera.clearFlags == Engine::CameraClearFlags::Depth) {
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
    glUseProgram(program.id());
    glUniformMatrix4fv(program.Uniform("uView"), 1, GL_FALSE, glm::value_ptr(view));
    glUniformMatrix4fv(program.Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniformMatrix4fv(program.Uniform("uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(_gpu->shadowMap.viewProjection()));
    glUniform3fv(program.Uniform("uAmbient"), 1, glm::value_ptr(lighting.ambient));
    glUniform3fv(program.Uniform("uLightDirection"), 1, glm::value_ptr(lighting.direction));
    glUniform3fv(program.Uniform("uLightColor"), 1, glm::value_ptr(lighting.color));
    glUniform1i(program.Uniform("uShadows"), shadows ? lighting.shadows : 0);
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

    const auto drawRun = [&](const SurfaceDraw* first, std::size_t count, bool isTransparent) {
        const Material* material = first->material;
        const bool lit = material == nullptr ? first->mesh != &_gpu->meshes.Box()
                                             : material->shader() == Engine::Shader::Lit;
        glUniform1i(program.Uniform("uLit"), lit ? 1 : 0);
        ApplyBlendAndCull(material != nullptr ? material->blend() : BlendMode::Opaque,
                          material != nullptr ? material->cull() : CullMode::Back, isTransparent);
        glBindTexture(GL_TEXTURE_2D, _gpu->textures.Get(first->texture));
        glBindVertexArray(first->mesh->vertexArray);
        const GpuMesh::Range& range = first->mesh->subMeshes[static_cast<std::size_t>(first->subMesh)];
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
            glEnableVertexAttribArray(location);
        }
    };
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
        drawRun(&surface, 1, true);
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);

    if (_cameraHook) {
        _cameraHook(camera);
    }
    if (_uiList != nullptr) {
        const int calls =
            _gpu->ui.Draw(*_uiList, &camera, frame.targetWidth, frame.targetHeight, _gpu->textures);
        _stats.uiDrawCalls += calls;
        _stats.drawCalls += calls;
    }
    if (target != nullptr) {
        _gpu->targets.ReadBack(*target);
    }
}

void SceneRenderer::DrawShadowMap(const std::vector<SurfaceDraw>& opaque, const SceneLighting& lighting) {
    Engine::Bounds casters = opaque.front().bounds;
    for (const SurfaceDraw& surface : opaque) {
        casters.Encapsulate(surface.bounds);
    }
    _gpu->shadowMap.SetFiltered(lighting.shadows == 2);
    _gpu->shadowMap.Begin(lighting.direction, casters);
    for (std::size_t start = 0; start < opaque.size();) {
        std::size_t end = start + 1;
        while (end < opaque.size() && opaque[end].mesh == opaque[start].mesh &&
               opaque[end].subMesh == opaque[start].subMesh) {
            ++end;
        }
        const SurfaceDraw& first = opaque[start];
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

void SceneRenderer::DrawSky(const Engine::Material& sky, const Engine::Matrix4x4& viewProjection) {
    const ShaderProgram& program = _gpu->sky;
    glUseProgram(program.id());
    const Engine::Matrix4x4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(program.Uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
    const auto color = [&](const char* uniform, std::string_view name, const Engine::Color& fallback) {
        const Engine::Color value = sky.GetColor(name, fallback);
        glUniform4f(program.Uniform(uniform), value.r, value.g, value.b, value.a);
    };
    color("uSkyColor", "_SkyColor", sky.color());
    color("uHorizonColor", "_HorizonColor", Engine::Color(0.85f, 0.9f, 0.95f));
    color("uGroundColor", "_GroundColor", Engine::Color(0.35f, 0.35f, 0.38f));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_gpu->emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    ++_stats.drawCalls;
}

std::unique_ptr<Engine::Texture2D> SceneRenderer::ReadScreenPixels() const {
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    auto texture = std::make_unique<Engine::Texture2D>(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texture->mutablePixels().data());
    texture->Apply();
    return texture;
}

} // namespace Render
