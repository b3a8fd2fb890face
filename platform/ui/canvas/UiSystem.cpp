#include "platform/ui/canvas/UiSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/RectMask2D.h"
#include "platform/ui/text/Font.h"

namespace UI {

using Engine::Matrix4x4;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float kPi = 3.14159265358979f;

bool DrawsAsOverlay(const Canvas& root) {
    return root.renderMode == RenderMode::ScreenSpaceOverlay ||
           (root.renderMode == RenderMode::ScreenSpaceCamera && !root.worldCamera);
}

Vector2 ToPlane(const Matrix4x4& matrix, const Vector2& point) {
    const glm::vec4 moved = matrix * glm::vec4(point.x, point.y, 0.0f, 1.0f);
    return {moved.x, moved.y};
}

Rect Bounds(const std::array<Vector3, 4>& corners, const Matrix4x4& toCanvas) {
    Vector2 min(INFINITY);
    Vector2 max(-INFINITY);
    for (const Vector3& corner : corners) {
        const glm::vec4 p = toCanvas * glm::vec4(corner, 1.0f);
        min = glm::min(min, Vector2(p.x, p.y));
        max = glm::max(max, Vector2(p.x, p.y));
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void PaintChecks(Engine::Texture2D& texture) {
    texture.Reinitialize(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            texture.SetPixel(x, y, magenta ? Engine::Color(1, 0, 1, 1) : Engine::Color::white());
        }
    }
}

} // namespace

struct UiSystem::Batch {
    Canvas* canvas;
    Canvas* root;
    bool overlay;
    float alpha;
    bool blocked;
    std::shared_ptr<const std::vector<ClipRect>> clips;
    std::vector<Visit> visits;
    std::vector<std::shared_ptr<const std::vector<ClipRect>>> clipStore;
};

UiSystem::UiSystem(Engine::World& world)
    : _world(world) {
    PaintChecks(_missingTexture);
    _layoutHook = _world.AddHook(Engine::FramePhase::Layout, [this] { UpdateFrame(); });
}

UiSystem::~UiSystem() = default;

void UiSystem::Register(Canvas& canvas) {
    for (const auto& known : _canvases) {
        if (known.get() == &canvas) {
            return;
        }
    }
    _canvases.emplace_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
    std::erase_if(_canvases,
                  [&](const Engine::Ref<Canvas>& known) { return known.get() == &canvas || !known; });
}

std::vector<Canvas*> UiSystem::canvases() const {
    std::vector<Canvas*> result;
    for (const auto& canvas : _canvases) {
        if (Canvas* alive = canvas.get()) {
            result.push_back(alive);
        }
    }
    return result;
}

void UiSystem::UpdateFrame() {
    PlaceRootCanvases();
    _layout.RebuildDirty(*this);
    BuildDrawList();
    if (_renderHook) {
        _renderHook(_drawList);
    }
}

// ---- root canvases ----

void UiSystem::PlaceRootCanvases() {
    const Vector2 screen(static_cast<float>(Engine::Screen::width()),
                         static_cast<float>(Engine::Screen::height()));
    for (Canvas* canvas : canvases()) {
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) {
            continue;
        }
        if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler != nullptr && scaler->enabled()) {
            canvas->SetScaleFactor(scaler->ComputeScaleFactor(screen));
        }
        if (canvas->renderMode == RenderMode::WorldSpace) {
            continue;
        }
        const float scale = canvas->scaleFactor();
        Engine::Transform& placed = *canvas->transform();
        RectTransform& rect = canvas->rectTransform();
        Vector3 position(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
        Engine::Quaternion rotation;
        float worldScale = scale;
        if (Engine::Camera* camera = canvas->worldCamera.get();
            camera != nullptr && canvas->renderMode == RenderMode::ScreenSpaceCamera) {
            const Engine::Transform& eye = *camera->transform();
            const float distance = canvas->planeDistance;
            const float viewHeight = camera->orthographic
                                         ? 2.0f * camera->orthographicSize
                                         : 2.0f * distance * std::tan(camera->fieldOfView * kPi / 360.0f);
            worldScale = scale * viewHeight / std::max(screen.y, 1.0f);
            position = eye.position() + eye.forward() * distance;
            rotation = eye.rotation();
        }
        placed.SetPosition(position);
        placed.SetRotation(rotation);
        placed.SetLocalScale({worldScale, worldScale, worldScale});
        const Vector2 size = screen / scale;
        if (rect.anchorMin() != Vector2(0.0f) || rect.anchorMax() != Vector2(0.0f)) {
            rect.SetAnchors(Vector2(0.0f), Vector2(0.0f));
        }
        if (rect.pivot() != Vector2(0.5f)) {
            rect.SetPivot(Vector2(0.5f));
        }
        if (rect.sizeDelta() != size) {
            rect.SetSizeDelta(size);
        } else {
            rect.anchoredPosition(); // notes the move made through the transform
        }
    }
}

// ---- the walk ----

const std::vector<UiNode*>& UiSystem::NodesOf(const Engine::SceneObject& object) {
    ObjectNodes& entry = _nodeCache[&object];
    const std::size_t count = object.componentCount();
    bool same = entry.components.size() == count;
    for (std::size_t c = 0; same && c < count; ++c) {
        same = entry.components[c].get() == object.GetComponentAt(c);
    }
    if (!same) {
        entry.components.clear();
        entry.nodes.clear();
        for (std::size_t c = 0; c < count; ++c) {
            Engine::Component* component = object.GetComponentAt(c);
            entry.components.emplace_back(component);
            if (auto* node = dynamic_cast<UiNode*>(component)) {
                entry.nodes.push_back(node);
            }
        }
    }
    return entry.nodes;
}

void UiSystem::WalkGraphics(const std::function<void(const Visit&)>& visit, const Canvas* onlyRoot) {
    std::vector<std::unique_ptr<Batch>> batches;
    for (Canvas* canvas : canvases()) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas() &&
            (onlyRoot == nullptr || onlyRoot == canvas)) {
            batches.push_back(std::make_unique<Batch>(
                Batch{canvas, canvas, DrawsAsOverlay(*canvas), 1.0f, false, nullptr, {}, {}}));
        }
    }
    struct State {
        float alpha;
        bool blocked;
        std::shared_ptr<const std::vector<ClipRect>> clips;
    };
    std::size_t visited = 0;
    // Batches found while walking are appended and walked in turn.
    for (std::size_t index = 0; index < batches.size(); ++index) {
        Batch& batch = *batches[index];
        const Matrix4x4 rootToWorld = batch.root->transform()->localToWorldMatrix();
        const Matrix4x4 rootFromWorld = glm::inverse(rootToWorld);
        std::function<void(Engine::SceneObject&, const Matrix4x4&, State)> walk =
            [&](Engine::SceneObject& object, const Matrix4x4& toCanvas, State state) {
                if (!object.activeInHierarchy()) {
                    return;
                }
                // The object's UI components, found with one type check each; groups apply first,
                // then a nested canvas, then the graphics and masks in component order.
                ++visited;
                UiNode* nodes[16];
                std::size_t nodeCount = 0;
                for (UiNode* node : NodesOf(object)) {
                    if (node->enabled() && nodeCount < 16) {
                        nodes[nodeCount++] = node;
                    }
                }
                for (std::size_t n = 0; n < nodeCount; ++n) {
                    if (nodes[n]->uiKind() != UiNode::Kind::CanvasGroup) {
                        continue;
                    }
                    auto* group = static_cast<CanvasGroup*>(nodes[n]);
                    const float alpha = std::clamp(group->alpha, 0.0f, 1.0f);
                    state.alpha = group->ignoreParentGroups ? alpha : state.alpha * alpha;
                    state.blocked =
                        (group->ignoreParentGroups ? false : state.blocked) || !group->blocksRaycasts;
                }
                if (&object != batch.canvas->sceneObject()) {
                    for (std::size_t n = 0; n < nodeCount; ++n) {
                        if (nodes[n]->uiKind() != UiNode::Kind::Canvas) {
                            continue;
                        }
                        auto* nested = static_cast<Canvas*>(nodes[n]);
                        if (nested->overrideSorting) {
                            batches.push_back(std::make_unique<Batch>(Batch{nested,
                                                                            batch.root,
                                                                            batch.overlay,
                                                                            state.alpha,
                                                                            state.blocked,
                                                                            state.clips,
                                                                            {},
                                                                            {}}));
                            return;
                        }
                        break;
                    }
                }
                for (std::size_t n = 0; n < nodeCount; ++n) {
                    if (nodes[n]->uiKind() == UiNode::Kind::Graphic) {
                        batch.visits.push_back({static_cast<Graphic*>(nodes[n]), batch.canvas, batch.root,
                                                rootToWorld, toCanvas, state.alpha, state.blocked,
                                                state.clips.get()});
                        continue;
                    }
                    if (nodes[n]->uiKind() != UiNode::Kind::Mask) {
                        continue;
                    }
                    auto* mask = static_cast<RectMask2D*>(nodes[n]);
                    auto clips = std::make_shared<std::vector<ClipRect>>();
                    if (state.clips) {
                        *clips = *state.clips;
                    }
                    const RectTransform& rect = RectOf(object);
                    clips->push_back({Bounds(rect.GetLocalCorners(), toCanvas), mask->inverted()});
                    batch.clipStore.push_back(clips);
                    state.clips = clips;
                }
                for (std::size_t i = 0; i < object.childCount(); ++i) {
                    Engine::SceneObject& child = *object.GetChildObject(i);
                    const Engine::Transform& placed = *child.transform();
                    walk(child,
                         toCanvas *
                             Engine::TRS(placed.localPosition(), placed.localRotation(), placed.localScale()),
                         state);
                }
            };
        Engine::SceneObject& start = *batch.canvas->sceneObject();
        walk(start, rootFromWorld * start.transform()->localToWorldMatrix(),
             State{batch.alpha, batch.blocked, batch.clips});
    }
    // Objects that are gone leave entries behind; start afresh when they outnumber the living.
    if (onlyRoot == nullptr && _nodeCache.size() > 2 * visited + 64) {
        _nodeCache.clear();
    }
    std::stable_sort(batches.begin(), batches.end(), [](const auto& a, const auto& b) {
        if (a->overlay != b->overlay) {
            return !a->overlay;
        }
        return a->canvas->sortingOrder < b->canvas->sortingOrder;
    });
    for (const auto& batch : batches) {
        for (const Visit& each : batch->visits) {
            visit(each);
        }
    }
}

// ---- draw list ----

void UiSystem::BuildDrawList() {
    // Each graphic's draw data is made again only when something it depends on changed; when
    // nothing did and the same graphics draw in the same order, last frame's list stands.
    _frame.clear();
    bool unchanged = _drawListBuilt;
    std::size_t position = 0;
    WalkGraphics([&](const Visit& visit) {
        const Drawn drawn{visit.graphic, visit.sortingCanvas, Prepare(visit, unchanged)};
        unchanged = unchanged && position < _lastFrame.size() && _lastFrame[position] == drawn;
        ++position;
        _frame.push_back(drawn);
    });
    if (unchanged && position == _lastFrame.size()) {
        return;
    }
    _drawList.Clear();
    ++_drawList.revision;
    for (const Drawn& drawn : _frame) {
        if (drawn.draws) {
            Append(drawn.graphic->drawCache(), drawn.sortingCanvas);
        }
    }
    _lastFrame.swap(_frame);
    _drawListBuilt = true;
}

bool UiSystem::Prepare(const Visit& visit, bool& unchanged) {
    if (visit.alpha <= 0.0f) {
        return false;
    }
    Graphic& graphic = *visit.graphic;
    Canvas& root = *visit.rootCanvas;
    const MeshBuilder& mesh = graphic.mesh(root.scaleFactor());
    if (mesh.indices.empty()) {
        return false;
    }
    const bool overlay = DrawsAsOverlay(root);
    const Matrix4x4& toOutput = visit.toOutput;
    const Engine::Texture2D* mainTexture = graphic.mainTexture();
    const Engine::Color tint = graphic.tint();
    GraphicDrawCache& cache = graphic.drawCache();
    static const std::vector<ClipRect> kNoClips;
    const std::vector<ClipRect>& clips = visit.clips != nullptr ? *visit.clips : kNoClips;
    const Engine::Camera* camera = overlay ? nullptr : root.worldCamera.get();
    if (!cache.valid || cache.meshRevision != graphic.meshRevision() || cache.toCanvas != visit.toCanvas ||
        cache.toOutput != toOutput || cache.alpha != visit.alpha || !(cache.tint == tint) ||
        cache.mainTexture != mainTexture || cache.material != graphic.material || cache.camera != camera ||
        cache.overlay != overlay || !SameClips(cache.clips, clips)) {
        cache.meshRevision = graphic.meshRevision();
        cache.toCanvas = visit.toCanvas;
        cache.toOutput = toOutput;
        cache.alpha = visit.alpha;
        cache.tint = tint;
        cache.mainTexture = mainTexture;
        cache.material = graphic.material;
        cache.camera = camera;
        cache.overlay = overlay;
        cache.clips = clips;
        Build(cache, mesh, graphic, overlay, camera);
        cache.valid = true;
        unchanged = false;
    }
    return true;
}

bool UiSystem::SameClips(const std::vector<ClipRect>& a, const std::vector<ClipRect>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!(a[i].rect == b[i].rect) || a[i].inverted != b[i].inverted) {
            return false;
        }
    }
    return true;
}

void UiSystem::Build(GraphicDrawCache& cache, const MeshBuilder& mesh, const Graphic& graphic, bool overlay,
                     const Engine::Camera* camera) {
    cache.vertices.clear();
    cache.indices.clear();
    cache.commands.clear();
    const Matrix4x4& toOutput = cache.toOutput;
    const Matrix4x4& toCanvas = cache.toCanvas;
    const std::vector<ClipRect>& clips = cache.clips;

    bool clipped = false;
    Rect scissor;
    if (!clips.empty() && overlay) {
        Vector2 min(-INFINITY);
        Vector2 max(INFINITY);
        for (const ClipRect& clip : clips) {
            if (!clip.inverted) {
                min = glm::max(min, clip.rect.min());
                max = glm::min(max, clip.rect.max());
                clipped = true;
            }
        }
        if (clipped) {
            const Vector2 a = ToPlane(toOutput, min);
            const Vector2 b = ToPlane(toOutput, glm::max(min, max));
            scissor = {a.x, a.y, std::max(b.x - a.x, 0.0f), std::max(b.y - a.y, 0.0f)};
        }
    }

    const Shape* shape = graphic.drawShape();
    const DrawMode mode = shape != nullptr ? DrawMode::Shape : DrawMode::Textured;
    const Engine::Color tint = cache.tint;
    const float alpha = cache.alpha;
    // Plain white draws from the white block of an atlas page, so its uvs point there.
    const Vector2 white = Font::whiteUv();
    bool plainWhite = false;
    auto output = [&](const Vector2& canvasPoint, const Vector2& uv, Engine::Color color) {
        const glm::vec4 p = toOutput * glm::vec4(canvasPoint.x, canvasPoint.y, 0.0f, 1.0f);
        color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
        cache.vertices.push_back({Vector3(p.x, p.y, p.z), plainWhite ? white : uv, color});
        return static_cast<std::uint32_t>(cache.vertices.size() - 1);
    };
    const bool clipping = !clips.empty();
    // Each run of one texture becomes (part of) a command.
    const std::size_t sectionCount = std::max<std::size_t>(mesh.sections.size(), 1);
    std::vector<std::uint32_t>& mapped = _mapped;
    for (std::size_t s = 0; s < sectionCount; ++s) {
        const std::size_t begin = s == 0 ? 0 : mesh.sections[s].firstIndex;
        const std::size_t end =
            s + 1 < mesh.sections.size() ? mesh.sections[s + 1].firstIndex : mesh.indices.size();
        const Engine::Texture2D* texture =
            mesh.sections.empty() ? cache.mainTexture : mesh.sections[s].texture;
        plainWhite = texture == nullptr && mode == DrawMode::Textured;
        const auto firstIndex = static_cast<std::uint32_t>(cache.indices.size());
        if (!clipping) {
            // A vertex shared by two runs gets one copy per run, so each run's uvs can differ.
            mapped.assign(mesh.vertices.size(), UINT32_MAX);
            for (std::size_t i = begin; i < end; ++i) {
                const std::uint32_t source = mesh.indices[i];
                if (mapped[source] == UINT32_MAX) {
                    const MeshBuilder::Vertex& vertex = mesh.vertices[source];
                    mapped[source] = output(ToPlane(toCanvas, vertex.position), vertex.uv, vertex.color);
                }
                cache.indices.push_back(mapped[source]);
            }
        } else {
            for (std::size_t t = begin; t + 2 < end; t += 3) {
                std::vector<ClipVertex> triangle;
                for (std::size_t k = 0; k < 3; ++k) {
                    const MeshBuilder::Vertex& vertex = mesh.vertices[mesh.indices[t + k]];
                    triangle.push_back({ToPlane(toCanvas, vertex.position), vertex.uv, vertex.color});
                }
                for (const auto& piece : ClipPolygon(std::move(triangle), clips)) {
                    const std::uint32_t first = output(piece[0].position, piece[0].uv, piece[0].color);
                    for (std::size_t k = 1; k < piece.size(); ++k) {
                        output(piece[k].position, piece[k].uv, piece[k].color);
                    }
                    for (std::size_t k = 1; k + 1 < piece.size(); ++k) {
                        cache.indices.push_back(first);
                        cache.indices.push_back(first + static_cast<std::uint32_t>(k));
                        cache.indices.push_back(first + static_cast<std::uint32_t>(k + 1));
                    }
                }
            }
        }
        const auto count = static_cast<std::uint32_t>(cache.indices.size()) - firstIndex;
        if (count == 0) {
            continue;
        }
        if (!cache.commands.empty() && cache.commands.back().texture == texture) {
            cache.commands.back().indexCount += count;
            continue;
        }
        cache.commands.push_back({texture, graphic.material, clipped, scissor, camera, nullptr, firstIndex,
                                  count, mode, shape != nullptr ? *shape : Shape{}});
    }
}

void UiSystem::Append(const GraphicDrawCache& cache, const Canvas* sortingCanvas) {
    const auto base = static_cast<std::uint32_t>(_drawList.vertices.size());
    const auto indexBase = static_cast<std::uint32_t>(_drawList.indices.size());
    _drawList.vertices.insert(_drawList.vertices.end(), cache.vertices.begin(), cache.vertices.end());
    _drawList.indices.reserve(_drawList.indices.size() + cache.indices.size());
    for (const std::uint32_t index : cache.indices) {
        _drawList.indices.push_back(base + index);
    }
    for (DrawCommand command : cache.commands) {
        command.canvas = sortingCanvas;
        command.firstIndex += indexBase;
        if (command.texture == nullptr && command.mode == DrawMode::Textured) {
            command.texture = WhiteSource();
        }
        if (!_drawList.commands.empty()) {
            DrawCommand& last = _drawList.commands.back();
            if (last.texture == command.texture && last.material == command.material &&
                last.clipped == command.clipped && (!command.clipped || last.clip == command.clip) &&
                last.camera == command.camera && last.canvas == command.canvas &&
                last.firstIndex + last.indexCount == command.firstIndex && last.mode == command.mode &&
                (command.mode != DrawMode::Shape || last.shape == command.shape)) {
                last.indexCount += command.indexCount;
                continue;
            }
        }
        _drawList.commands.push_back(command);
    }
}

const Engine::Texture2D* UiSystem::WhiteSource() const {
    FontService* fonts = _world.FindService<FontService>();
    if (fonts == nullptr) {
        return nullptr;
    }
    // The page the last command drew with, when it is one, so that the two merge.
    if (!_drawList.commands.empty()) {
        const Engine::Texture2D* last = _drawList.commands.back().texture;
        if (last != nullptr && fonts->IsAtlasPage(last)) {
            return last;
        }
    }
    return fonts->AnyAtlasPage();
}

} // namespace UI
