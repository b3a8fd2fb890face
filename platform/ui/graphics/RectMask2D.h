#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/ui/canvas/UiNode.h"

namespace UI {

// Clips the graphics below its object to its rect (drawing and raycasts alike), on the CPU.
class RectMask2D : public UiNode {
public:
    static void Describe(Engine::ClassInfo<RectMask2D, UiNode>& c) { c.Name("RectMask2D"); }
    RectMask2D()
        : UiNode(Kind::Mask) {}
    // True for a mask that keeps only what lies outside its rect.
    virtual bool inverted() const { return false; }
};

// Draws the graphics below its object only outside its rect: a cut-out.
class InvertedRectMask2D final : public RectMask2D {
public:
    static void Describe(Engine::ClassInfo<InvertedRectMask2D, RectMask2D>& c) {
        c.Name("InvertedRectMask2D");
    }
    bool inverted() const override { return true; }
};

} // namespace UI
