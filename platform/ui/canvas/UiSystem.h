#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/FrameHook.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Matrix.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/ui/draw/Clipping.h"
#include "platform/ui/draw/DrawList.h"
#include "platform/ui/draw/GraphicDrawCache.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace Engine {
class World;
class SceneObject;
} // namespace Engine

namespace UI {

class Canvas;
class CanvasGroup;
class Graphic;
class UiNode;
class MeshBuilder;
class RectTransform;

// The UI of one world (a world service): its enabled canvases and, in the frame's Layout phase,
// the placement of the root canvases (their scalers first), the layout of dirty rects and then the
// frame's draw list, handed to the renderer's hook when one is set.
class UiSystem {
public:
    explicit UiSystem(Engine::World& world);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    // Enabled canvases in the order they were enabled.
    std::vector<Canvas*> canvases() const;

    // The renderer's screen-space hook: called with every frame's draw list, after it is built.
    void SetRenderHook(std::function<void(const DrawList&)> hook) { _renderHook = std::move(hook); }
    // The last frame's draw list (built also without a hook); its revision changes when it does.
    const DrawList& drawList() const { return _drawList; }

    // What the Layout phase does, callable directly (tests, tools): place the root canvases, lay out
    // what is dirty, build the draw list and hand it to the hook.
    void UpdateFrame();
    void PlaceRootCanvases();
    void BuildDrawList();
    LayoutRebuilder& layout() { return _layout; }
    bool isRebuildingLayout() const { return _rebuildingLayout; }
    void SetRebuildingLayout(bool value) { _rebuildingLayout = value; }

    // Magenta-and-white checks, drawn in place of an image that did not load.
    const Engine::Texture2D& missingTexture() const { return _missingTexture; }

    // One graphic as the canvas walk meets it: where its canvas sorts and what clips it.
    struct Visit {
        Graphic* graphic;
        Canvas* sortingCanvas;
        // The root canvas the graphic is placed in, and from its space to the draw list's.
        Canvas* rootCanvas;
        Engine::Matrix4x4 toOutput;
        // Canvas space of the root canvas the graphic is placed in.
        Engine::Matrix4x4 toCanvas;
        float alpha;
        bool raycastBlocked;
        const std::vector<ClipRect>* clips;
        // The graphic's rect in its own space.
        Rect rect;
    };
    // Every enabled graphic on an active object below an enabled canvas, in drawing order (sorting
    // canvases by order, then hierarchy order); with onlyRoot, only those below that root canvas.
    // The visit must leave the UI as it is.
    void WalkGraphics(const std::function<void(const Visit&)>& visit, const Canvas* onlyRoot = nullptr);

private:
    struct Batch;
    struct Walker;
    // An object's components as last seen, the UI nodes among them in component order and its rect.
    struct ObjectNodes {
        std::vector<Engine::Ref<Engine::Component>> components;
        std::vector<UiNode*> nodes;
        RectTransform* rect = nullptr;
    };
    // The UI nodes of the object, found again only when its components changed.
    const ObjectNodes& NodesOf(const Engine::SceneObject& object);
    // The graphics a walk met, in drawing order, and the clips they refer to.
    struct Walk {
        std::vector<Visit> visits;
        std::vector<std::unique_ptr<std::vector<ClipRect>>> clips;
    };
    // What the visits of the last walk rest on besides the objects below the root canvases, whose
    // transforms' revisions say whether they changed.
    struct KeptRoot {
        Engine::Ref<Canvas> canvas;
        std::uint64_t revision;
        Engine::Matrix4x4 toWorld;
        float scaleFactor;
        bool overlay;
        const Engine::Camera* camera;
        int sortingOrder;
    };
    struct KeptCanvas {
        Canvas* canvas;
        bool overrideSorting;
        int sortingOrder;
    };
    struct KeptGroup {
        CanvasGroup* group;
        float alpha;
        bool ignoreParentGroups;
        bool blocksRaycasts;
    };
    struct Kept {
        bool valid = false;
        // Set once the graphics were prepared with these visits: their draw data was made for
        // where the visits place them.
        bool prepared = false;
        std::vector<KeptRoot> roots;
        std::vector<KeptCanvas> canvases;
        std::vector<KeptGroup> groups;
        Walk walk;
    };
    // Walks the canvases (only the one root canvas when given), noting in kept what the walk rests on.
    void CollectVisits(Walk& walk, const Canvas* onlyRoot, Kept* kept);
    // Whether the last walk would find the same graphics the same way now.
    bool KeptStillHolds();
    // Brings the graphic's draw data up to date (setting rebuilt when it had to be made again);
    // false when it draws nothing. With placed, the draw data is known to be made for the visit's
    // placement, alpha and clips, and only the graphic's own inputs are compared.
    bool Prepare(const Visit& visit, bool placed, bool& rebuilt);
    // A graphic of a frame's draw list, in order.
    struct Drawn {
        Graphic* graphic;
        const Canvas* sortingCanvas;
        bool draws;
        bool operator==(const Drawn&) const = default;
    };
    static bool SameClips(const std::vector<ClipRect>& a, const std::vector<ClipRect>& b);
    // Makes the graphic's draw data from its triangles and the inputs noted in the cache.
    void Build(GraphicDrawCache& cache, const MeshBuilder& mesh, const Graphic& graphic, bool overlay,
               const Engine::Camera* camera);
    // Where a graphic of the frame sits in the draw list: its vertices, its indices, the number of
    // commands before it and, in _slots, the list command each of its commands went to.
    struct Placed {
        std::uint32_t vertexBegin;
        std::uint32_t vertexCount;
        std::uint32_t indexBegin;
        std::uint32_t indexCount;
        std::uint32_t commandsBefore;
        std::uint32_t slotBegin;
        std::uint32_t slotCount;
    };
    // Cuts the draw list back to what comes before the frame's graphic at the position and adds that
    // graphic and those after it again.
    void AppendFrom(std::size_t position);
    // Adds the frame's graphic at the position to the draw list, merging commands where they allow.
    void Append(std::size_t position);
    // Puts the graphic's new draw data in place of its old in the list, moving what follows when
    // the size changed (counted in moves); false when its commands differ in more than their size.
    bool Patch(std::size_t position, std::size_t& moves);
    // The texture plain white draws with: an atlas page (the last command's when it is one), or
    // nullptr while no font has a page.
    const Engine::Texture2D* WhiteSource() const;

    Engine::World& _world;
    std::vector<Engine::Ref<Canvas>> _canvases;
    std::function<void(const DrawList&)> _renderHook;
    DrawList _drawList;
    LayoutRebuilder _layout;
    Engine::FrameHook _layoutHook;
    Engine::Texture2D _missingTexture;
    std::unordered_map<const Engine::SceneObject*, ObjectNodes> _nodeCache;
    Kept _kept;
    std::vector<Drawn> _frame;
    std::vector<Drawn> _lastFrame;
    // The positions in the frame whose draw data was made again.
    std::vector<std::size_t> _rebuilt;
    std::vector<Placed> _placed;
    std::vector<std::uint32_t> _slots;
    // What plain white drew from when the list was made.
    const Engine::Texture2D* _whitePage = nullptr;
    // Build's scratch, kept between graphics and frames: each mesh vertex's copy in the run built.
    std::vector<std::uint32_t> _mapped;
    bool _drawListBuilt = false;
    bool _rebuildingLayout = false;
};

} // namespace UI
