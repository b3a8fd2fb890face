/*
 * Runs the UI once per frame from the Layout phase: it places the root canvases, has dirty rects
 * laid out, and turns the graphics below the canvases into one draw list. A walk over the
 * hierarchy yields visits in draw order, each with its matrix, alpha and clips. Prepare caches
 * draw data per graphic, and the list is then patched in place or rebuilt from the first position
 * that differs. The kept walk, the previous frame and the placement records must stay in step with
 * the list, or later patches write to the wrong ranges.
 */
#include "platform/ui/canvas/UiSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Component.h"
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

// A camera canvas whose camera is unset counts as an overlay, so placement, sorting and clipping
// treat the two alike.
bool DrawsAsOverlay(const Canvas& root) {
    return root.renderMode == RenderMode::ScreenSpaceOverlay ||
           (root.renderMode == RenderMode::ScreenSpaceCamera && !root.worldCamera);
}

// Takes a point on the z = 0 plane and drops the resulting z. There is no division by w, so the
// matrix has to be affine.
Vector2 ToPlane(const Matrix4x4& matrix, const Vector2& point) {
    const glm::vec4 moved = matrix * glm::vec4(point.x, point.y, 0.0f, 1.0f);
    return {moved.x, moved.y};
}

// The upright box around the four moved corners. A rotated mask therefore clips by its bounding
// box: a 10x10 rect turned by 45 degrees gives a box about 14.1 wide.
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
            // Integer division makes checks of 4 by 4 pixels: (3, 0) sums to 0 and is magenta, (4,
            // 0) sums to 1 and is white.
            const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            texture.SetPixel(x, y, magenta ? Engine::Color(1, 0, 1, 1) : Engine::Color::white());
        }
    }
}

} // namespace

UiSystem::UiSystem(Engine::World& world)
    : _world(world) {
    PaintChecks(_missingTexture);
    // The hook captures this, so it must not run after the system is gone.
    _layoutHook = _world.AddHook(Engine::FramePhase::Layout, [this] { UpdateFrame(); });
}

UiSystem::~UiSystem() = default;

// Registering twice has no effect. New canvases go to the end, and this order decides which of two
// root canvases with equal sorting draws first.
void UiSystem::Register(Canvas& canvas) {
    for (const auto& known : _canvases) {
        if (known.get() == &canvas) {
            return;
        }
    }
    _canvases.emplace_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
    // References whose canvas is already gone are dropped in the same pass.
    std::erase_if(_canvases,
                  [&](const Engine::Ref<Canvas>& known) { return known.get() == &canvas || !known; });
}

// Returns a separate list of the living canvases, so a loop over it is not disturbed when canvases
// register or unregister meanwhile.
std::vector<Canvas*> UiSystem::canvases() const {
    std::vector<Canvas*> result;
    for (const auto& canvas : _canvases) {
        if (Canvas* alive = canvas.get()) {
            result.push_back(alive);
        }
    }
    return result;
}

// The order matters: layout needs the root sizes set by the placement, and the draw list needs the
// finished rects. The render hook runs every frame, even when the list is unchanged, and the
// list's revision tells the two cases apart.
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
        // The scaler runs before the render mode is looked at, so a world space canvas gets its
        // factor too, although its transform and rect are left alone below.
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
            // The height of the camera's view at the plane. An orthographic size is half the
            // height. For a perspective camera, dividing by 360 halves the angle while converting
            // to radians: 60 degrees at distance 100 gives 2 * 100 * tan(30°), about 115.5.
            const float viewHeight = camera->orthographic
                                         ? 2.0f * camera->orthographicSize
                                         : 2.0f * distance * std::tan(camera->fieldOfView * kPi / 360.0f);
            // World units per UI unit. With a view 10 high, a 1080 pixel screen and scale 2 this
            // is 20 / 1080, and the rect's 540 units then span exactly 10. The lower bound of 1
            // avoids dividing by a zero screen height.
            worldScale = scale * viewHeight / std::max(screen.y, 1.0f);
            position = eye.position() + eye.forward() * distance;
            rotation = eye.rotation();
        }
        placed.SetPosition(position);
        placed.SetRotation(rotation);
        placed.SetLocalScale({worldScale, worldScale, worldScale});
        // The rect shrinks as the scale grows, so that together they cover the screen: 1920x1080
        // at scale 2 gives a 960x540 rect drawn at twice its size.
        const Vector2 size = screen / scale;
        // Equal anchors make sizeDelta the whole size, and the centred pivot below makes the
        // position set above the middle of the canvas. Each setter is called only when its value
        // differs.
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

const UiSystem::ObjectNodes& UiSystem::NodesOf(const Engine::SceneObject& object) {
    // The key is the object's address, which a later object may reuse. Comparing the component
    // list on every call catches that, as well as components added, removed or reordered.
    ObjectNodes& entry = _nodeCache[&object];
    const std::size_t count = object.componentCount();
    bool same = entry.components.size() == count;
    for (std::size_t c = 0; same && c < count; ++c) {
        same = entry.components[c].get() == object.GetComponentAt(c);
    }
    if (!same) {
        entry.components.clear();
        entry.nodes.clear();
        // The entry is refilled from nothing, since a stale rect would otherwise block the search
        // below, which takes only the first one found.
        entry.rect = nullptr;
        for (std::size_t c = 0; c < count; ++c) {
            Engine::Component* component = object.GetComponentAt(c);
            entry.components.emplace_back(component);
            if (component == object.transform()) {
                continue;
            }
            if (auto* node = Engine::ComponentAs<UiNode>(component)) {
                entry.nodes.push_back(node);
            } else if (auto* rect = Engine::ComponentAs<RectTransform>(component);
                       rect != nullptr && !entry.rect) {
                entry.rect = rect;
            }
        }
    }
    return entry;
}

// One walk over the canvases: each batch (a root canvas, or a nested one sorting by itself) from
// its canvas's object down, in hierarchy order.
struct UiSystem::Walker {
    // Passed by value down the recursion, so what a group or mask changes reaches the object's
    // descendants but not its siblings.
    struct State {
        float alpha;
        bool blocked;
        const std::vector<ClipRect>* clips;
    };

    UiSystem& system;
    Walk& walk;
    // Null when the walk is made for a single query. Otherwise it collects the field values that
    // KeptStillHolds compares later.
    Kept* kept;
    // Held by pointer, because walking a batch can append others while references to the current
    // one are in use.
    std::vector<std::unique_ptr<Batch>> batches;
    std::size_t visited = 0;

    void Object(Batch& batch, Engine::SceneObject& object, const Matrix4x4& toCanvas, const Rect& parentRect,
                State state);
};

// The alpha, blocked flag and clips are the state the batch starts from: neutral for a root,
// inherited for a nested canvas that sorts by itself. The clips point into lists owned by the
// walk.
struct UiSystem::Batch {
    Canvas* canvas;
    Canvas* root;
    bool overlay;
    float alpha;
    bool blocked;
    const std::vector<ClipRect>* clips;
    Matrix4x4 rootToWorld{1.0f};
    std::vector<Visit> visits;
};

void UiSystem::Walker::Object(Batch& batch, Engine::SceneObject& object, const Matrix4x4& toCanvas,
                              const Rect& parentRect, State state) {
    if (!object.activeInHierarchy()) {
        return;
    }
    // The object's UI components, found with one type check each; groups apply first, then a
    // nested canvas, then the graphics and masks in component order.
    ++visited;
    const ObjectNodes& found = system.NodesOf(object);
    // The canvas's own rect is read directly, since the placement or the layout has set it. Those
    // below are worked out from the rect handed down. An object without a RectTransform passes an
    // empty rect on to its children.
    const Rect rect = found.rect == nullptr                    ? Rect{}
                      : &object == batch.canvas->sceneObject() ? found.rect->rect()
                                                               : found.rect->RectWithin(parentRect);
    // Disabled nodes are left out here, so the passes below need not check again. The array takes
    // the first 16 enabled nodes and ignores the rest.
    UiNode* nodes[16];
    std::size_t nodeCount = 0;
    for (UiNode* node : found.nodes) {
        if (node->enabled() && nodeCount < 16) {
            nodes[nodeCount++] = node;
        }
    }
    // Groups get a pass of their own so that they affect the object's graphics wherever they stand
    // in the component list.
    for (std::size_t n = 0; n < nodeCount; ++n) {
        if (nodes[n]->uiKind() != UiNode::Kind::CanvasGroup) {
            continue;
        }
        auto* group = static_cast<CanvasGroup*>(nodes[n]);
        const float alpha = std::clamp(group->alpha, 0.0f, 1.0f);
        // An ignoring group starts afresh from its own value: under an inherited 0.5, a group of
        // 0.8 gives 0.4, or 0.8 when it ignores its parents.
        state.alpha = group->ignoreParentGroups ? alpha : state.alpha * alpha;
        state.blocked = (group->ignoreParentGroups ? false : state.blocked) || !group->blocksRaycasts;
        if (kept != nullptr) {
            // The alpha is recorded unclamped, because KeptStillHolds compares it with the raw
            // field.
            kept->groups.push_back({group, group->alpha, group->ignoreParentGroups, group->blocksRaycasts});
        }
    }
    // The batch's own canvas is skipped. A nested canvas that overrides the sorting would
    // otherwise open a new batch for itself each time its batch is walked, without end.
    if (&object != batch.canvas->sceneObject()) {
        for (std::size_t n = 0; n < nodeCount; ++n) {
            if (nodes[n]->uiKind() != UiNode::Kind::Canvas) {
                continue;
            }
            auto* nested = static_cast<Canvas*>(nodes[n]);
            if (kept != nullptr) {
                // Recorded even when the canvas does not override the sorting, so that setting the
                // flag later is noticed.
                kept->canvases.push_back({nested, nested->overrideSorting, nested->sortingOrder});
            }
            if (nested->overrideSorting) {
                batches.push_back(std::make_unique<Batch>(Batch{
                    nested, batch.root, batch.overlay, state.alpha, state.blocked, state.clips, {}, {}}));
                // The whole subtree is left to the new batch, so none of its graphics are listed
                // here as well.
                return;
            }
            // Only the first enabled canvas on the object counts.
            break;
        }
    }
    // Component order matters here: a mask clips the graphics after it on the same object and
    // everything below, but not a graphic listed before it.
    for (std::size_t n = 0; n < nodeCount; ++n) {
        if (nodes[n]->uiKind() == UiNode::Kind::Graphic) {
            batch.visits.push_back({static_cast<Graphic*>(nodes[n]), batch.canvas, batch.root,
                                    batch.rootToWorld, toCanvas, state.alpha, state.blocked, state.clips,
                                    rect});
            continue;
        }
        if (nodes[n]->uiKind() != UiNode::Kind::Mask) {
            continue;
        }
        // Each mask gets a fresh list, the inherited clips plus its own, because siblings and
        // earlier visits still point to the inherited one.
        auto clips = std::make_unique<std::vector<ClipRect>>();
        if (state.clips != nullptr) {
            *clips = *state.clips;
        }
        clips->push_back({Bounds(RectOf(object).GetLocalCorners(), toCanvas),
                          static_cast<RectMask2D*>(nodes[n])->inverted()});
        state.clips = clips.get();
        // The walk owns the list, since the visits point to it long after this call returns.
        // Moving the pointer leaves the list itself at the same address.
        walk.clips.push_back(std::move(clips));
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        Engine::SceneObject& child = *object.GetChildObject(i);
        const Engine::Transform& placed = *child.transform();
        // The matrix is extended by one local transform per level, so it leads from the child
        // straight to the root canvas's space. A parent is visited before its children, which puts
        // the children on top.
        Object(batch, child,
               toCanvas * Engine::TRS(placed.localPosition(), placed.localRotation(), placed.localScale()),
               rect, state);
    }
}

void UiSystem::CollectVisits(Walk& walk, const Canvas* onlyRoot, Kept* kept) {
    // The visits point into the clip lists, so both are emptied together.
    walk.visits.clear();
    walk.clips.clear();
    Walker walker{*this, walk, kept, {}, 0};
    for (Canvas* canvas : canvases()) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas() &&
            (onlyRoot == nullptr || onlyRoot == canvas)) {
            walker.batches.push_back(std::make_unique<Batch>(
                Batch{canvas, canvas, DrawsAsOverlay(*canvas), 1.0f, false, nullptr, {}, {}}));
        }
    }
    // Batches found while walking are appended and walked in turn.
    for (std::size_t index = 0; index < walker.batches.size(); ++index) {
        Batch& batch = *walker.batches[index];
        batch.rootToWorld = batch.root->transform()->localToWorldMatrix();
        // Root batches were queued first, in registration order, so the roots are recorded in the
        // order in which KeptStillHolds goes through them.
        if (kept != nullptr && batch.canvas == batch.root) {
            Canvas& root = *batch.root;
            kept->roots.push_back({Engine::Ref<Canvas>(&root), root.transform()->hierarchyRevision(),
                                   batch.rootToWorld, root.scaleFactor(), batch.overlay,
                                   root.worldCamera.get(), root.sortingOrder});
        }
        const Matrix4x4 rootFromWorld = glm::inverse(batch.rootToWorld);
        Engine::SceneObject& start = *batch.canvas->sceneObject();
        // Goes through the world to place a nested start object in its root's space, where the
        // clips it inherits are expressed too. For a root canvas the product comes to the
        // identity.
        walker.Object(batch, start, rootFromWorld * start.transform()->localToWorldMatrix(), Rect{},
                      Walker::State{batch.alpha, batch.blocked, batch.clips});
    }
    // Objects that are gone leave entries behind; start afresh when they outnumber the living.
    if (onlyRoot == nullptr && _nodeCache.size() > 2 * walker.visited + 64) {
        _nodeCache.clear();
    }
    // Batches that are not overlays come first and so draw below the overlays, then the lower
    // sorting order goes first. The sort must be stable to keep the found order among equals:
    // overlays ordered 0, 5, 0 draw as first, third, second.
    std::stable_sort(walker.batches.begin(), walker.batches.end(), [](const auto& a, const auto& b) {
        if (a->overlay != b->overlay) {
            return !a->overlay;
        }
        return a->canvas->sortingOrder < b->canvas->sortingOrder;
    });
    for (const auto& batch : walker.batches) {
        walk.visits.insert(walk.visits.end(), batch->visits.begin(), batch->visits.end());
    }
}

bool UiSystem::KeptStillHolds() {
    if (!_kept.valid) {
        return false;
    }
    // The same root canvases in the same order, nothing below them changed, placed and scaled as
    // before; a canvas that turns on or off below a root changes that root's revision.
    std::size_t next = 0;
    for (const auto& known : _canvases) {
        Canvas* canvas = known.get();
        if (canvas == nullptr) {
            return false;
        }
        if (!canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) {
            continue;
        }
        // One more active root than was recorded. The check also keeps the index below in range.
        if (next == _kept.roots.size()) {
            return false;
        }
        const KeptRoot& root = _kept.roots[next++];
        if (root.canvas.get() != canvas || root.revision != canvas->transform()->hierarchyRevision() ||
            root.scaleFactor != canvas->scaleFactor() || root.overlay != DrawsAsOverlay(*canvas) ||
            root.camera != canvas->worldCamera.get() || root.sortingOrder != canvas->sortingOrder ||
            root.toWorld != canvas->transform()->localToWorldMatrix()) {
            return false;
        }
    }
    // Fewer active roots than were recorded: one at the end has been switched off or removed.
    if (next != _kept.roots.size()) {
        return false;
    }
    // The fields that are set without telling anyone.
    for (const KeptCanvas& nested : _kept.canvases) {
        if (nested.canvas->overrideSorting != nested.overrideSorting ||
            nested.canvas->sortingOrder != nested.sortingOrder) {
            return false;
        }
    }
    for (const KeptGroup& kept : _kept.groups) {
        if (kept.group->alpha != kept.alpha || kept.group->ignoreParentGroups != kept.ignoreParentGroups ||
            kept.group->blocksRaycasts != kept.blocksRaycasts) {
            return false;
        }
    }
    return true;
}

// Calls visit in draw order, from the kept walk when it still holds and otherwise from a walk made
// for this call. That walk is not stored, so the draw list's records stay as they are. The
// callback must not hold on to a visit, whose clips go away with its walk.
void UiSystem::WalkGraphics(const std::function<void(const Visit&)>& visit, const Canvas* onlyRoot) {
    if (KeptStillHolds()) {
        for (const Visit& each : _kept.walk.visits) {
            if (onlyRoot == nullptr || each.rootCanvas == onlyRoot) {
                visit(each);
            }
        }
        return;
    }
    Walk walk;
    CollectVisits(walk, onlyRoot, nullptr);
    for (const Visit& each : walk.visits) {
        visit(each);
    }
}

// ---- draw list ----

void UiSystem::BuildDrawList() {
    // The last walk's graphics stand while nothing they rest on changed. Each graphic's draw data is
    // made again only when something it depends on changed; the list keeps what stayed and takes
    // in what changed in place, or is made again from the first graphic that came, went or changed
    // its commands.
    if (!KeptStillHolds()) {
        // Stays false until the walk is complete, so a half filled record is never taken as good.
        _kept.valid = false;
        // New visits may bring other matrices, alphas or clips, so Prepare has to compare those as
        // well this time.
        _kept.prepared = false;
        _kept.roots.clear();
        _kept.canvases.clear();
        _kept.groups.clear();
        CollectVisits(_kept.walk, nullptr, &_kept);
        _kept.valid = true;
    }
    _frame.clear();
    _rebuilt.clear();
    // Every visit gets an entry, drawn or not, so positions in the frame, the last frame and the
    // placement records correspond.
    for (const Visit& visit : _kept.walk.visits) {
        bool rebuilt = false;
        _frame.push_back({visit.graphic, visit.sortingCanvas, Prepare(visit, _kept.prepared, rebuilt)});
        if (rebuilt) {
            _rebuilt.push_back(_frame.size() - 1);
        }
    }
    // While this walk stands, the placement of its graphics cannot differ from what was just
    // prepared, so Prepare skips those comparisons from the next frame on.
    _kept.prepared = true;
    FontService* fonts = _world.FindService<FontService>();
    const Engine::Texture2D* whitePage = fonts != nullptr ? fonts->AnyAtlasPage() : nullptr;
    std::size_t from = 0;
    bool patched = false;
    // Listed commands can name an atlas page as their white texture, so when the page changes
    // nothing is reused and the list is made again from position 0.
    if (_drawListBuilt && whitePage == _whitePage) {
        const std::size_t common = std::min(_frame.size(), _lastFrame.size());
        // Finds the first position where a graphic, its sorting canvas or whether it draws
        // differs. With A B C D before and A B X D now, this stops at 2, and X and D are appended
        // anew.
        while (from < common && _frame[from] == _lastFrame[from]) {
            ++from;
        }
        std::size_t moves = 0;
        for (const std::size_t position : _rebuilt) {
            // The rebuilt positions are in rising order, and those at or after the cut are
            // appended from their caches anyway.
            if (position >= from) {
                break;
            }
            if (!_frame[position].draws) {
                continue;
            }
            if (!Patch(position, moves)) {
                // The cut moves forward to this graphic. Those patched before it are correct
                // already and stay.
                from = position;
                break;
            }
            patched = true;
        }
        // Nothing was patched, added or removed, so the revision stays and whoever reads the list
        // can see that it is the same.
        if (!patched && from == _frame.size() && from == _lastFrame.size()) {
            return;
        }
    }
    ++_drawList.revision;
    AppendFrom(from);
    // The old frame becomes the buffer that is cleared and refilled next time.
    _lastFrame.swap(_frame);
    _drawListBuilt = true;
    _whitePage = whitePage;
}

// Returns whether the graphic draws at all, and sets rebuilt when its cache was made again. With
// placed true, the caller vouches that matrices, alpha, clips and camera are those of the last
// preparation.
bool UiSystem::Prepare(const Visit& visit, bool placed, bool& rebuilt) {
    // Tested before the mesh is asked for, so a fully faded graphic costs no mesh work.
    if (visit.alpha <= 0.0f) {
        return false;
    }
    Graphic& graphic = *visit.graphic;
    Canvas& root = *visit.rootCanvas;
    // Asked for before meshRevision is read below, so that a revision raised by this call is
    // noticed.
    const MeshBuilder& mesh = graphic.mesh(visit.rect, root.scaleFactor());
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
    if (!cache.valid || cache.meshRevision != graphic.meshRevision() || !(cache.tint == tint) ||
        cache.mainTexture != mainTexture || cache.material != graphic.material ||
        (!placed &&
         (cache.toCanvas != visit.toCanvas || cache.toOutput != toOutput || cache.alpha != visit.alpha ||
          cache.camera != camera || cache.overlay != overlay || !SameClips(cache.clips, clips)))) {
        cache.meshRevision = graphic.meshRevision();
        cache.toCanvas = visit.toCanvas;
        cache.toOutput = toOutput;
        cache.alpha = visit.alpha;
        cache.tint = tint;
        cache.mainTexture = mainTexture;
        cache.material = graphic.material;
        cache.camera = camera;
        cache.overlay = overlay;
        // Copied by value, because the visit's list belongs to the walk and the cache outlives it.
        cache.clips = clips;
        // Build reads the matrices, tint, alpha, clips and main texture from the cache, so they
        // have to be stored first.
        Build(cache, mesh, graphic, overlay, camera);
        cache.valid = true;
        rebuilt = true;
    }
    return true;
}

bool UiSystem::SameClips(const std::vector<ClipRect>& a, const std::vector<ClipRect>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    // Compares contents, as each walk makes new lists and their addresses say nothing. The order
    // counts too.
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
    // Overlays also get a scissor, the common area of the clips that are not inverted. An inverted
    // clip cuts a hole, which a single rectangle cannot express, so the triangle clipping below
    // handles it alone.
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
            // Clips that do not meet leave min above max: 0 to 10 with 20 to 30 gives min 20 and
            // max 10. Raising max to min makes the scissor empty instead of negative.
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
    // Adds one vertex and returns its index. The point is already in canvas space. The group alpha
    // goes into the colour's alpha only, and plainWhite is captured by reference, so it has to be
    // set for the run before any call.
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
        // A run ends where the next begins: sections starting at 0 and 12 in 30 indices give 0 to
        // 12 and 12 to 30. The first run starts at 0 whatever its section says.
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
            // Clipping can give a triangle new corners, so here vertices are written per triangle
            // without sharing. The bound ignores an incomplete triangle at the end of the run.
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
                    // Splits the piece into a fan around its first vertex: five corners give the
                    // triangles 0 1 2, 0 2 3 and 0 3 4. This covers the piece exactly only if it
                    // is convex.
                    for (std::size_t k = 1; k + 1 < piece.size(); ++k) {
                        cache.indices.push_back(first);
                        cache.indices.push_back(first + static_cast<std::uint32_t>(k));
                        cache.indices.push_back(first + static_cast<std::uint32_t>(k + 1));
                    }
                }
            }
        }
        const auto count = static_cast<std::uint32_t>(cache.indices.size()) - firstIndex;
        // A run that was clipped away entirely leaves no command, which also lets its neighbours
        // merge.
        if (count == 0) {
            continue;
        }
        // The indices of this run directly follow those of the last command, so raising the count
        // is enough. The other command fields are the same for the whole graphic.
        if (!cache.commands.empty() && cache.commands.back().texture == texture) {
            cache.commands.back().indexCount += count;
            continue;
        }
        // firstIndex counts from the start of this cache, and the canvas is left null. Append
        // fills in both for the list.
        cache.commands.push_back({texture, graphic.material, clipped, scissor, camera, nullptr, firstIndex,
                                  count, mode, shape != nullptr ? *shape : Shape{}});
    }
}

void UiSystem::AppendFrom(std::size_t position) {
    // Cuts the list back to where this graphic began, then the frame is appended from there. A
    // position at the end of the records cuts nothing.
    if (position < _placed.size()) {
        const Placed& at = _placed[position];
        _drawList.vertices.resize(at.vertexBegin);
        _drawList.indices.resize(at.indexBegin);
        _drawList.commands.resize(at.commandsBefore);
        // The command before may have taken in indices of the graphics cut away.
        if (!_drawList.commands.empty()) {
            DrawCommand& last = _drawList.commands.back();
            // Restores the count up to the cut: a command starting at index 0 that had grown to 18
            // goes back to 12 when the cut is at index 12.
            last.indexCount = at.indexBegin - last.firstIndex;
        }
        _slots.resize(at.slotBegin);
        _placed.resize(position);
    } else if (position == 0) {
        _drawList.Clear();
        _slots.clear();
        _placed.clear();
    }
    for (std::size_t p = position; p < _frame.size(); ++p) {
        Append(p);
    }
}

// Copies a graphic's cached data to the end of the list and records the ranges it takes up, which
// AppendFrom and Patch rely on later.
void UiSystem::Append(std::size_t position) {
    const auto base = static_cast<std::uint32_t>(_drawList.vertices.size());
    const auto indexBase = static_cast<std::uint32_t>(_drawList.indices.size());
    Placed placed{base,
                  0,
                  indexBase,
                  0,
                  static_cast<std::uint32_t>(_drawList.commands.size()),
                  static_cast<std::uint32_t>(_slots.size()),
                  0};
    const Drawn& drawn = _frame[position];
    if (!drawn.draws) {
        // A graphic that does not draw still gets a record with zero counts, since records are
        // looked up by frame position.
        _placed.push_back(placed);
        return;
    }
    GraphicDrawCache& cache = drawn.graphic->drawCache();
    _drawList.vertices.insert(_drawList.vertices.end(), cache.vertices.begin(), cache.vertices.end());
    _drawList.indices.resize(indexBase + cache.indices.size());
    std::uint32_t* indices = _drawList.indices.data() + indexBase;
    for (std::size_t i = 0; i < cache.indices.size(); ++i) {
        // Cached indices count from the graphic's own first vertex: 0 1 2 become 40 41 42 when the
        // list already holds 40 vertices.
        indices[i] = base + cache.indices[i];
    }
    // Taken by value, because the cached command must keep its relative firstIndex and null
    // texture for the next append or comparison.
    for (DrawCommand command : cache.commands) {
        command.canvas = drawn.sortingCanvas;
        command.firstIndex += indexBase;
        if (command.texture == nullptr && command.mode == DrawMode::Textured) {
            command.texture = WhiteSource();
        }
        bool merged = false;
        if (!_drawList.commands.empty()) {
            DrawCommand& last = _drawList.commands.back();
            // Commands merge only when everything the draw depends on is equal and their indices
            // adjoin. The clip and the shape are compared only where they are in use.
            if (last.texture == command.texture && last.material == command.material &&
                last.clipped == command.clipped && (!command.clipped || last.clip == command.clip) &&
                last.camera == command.camera && last.canvas == command.canvas &&
                last.firstIndex + last.indexCount == command.firstIndex && last.mode == command.mode &&
                (command.mode != DrawMode::Shape || last.shape == command.shape)) {
                last.indexCount += command.indexCount;
                merged = true;
            }
        }
        if (!merged) {
            _drawList.commands.push_back(command);
        }
        // Remembers which listed command took in this one. Several graphics may share one slot
        // value after merging, and Patch uses it to find the count to adjust.
        _slots.push_back(static_cast<std::uint32_t>(_drawList.commands.size() - 1));
    }
    placed.vertexCount = static_cast<std::uint32_t>(cache.vertices.size());
    placed.indexCount = static_cast<std::uint32_t>(cache.indices.size());
    placed.slotCount = static_cast<std::uint32_t>(cache.commands.size());
    _placed.push_back(placed);
    // What the list now contains for this graphic, which Patch needs to tell how far the counts
    // have moved.
    cache.listedCommands = cache.commands;
}

// Writes a rebuilt graphic over its old range in the list. On false the list is untouched and the
// caller appends again from this position. moves is shared by all patches of one frame.
bool UiSystem::Patch(std::size_t position, std::size_t& moves) {
    // A graphic whose size changes moves everything after it; past a few of those, the list is
    // made again from there instead.
    constexpr std::size_t kMostMoves = 8;
    Placed& at = _placed[position];
    GraphicDrawCache& cache = _frame[position].graphic->drawCache();
    if (cache.commands.size() != at.slotCount || cache.listedCommands.size() != at.slotCount) {
        return false;
    }
    for (std::size_t k = 0; k < cache.commands.size(); ++k) {
        const DrawCommand& now = cache.commands[k];
        const DrawCommand& was = cache.listedCommands[k];
        // Any such difference could change how commands merged with their neighbours, so the
        // existing slots would no longer be right. The index counts may differ.
        if (now.texture != was.texture || now.material != was.material || now.clipped != was.clipped ||
            (now.clipped && !(now.clip == was.clip)) || now.camera != was.camera || now.mode != was.mode ||
            (now.mode == DrawMode::Shape && !(now.shape == was.shape))) {
            return false;
        }
    }
    const auto vertexCount = static_cast<std::uint32_t>(cache.vertices.size());
    const auto indexCount = static_cast<std::uint32_t>(cache.indices.size());
    const bool resized = vertexCount != at.vertexCount || indexCount != at.indexCount;
    // Only changes of size count, and the ninth in a frame is refused.
    if (resized && ++moves > kMostMoves) {
        return false;
    }
    // The vertices, the room resized first.
    auto& vertices = _drawList.vertices;
    const auto vertexAt = vertices.begin() + at.vertexBegin;
    if (vertexCount > at.vertexCount) {
        vertices.insert(vertexAt + at.vertexCount, vertexCount - at.vertexCount, UiVertex{});
    } else if (vertexCount < at.vertexCount) {
        vertices.erase(vertexAt + vertexCount, vertexAt + at.vertexCount);
    }
    // Starts from begin() again, because the insert may have moved the storage and left vertexAt
    // invalid.
    std::copy(cache.vertices.begin(), cache.vertices.end(), vertices.begin() + at.vertexBegin);
    // The indices, then those after them following their moved vertices.
    auto& indices = _drawList.indices;
    const auto indexAt = indices.begin() + at.indexBegin;
    if (indexCount > at.indexCount) {
        indices.insert(indexAt + at.indexCount, indexCount - at.indexCount, 0u);
    } else if (indexCount < at.indexCount) {
        indices.erase(indexAt + indexCount, indexAt + at.indexCount);
    }
    std::uint32_t* own = indices.data() + at.indexBegin;
    for (std::size_t i = 0; i < cache.indices.size(); ++i) {
        own[i] = at.vertexBegin + cache.indices[i];
    }
    // Unsigned on purpose of the sums below: going from 6 vertices to 4 wraps around to 2^32 - 2,
    // and adding that to 10 wraps back to 8.
    const std::uint32_t vertexShift = vertexCount - at.vertexCount;
    const std::uint32_t indexShift = indexCount - at.indexCount;
    if (vertexShift != 0) {
        // Starts after the graphic's own indices, which were written with their final values
        // above.
        for (std::size_t i = at.indexBegin + indexCount; i < indices.size(); ++i) {
            indices[i] += vertexShift;
        }
    }
    // The commands it went to take its new counts; those after start where the one before ends.
    auto& commands = _drawList.commands;
    for (std::size_t k = 0; k < cache.commands.size(); ++k) {
        DrawCommand& listed = commands[_slots[at.slotBegin + k]];
        // The listed command may hold other graphics' indices too, so only this one's share is
        // exchanged: 30 listed with 12 of its own, now 18, gives 36.
        listed.indexCount =
            listed.indexCount - cache.listedCommands[k].indexCount + cache.commands[k].indexCount;
    }
    if (indexShift != 0 && at.slotCount > 0) {
        // Goes in rising order, as each start is derived from the command before it. This works
        // because the commands cover the index buffer without gaps. The graphic's first command
        // keeps its start.
        for (std::size_t c = _slots[at.slotBegin] + 1; c < commands.size(); ++c) {
            commands[c].firstIndex = commands[c - 1].firstIndex + commands[c - 1].indexCount;
        }
    }
    if (resized) {
        // Later graphics move by the same amounts. Their slots and command positions stay, since a
        // patch never changes the number of commands.
        for (std::size_t p = position + 1; p < _placed.size(); ++p) {
            _placed[p].vertexBegin += vertexShift;
            _placed[p].indexBegin += indexShift;
        }
    }
    at.vertexCount = vertexCount;
    at.indexCount = indexCount;
    cache.listedCommands = cache.commands;
    return true;
}

// Picks the atlas page that plain white is drawn from. Without a font service the result is null.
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
