/*
 * Places direct children on the authored point transforms. PrepareInternal gathers the children,
 * and both position hooks end in Place, which picks a point index for each child by the overreach
 * mode and copies that point's local values. In the modes other than None it also records
 * overreachLoop for the owner to read.
 */
#include "foundation/arrangers/PredefinedChildrenArranger.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace OrvelCore::Game::Misc {

void PredefinedChildrenArranger::Describe(
    Engine::ClassInfo<PredefinedChildrenArranger, ChildrenArranger>& c) {
    c.Name("PredefinedChildrenArranger").Field("_points", &PredefinedChildrenArranger::_points);
}

// Only stores the points; children move at the next layout.
void PredefinedChildrenArranger::SetPoints(std::vector<Engine::Transform*> points) {
    _points.assign(points.begin(), points.end());
}

bool PredefinedChildrenArranger::IsPoint(const Engine::Transform* candidate) const {
    return std::any_of(
        _points.begin(), _points.end(),
        [candidate](const Engine::Ref<Engine::Transform>& point) { return point.get() == candidate; });
}

void PredefinedChildrenArranger::PrepareInternal() {
    Engine::Transform* parent = container();
    if (parent == nullptr) {
        return;
    }
    // Points may themselves be children of the arranger's own object and must not be laid out as
    // content. With a container enabled, its children are all taken, points included.
    const bool skipPoints = !IsEnableContainer();
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        Engine::Transform* child = parent->GetChild(i);
        if (skipPoints && IsPoint(child)) {
            continue;
        }
        _children.push_back(child);
    }
}

void PredefinedChildrenArranger::GetChildrenPositionsInternal() {
    Place(false);
}

void PredefinedChildrenArranger::GetChildrenPositionsAndAnglesInternal() {
    Place(true);
}

void PredefinedChildrenArranger::Place(bool withAngles) {
    const int points = static_cast<int>(_points.size());
    const int children = count();
    OverreachArrange mode = overreachArrange();
    // Without points, FromStart would take a remainder by zero and ToTheEnd would pick index -1.
    // Falling back to None makes placed 0, so no child gets a position.
    if (points == 0 && mode != OverreachArrange::None) {
        Log::Error("PredefinedChildrenArranger " + name() + " has no points to place its children on");
        mode = OverreachArrange::None;
    }
    const int placed = mode == OverreachArrange::None ? std::min(children, points) : children;
    // With 3 points and 5 children, FromStart uses points 0, 1, 2, 0, 1 and ToTheEnd uses 0, 1, 2,
    // 2, 2.
    for (int i = 0; i < placed; ++i) {
        int point = i;
        if (mode == OverreachArrange::FromStart) {
            point = i % points;
        } else if (mode == OverreachArrange::ToTheEnd) {
            point = std::min(i, points - 1);
        }
        const Engine::Transform* source = _points[static_cast<std::size_t>(point)].get();
        // An empty reference still adds a zero entry, which keeps later children on their own
        // points.
        _positions.push_back(source != nullptr ? source->localPosition() : Engine::Vector3(0.0f));
        if (withAngles) {
            _angles.push_back(source != nullptr ? source->localEulerAngles() : Engine::Vector3(0.0f));
        }
    }
    if (points == 0) {
        return;
    }
    // With 3 points FromStart gives 0 for 3 children and 1 for 4, as the subtraction keeps a full
    // layer from counting as the next. None leaves the earlier value in place.
    if (mode == OverreachArrange::ToTheEnd) {
        overreachLoop =
            children == 0
                ? 0
                : static_cast<int>(std::ceil(static_cast<double>(points) / static_cast<double>(children)));
    } else if (mode == OverreachArrange::FromStart) {
        // The layer the last child is on.
        overreachLoop = children == 0 ? 0 : (children - 1) / points;
    }
}

} // namespace OrvelCore::Game::Misc
