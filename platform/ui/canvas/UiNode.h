#pragma once

#include "platform/engine/core/Component.h"

namespace UI {

// Base of the components the canvas walk looks for on every object (canvases, canvas groups, masks
// and graphics), so that it finds them with one type check per component.
class UiNode : public Engine::Component {
public:
    enum class Kind { Canvas, CanvasGroup, Mask, Graphic };
    Kind uiKind() const { return _kind; }

protected:
    explicit UiNode(Kind kind)
        : _kind(kind) {}

private:
    Kind _kind;
};

} // namespace UI
