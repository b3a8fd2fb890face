#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/core/FrameHook.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Matrix.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/ui/draw/Clipping.h"
#include "platform/ui/draw/DrawList.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace Engine {
class World;
class SceneObject;
} // namespace Engine

namespace UI {

class Canvas;
class Graphic;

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
    // The last frame's draw list (built also without a hook).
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
        // Canvas space of the root canvas the graphic is placed in.
        Engine::Matrix4x4 toCanvas;
        float alpha;
        bool raycastBlocked;
        const std::vector<ClipRect>* clips;
    };
    // Every enabled graphic on an active object below an enabled canvas, in drawing order (sorting
    // canvases by order, then hierarchy order); with onlyRoot, only those below that root canvas.
    void WalkGraphics(const std::function<void(const Visit&)>& visit, const Canvas* onlyRoot = nullptr);

private:
    struct Batch;
    void Emit(const Visit& visit);

    Engine::World& _world;
    std::vector<Engine::Ref<Canvas>> _canvases;
    std::function<void(const DrawList&)> _renderHook;
    DrawList _drawList;
    LayoutRebuilder _layout;
    Engine::FrameHook _layoutHook;
    Engine::Texture2D _missingTexture;
    bool _rebuildingLayout = false;
};

} // namespace UI
