/*
 * Runs a layout in two steps and applies it to the children. Prepare empties the lists and lets
 * the subclass gather children, then one subclass hook computes positions, or positions with
 * angles. Both ways of applying the result start with Compute and pair the lists by index, so a
 * subclass must append in the order of _children. A positions list shorter than the children list
 * is allowed, and the children left over are reset.
 */
#include "foundation/arrangers/ChildrenArranger.h"

#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <stdexcept>

namespace OrvelCore::Game::Misc {

void ChildrenArranger::Describe(Engine::ClassInfo<ChildrenArranger, TinyBehaviourArrange>& c) {
    c.Field("_overreachArrange", &ChildrenArranger::_overreachArrange)
        .Field("_includeInactive", &ChildrenArranger::_includeInactive)
        .Field("_enableContainer", &ChildrenArranger::_enableContainer)
        .Field("_container", &ChildrenArranger::_container)
        .Field("_applyAngles", &ChildrenArranger::_applyAngles);
}

// An enabled container whose reference is empty gives null rather than the own transform, so
// callers have to check the result.
Engine::Transform* ChildrenArranger::container() const {
    if (_enableContainer) {
        return _container.get();
    }
    return transform();
}

bool ChildrenArranger::Contains(const Engine::Transform* child) const {
    return std::find(_children.begin(), _children.end(), child) != _children.end();
}

void ChildrenArranger::Prepare() {
    _children.clear();
    _positions.clear();
    PrepareInternal();
}

const std::vector<Engine::Vector3>& ChildrenArranger::GetChildrenPositions() {
    Prepare();
    GetChildrenPositionsInternal();
    return _positions;
}

ChildrenArranger::PositionsAndAngles ChildrenArranger::GetChildrenPositionsAndAngles() {
    Prepare();
    // Prepare leaves _angles alone, so it is emptied here; otherwise the angles of an earlier run
    // would stay in front and shift the indices.
    _angles.clear();
    GetChildrenPositionsAndAnglesInternal();
    return {_positions, _angles};
}

// Compute ends up here when _applyAngles is set on an arranger without its own override, such as
// the BoundsMB layouts.
void ChildrenArranger::GetChildrenPositionsAndAnglesInternal() {
    throw std::logic_error("Need to implement in inherit classes.");
}

void ChildrenArranger::Compute() {
    if (_applyAngles) {
        GetChildrenPositionsAndAngles();
    } else {
        Prepare();
        GetChildrenPositionsInternal();
    }
}

void ChildrenArranger::ResetChild(Engine::Transform& child) {
    child.SetLocalPosition(Engine::Vector3(0.0f));
    child.SetLocalEulerAngles(Engine::Vector3(0.0f));
    child.SetLocalScale(Engine::Vector3(1.0f));
}

void ChildrenArranger::ValidateInternal(bool animate) {
    static_cast<void>(animate);
    Compute();
    for (std::size_t i = 0; i < _children.size(); ++i) {
        Engine::Transform& child = *_children[i];
        if (i >= _positions.size()) {
            ResetChild(child);
            continue;
        }
        child.SetLocalPosition(_positions[i]);
        if (_applyAngles) {
            child.SetLocalEulerAngles(_angles[i]);
        }
    }
}

void ChildrenArranger::ValidateWithAnimation(float durationPerChildren, Tween::Ease ease) {
    Compute();
    for (std::size_t i = 0; i < _children.size(); ++i) {
        Engine::Transform& child = *_children[i];
        const Tween::Id id(static_cast<const Engine::Transform*>(&child));
        Tween::Runner& runner = Tween::Runner::of(child);
        // Running tweens stop before the child is reset or moved, or they would go on overwriting
        // its new values. The move and the turn below share this id, so one Kill covers both on
        // the next call.
        runner.Kill(id);
        runner.KillTarget(&child);
        if (i >= _positions.size()) {
            ResetChild(child);
            continue;
        }
        Tween::MoveLocal(child, _positions[i], durationPerChildren).SetEase(ease).SetId(id);
        if (_applyAngles) {
            Tween::RotateLocal(child, _angles[i], durationPerChildren).SetEase(ease).SetId(id);
        }
    }
}

} // namespace OrvelCore::Game::Misc
