#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/ui/layout/LayoutInterfaces.h"

namespace UI {

// Sizes a layout group gives its rect, overriding what the rect's other elements ask for (priority
// 1); -1 leaves a size to them. After changing a field call SetDirty.
class LayoutElement final : public Engine::Component, public ILayoutElement, public ILayoutIgnorer {
public:
    static void Describe(Engine::ClassInfo<LayoutElement, Engine::Component>& c);

    bool ignore = false;
    float minWidthValue = -1.0f;
    float minHeightValue = -1.0f;
    float preferredWidthValue = -1.0f;
    float preferredHeightValue = -1.0f;
    float flexibleWidthValue = -1.0f;
    float flexibleHeightValue = -1.0f;
    int priority = 1;

    float minWidth() const override { return minWidthValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }
    bool ignoreLayout() const override { return ignore; }

    // Marks the layout around the rect for rebuilding.
    void SetDirty();

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
};

} // namespace UI
