/*
 * Measures a group's children and places them in a row or a column. The horizontal input pass
 * collects the children that the later passes reuse, and each input pass stores the totals that
 * placing along the row or column reads, so measuring an axis has to come before placing on it.
 * Both steps take child sizes from the same helper, which keeps the totals in line with what is
 * handed out. After a layout the group notes its size and children, and a later comparison with
 * the current ones tells whether a new layout is due.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include <algorithm>

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/ui/canvas/UiSystem.h"
#include "platform/ui/layout/LayoutParts.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/LayoutUtility.h"
#include "platform/ui/rect/RectTransform.h"

namespace UI {

using Engine::Vector2;

// ---- the base ----

RectTransform& LayoutGroup::rectTransform() const {
    return RectOf(*sceneObject());
}

void LayoutGroup::SetDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnEnable() {
    Engine::World::of(*this).Service<UiSystem>().layout().Register(*this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    // The system is only looked up here, so a group can be disabled when the world has none.
    if (UiSystem* system = Engine::World::of(*this).FindService<UiSystem>()) {
        system->layout().Unregister(*this);
    }
    SetDirty();
}

std::vector<RectTransform*> LayoutGroup::CollectChildren() const {
    std::vector<RectTransform*> children;
    const Engine::Transform& own = *transform();
    for (std::size_t i = 0; i < own.childCount(); ++i) {
        Engine::SceneObject& child = *own.GetChild(i)->sceneObject();
        if (!child.activeInHierarchy()) {
            continue;
        }
        auto* rect = FindRect(child);
        if (rect == nullptr) {
            continue;
        }
        bool ignored = false;
        // One enabled ignorer that says yes is enough to leave the child out; a disabled one has
        // no say.
        for (const LayoutParts::Ignorer& ignorer : rect->layoutParts().ignorers) {
            if (ignorer.component->enabled() && ignorer.ignorer->ignoreLayout()) {
                ignored = true;
            }
        }
        if (!ignored) {
            children.push_back(rect);
        }
    }
    return children;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    _rectChildren = CollectChildren();
}

bool LayoutGroup::ChangedSinceLayout() const {
    const Rect own = rectTransform().rect();
    // The noted size starts at -1, which no rect of non-negative size equals, so a group not yet
    // laid out reports a change.
    if (own.size() != _laidOutSize) {
        return true;
    }
    // Children coming, going, turning on or off or gaining or losing components change what is laid
    // out; a layout element's own changes mark the group dirty themselves. Nothing of that happened
    // while the hierarchy's revision stayed.
    const Engine::Transform& parent = *transform();
    if (parent.hierarchyRevision() == _revisionSeen) {
        return false;
    }
    if (parent.childCount() != _childrenSeen.size()) {
        return true;
    }
    for (std::size_t i = 0; i < _childrenSeen.size(); ++i) {
        const ChildSeen& seen = _childrenSeen[i];
        const Engine::SceneObject* child = parent.GetChild(i)->sceneObject();
        // Children are compared index by index, so two siblings trading places count as a change
        // although the count is equal.
        if (seen.object.get() != child || seen.active != child->activeInHierarchy() ||
            seen.components != child->componentCount()) {
            return true;
        }
    }
    // The revision moved but the direct children still match. Remembering it, in a mutable field
    // as the method is const, lets later calls take the early return until it moves again.
    _revisionSeen = parent.hierarchyRevision();
    return false;
}

// Records every direct child, also inactive ones and those without a rect, in the sibling order
// ChangedSinceLayout compares by. Leaving the inactive ones out would make the counts differ on
// the next comparison.
void LayoutGroup::NoteLaidOut() {
    _laidOutSize = rectTransform().rect().size();
    const Engine::Transform& parent = *transform();
    _childrenSeen.clear();
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        Engine::SceneObject* child = parent.GetChild(i)->sceneObject();
        _childrenSeen.push_back(
            {Engine::Ref<Engine::SceneObject>(child), child->activeInHierarchy(), child->componentCount()});
    }
    _revisionSeen = parent.hierarchyRevision();
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

// Reads the anchor as a three by three grid: the remainder is the column, the quotient the row,
// each scaled to 0, 0.5 or 1. MiddleRight is 5, so x gives 5 % 3 = 2 and thus 1, and y gives 5 / 3
// = 1 and thus 0.5.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

// Splits the room left over by the alignment. Width 200, padding 10 on each side and content 100
// leave a surplus of 80; centred, the content starts at 10 + 40 = 50. Content that is too large
// makes the surplus negative, so centred content sticks out on both sides of the padded area.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = rectTransform().rect().size()[axis];
    const float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Both anchors are pinned to one point, the parent's top left, so sizeDelta stands for the
    // child's whole size and not for a difference from the parent's.
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    Vector2 delta = child.sizeDelta();
    delta[axis] = size;
    child.SetSizeDelta(delta);
    SetChildAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    const float size = child.sizeDelta()[axis];
    Vector2 position = child.anchoredPosition();
    // Positions refer to the pivot, and y grows upwards while pos counts down from the top. With
    // pos 10, size 40 and pivot 0.5, x becomes 10 + 20 = 30 and y becomes -10 - 20 = -30.
    position[axis] =
        axis == 0 ? pos + size * child.pivot()[axis] : -pos - size * (1.0f - child.pivot()[axis]);
    child.SetAnchoredPosition(position);
}

// ---- rows and columns ----

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child the group does not size counts with its current size as both minimum and preferred.
    // Force expand can still give it a flexible share, which enlarges its cell but not the child.
    if (!controlSize) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) {
        flexible = std::max(flexible, 1.0f);
    }
}

// Adds the children up along the row or column and takes the largest across it. Minimums 30 and 50
// with spacing 5 and combined padding 10 give 10 + 35 + 55 - 5 = 95 along it and 50 + 10 = 60
// across.
void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when the axis runs across the children: y for a row, x for a column.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added spacing after each child, so the last one is taken back; with no children
    // only the padding remains.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred from falling below the minimum, since SetChildrenAlongAxis interpolates
    // between the two totals.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = rectTransform().rect().size()[axis];
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    if (alongOtherAxis) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : rectChildren()) {
            float min = 0.0f;
            float preferred = 0.0f;
            float flexible = 0.0f;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child may fill the inner size, another stops at its preferred size, and
            // neither goes below its minimum. With inner size 80, minimum 10 and preferred 50, the
            // result is 50, or 80 if flexible. The inner max keeps the upper bound from dropping
            // below the lower, which std::clamp requires.
            const float required =
                std::clamp(innerSize, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0.0f) {
        // With nothing flexible the children move as one block by the alignment; otherwise the
        // surplus is shared out. The test also keeps the division from having a zero divisor.
        // Padding is subtracted because GetStartOffset adds it again.
        if (GetTotalFlexibleSize(axis) == 0.0f) {
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        } else {
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
        }
    }
    float minMaxLerp = 0.0f;
    // Between the two totals each child gets the same fraction of its own range: minimum 100,
    // preferred 200 and size 150 give 0.5. Equal totals are skipped, as they would divide by zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis)) {
        minMaxLerp =
            std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                       0.0f, 1.0f);
    }
    for (RectTransform* child : rectChildren()) {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        // Flexible shares come on top of the interpolated size. A surplus of 60 over flexible
        // sizes 1 and 2 has a multiplier of 20, adding 20 and 40.
        const float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            // The child keeps its size and is aligned within its cell: 60 wide in a cell of 100,
            // centred, it moves by 20. The next position still advances by the whole cell.
            const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        pos += childSize + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call has to come first, because CalcAlongAxis walks the child list it refreshes.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}
void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}
void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}
void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, true);
}
// Here y runs along the column, so siblings are stacked from the top down in their order.
void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

} // namespace UI
