#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/ui/layout/LayoutInterfaces.h"

namespace UI {

// Sizes its own rect, per axis, to what the rect's layout elements ask for. After changing a field
// call SetDirty.
class ContentSizeFitter final : public Engine::Component, public ILayoutSelfController {
public:
    static void Describe(Engine::ClassInfo<ContentSizeFitter, Engine::Component>& c);

    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

private:
    void Fit(int axis, FitMode mode);
};

} // namespace UI
