/*
 * Computes the values that transform tweens write between their start and their end. `Startup`
 * reads the live transform and stores the start with a change or an end; `Apply` derives its value
 * from those stored numbers, so rounding doesn't build up over the frames. `Startup` has to come
 * before `Apply`, an order `TweenCore::GotoPosition` keeps. Both ask `liveTransform()` first and
 * do nothing when it gives null.
 */
#include "platform/tween/TransformTween.h"

#include <cmath>
#include <numbers>

namespace Tween {

namespace {

// An angle difference brought within [-180, 180).
float ShortestTurn(float degrees) {
    float turn = std::fmod(degrees + 180.0f, 360.0f);
    // `fmod` keeps the sign of its input, so negative results are lifted into [0, 360). A change
    // of 270 goes 450, 90, -90; a change of -270 goes -90, 270, 90; exactly 180 becomes -180.
    if (turn < 0.0f) {
        turn += 360.0f;
    }
    return turn - 180.0f;
}

} // namespace

void TransformTween::Clear() {
    TransformTweenBase::Clear();
    property = TransformProperty::LocalPosition;
    rotateMode = RotateMode::Shortest;
    axis = -1;
    endValue = Engine::Vector3(0.0f);
    _start = Engine::Vector3(0.0f);
    _change = Engine::Vector3(0.0f);
}

Engine::Vector3 TransformTween::Read(const Engine::Transform& t) const {
    switch (property) {
    case TransformProperty::LocalPosition:
        return t.localPosition();
    case TransformProperty::Position:
        return t.position();
    case TransformProperty::LocalScale:
        return t.localScale();
    case TransformProperty::LocalEulerAngles:
        return t.localEulerAngles();
    }
    return Engine::Vector3(0.0f);
}

void TransformTween::Write(Engine::Transform& t, const Engine::Vector3& value) const {
    switch (property) {
    case TransformProperty::LocalPosition:
        t.SetLocalPosition(value);
        return;
    case TransformProperty::Position:
        t.SetPosition(value);
        return;
    case TransformProperty::LocalScale:
        t.SetLocalScale(value);
        return;
    case TransformProperty::LocalEulerAngles:
        t.SetLocalEulerAngles(value);
        return;
    }
}

void TransformTween::Startup() {
    Engine::Transform* t = liveTransform();
    if (!t) {
        return;
    }
    _start = Read(*t);
    // A relative end is already a change: starting at 2 with an end of 5, the change is 3, or 5
    // when relative.
    _change = relative ? endValue : endValue - _start;
    if (property == TransformProperty::LocalEulerAngles && rotateMode == RotateMode::Shortest) {
        for (int i = 0; i < 3; ++i) {
            _change[i] = ShortestTurn(_change[i]);
        }
    }
    if (axis >= 0) {
        const float only = _change[axis];
        _change = Engine::Vector3(0.0f);
        _change[axis] = only;
    }
}

void TransformTween::Apply(float easedProgress, int incrementalLoops) {
    Engine::Transform* t = liveTransform();
    if (!t) {
        return;
    }
    // Each finished incremental loop adds a whole change: start 2, change 3, two loops and 0.5
    // eased give 2 + 3 * 2.5 = 9.5.
    const Engine::Vector3 value = _start + _change * (static_cast<float>(incrementalLoops) + easedProgress);
    if (axis < 0) {
        Write(*t, value);
        return;
    }
    // Rotations are written whole (Euler angles read back from a rotation need not match the start).
    Engine::Vector3 current = property == TransformProperty::LocalEulerAngles ? _start : Read(*t);
    current[axis] = value[axis];
    Write(*t, current);
}

void LookAtTween::Startup() {
    Engine::Transform* t = liveTransform();
    if (!t) {
        return;
    }
    _start = t->rotation();
    // The direction is fixed here, so moving the transform during the tween doesn't aim it anew.
    _end = Engine::Quaternion::LookRotation(point - t->position(), up);
}

void LookAtTween::Apply(float easedProgress, int) {
    if (Engine::Transform* t = liveTransform()) {
        t->SetRotation(Engine::Quaternion::Slerp(_start, _end, easedProgress));
    }
}

void JumpTween::Startup() {
    if (Engine::Transform* t = liveTransform()) {
        _start = t->localPosition();
        _end = relative ? _start + endValue : endValue;
    }
}

void JumpTween::Apply(float easedProgress, int) {
    Engine::Transform* t = liveTransform();
    if (!t) {
        return;
    }
    Engine::Vector3 place = _start + (_end - _start) * easedProgress;
    const int hops = jumps > 0 ? jumps : 1;
    const float along = easedProgress * static_cast<float>(hops);
    // The fraction h of the current hop drives 4h(1 - h), which is 0 at both ends and 1 in the
    // middle: with 2 jumps, 0.25 eased gives h = 0.5 and a rise of the full `power`.
    const float withinHop = along - std::floor(along);
    if (easedProgress > 0.0f && easedProgress < 1.0f) {
        place.y += power * 4.0f * withinHop * (1.0f - withinHop);
    }
    t->SetLocalPosition(place);
}

void PunchScaleTween::Startup() {
    if (Engine::Transform* t = liveTransform()) {
        _start = t->localScale();
    }
}

void PunchScaleTween::Apply(float easedProgress, int) {
    Engine::Transform* t = liveTransform();
    if (!t) {
        return;
    }
    const float swings = static_cast<float>(vibrato > 0 ? vibrato : 1);
    float wave = std::sin(std::numbers::pi_v<float> * swings * easedProgress);
    if (wave < 0.0f) {
        wave *= elasticity;
    }
    // With 10 swings, 0.05 eased gives a sine of 1 and a strength of 0.95. From 1 on the strength
    // is held at 0, since an eased value above 1 would turn the fade factor negative.
    const float strength = easedProgress >= 1.0f ? 0.0f : (1.0f - easedProgress) * wave;
    t->SetLocalScale(_start + punch * strength);
}

} // namespace Tween
