#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include <cstdint>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"
#include "platform/ui/layout/LayoutInterfaces.h"

namespace UI {

class RectTransform;

// Where content sits in a larger rect: rows upper, middle, lower; columns left, centre, right.
enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }

    static void Describe(Engine::ClassInfo<RectOffset>& c);
};

// Base of the components that place their children. The layout passes call, in order,
// CalculateLayoutInputHorizontal (which first collects the laid-out children: active, with a rect,
// not ignoring layout), CalculateLayoutInputVertical, SetLayoutHorizontal and SetLayoutVertical;
// a group's own min / preferred / flexible sizes are what it needs for its children. After changing
// a field call SetDirty; the UI system also notices children coming and going and the group's rect
// changing size.
class LayoutGroup : public Engine::Component, public ILayoutElement, public ILayoutGroup {
public:
    static void Describe(Engine::ClassInfo<LayoutGroup, Engine::Component>& c);

    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override = 0;
    float minWidth() const override { return _totalMin.x; }
    float preferredWidth() const override { return _totalPreferred.x; }
    float flexibleWidth() const override { return _totalFlexible.x; }
    float minHeight() const override { return _totalMin.y; }
    float preferredHeight() const override { return _totalPreferred.y; }
    float flexibleHeight() const override { return _totalFlexible.y; }

    // The children the last pass laid out, in sibling order.
    const std::vector<RectTransform*>& rectChildren() const { return _rectChildren; }
    RectTransform& rectTransform() const;
    void SetDirty();
    // Whether the laid-out children or the group's size differ from the last layout (the UI system
    // asks every frame).
    bool ChangedSinceLayout() const;
    // Notes the children and size just laid out (the rebuilder calls it after the passes).
    void NoteLaidOut();

protected:
    void OnEnable() override;
    void OnDisable() override;

    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return _totalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return _totalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return _totalFlexible[axis]; }
    // Where content of that size (without padding) starts along the axis, by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Puts a child at pos (from the left, or down from the top) along the axis, with a size or its own.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

private:
    std::vector<RectTransform*> CollectChildren() const;

    std::vector<RectTransform*> _rectChildren;
    Engine::Vector2 _totalMin{0.0f};
    Engine::Vector2 _totalPreferred{0.0f};
    Engine::Vector2 _totalFlexible{0.0f};
    // The children as the last layout saw them.
    struct ChildSeen {
        Engine::Ref<Engine::SceneObject> object;
        bool active = false;
        std::size_t components = 0;
    };
    std::vector<ChildSeen> _childrenSeen;
    // The hierarchy revision when the children were last found as seen.
    mutable std::uint64_t _revisionSeen = UINT64_MAX;
    Engine::Vector2 _laidOutSize{-1.0f};
};

// Children in a row or a column, with spacing; each axis either sized by the group (from the
// children's layout sizes, spare room shared by flexible sizes) or left to the children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void Describe(Engine::ClassInfo<HorizontalOrVerticalLayoutGroup, LayoutGroup>& c);

    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(Engine::ClassInfo<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>& c) {
        c.Name("HorizontalLayoutGroup");
    }
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    static void Describe(Engine::ClassInfo<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>& c) {
        c.Name("VerticalLayoutGroup");
    }
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

} // namespace UI
