#pragma once

#include <vector>

#include "platform/engine/core/Ref.h"

namespace Engine {
class Component;
}

namespace UI {

class LayoutGroup;
class RectTransform;
class UiSystem;

// The layout of one world's UI (part of its UiSystem): the roots marked for rebuilding and the
// enabled layout groups. In the frame's Layout phase, after the root canvases are placed, every
// group whose children or size changed is marked, then each dirty root is laid out once: the
// element sizes along x (children first), the rects along x (parents first), then the same along y.
class LayoutRebuilder {
public:
    // Marks the layout the rect belongs to: the topmost of the chain of layout groups above it
    // (the rect itself when its parent has none).
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Lays out the rect and everything below it now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Whether the layout of the component's world is being rebuilt at this moment (a mark made now
    // would be dropped with the rebuild's own).
    static bool IsRebuildingLayout(const Engine::Component& component);

    void Register(LayoutGroup& group);
    void Unregister(LayoutGroup& group);
    void Mark(RectTransform& root);
    // Lays out the dirty roots (those below another dirty root are laid out with it).
    void RebuildDirty(UiSystem& system);
    std::size_t dirtyCount() const { return _dirty.size(); }

private:
    static void Rebuild(RectTransform& root);

    std::vector<Engine::Ref<RectTransform>> _dirty;
    std::vector<Engine::Ref<LayoutGroup>> _groups;
};

} // namespace UI
