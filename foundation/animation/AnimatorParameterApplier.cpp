/*
 * Sends one configured value, and on request a layer weight, to an animator. The parameter is
 * addressed by a hash of its name, which has to be computed before any value is sent: on
 * construction from settings, or on waking for loaded fields. Value setters get the animator
 * through one shared check, so a missing one leaves an error in the log and changes nothing. A
 * gradual weight change runs as a tween whose handle is kept, so that the next change can stop it.
 */
#include "foundation/animation/AnimatorParameterApplier.h"

#include "platform/log/Log.h"
#include "platform/tween/Runner.h"
#include "platform/tween/Tweens.h"

namespace OrvelCore::Game::Misc {

AnimatorParameterApplier::AnimatorParameterApplier(Settings settings)
    : _name(std::move(settings.name))
    , _valueType(settings.valueType)
    , _valueInt(settings.valueInt)
    , _valueFloat(settings.valueFloat)
    , _valueBool(settings.valueBool)
    , _assignAnimator(settings.assignAnimator)
    , _animator(settings.animator)
    , _applyLayer(settings.applyLayer)
    , _layerIndex(settings.layerIndex)
    , _layerWeight(settings.layerWeight)
    , _layerWeightApplyDuration(settings.layerWeightApplyDuration) {
    // Hashes the member, which is already filled here; the name in `settings` has been moved from.
    CreateHash();
}

// The strings are the keys that authored files use, so renaming one breaks files already written.
// The hash and the running tween are left out, being worked out at run time.
void AnimatorParameterApplier::Describe(Engine::ClassInfo<AnimatorParameterApplier, Engine::Component>& c) {
    c.Name("AnimatorParameterApplier")
        .Field("_name", &AnimatorParameterApplier::_name)
        .Field("_valueType", &AnimatorParameterApplier::_valueType)
        .Field("_valueInt", &AnimatorParameterApplier::_valueInt)
        .Field("_valueFloat", &AnimatorParameterApplier::_valueFloat)
        .Field("_valueBool", &AnimatorParameterApplier::_valueBool)
        .Field("_assignAnimator", &AnimatorParameterApplier::_assignAnimator)
        .Field("_animator", &AnimatorParameterApplier::_animator)
        .Field("_applyLayer", &AnimatorParameterApplier::_applyLayer)
        .Field("_layerIndex", &AnimatorParameterApplier::_layerIndex)
        .Field("_layerWeight", &AnimatorParameterApplier::_layerWeight)
        .Field("_layerWeightApplyDuration", &AnimatorParameterApplier::_layerWeightApplyDuration);
}

void AnimatorParameterApplier::CreateHash() {
    _hash = Engine::Animator::StringToHash(_name);
}

Engine::Animator* AnimatorParameterApplier::RequireAnimator() const {
    Engine::Animator* animator = _animator.get();
    if (!animator) {
        Log::Error(Log::Format("AnimatorParameterApplier: no animator for parameter '{0}'", _name));
    }
    return animator;
}

void AnimatorParameterApplier::Apply() {
    switch (_valueType) {
    case ValueType::Int:
        ApplyAsInt(_valueInt);
        break;
    case ValueType::Float:
        ApplyAsFloat(_valueFloat);
        break;
    case ValueType::Bool:
        ApplyAsBool(_valueBool);
        break;
    case ValueType::Trigger:
        ApplyAsTrigger();
        break;
    }
    // Goes through the same animator check again, so without an animator an Apply with a layer
    // logs two errors.
    if (_applyLayer) {
        SetLayerWeight(_layerWeight, _layerWeightApplyDuration);
    }
}

void AnimatorParameterApplier::ApplyAsInt(int value) {
    if (Engine::Animator* animator = RequireAnimator()) {
        animator->SetInteger(_hash, value);
    }
}

void AnimatorParameterApplier::ApplyAsFloat(float value) {
    if (Engine::Animator* animator = RequireAnimator()) {
        animator->SetFloat(_hash, value);
    }
}

void AnimatorParameterApplier::ApplyAsBool(bool value) {
    if (Engine::Animator* animator = RequireAnimator()) {
        animator->SetBool(_hash, value);
    }
}

void AnimatorParameterApplier::ApplyAsTrigger() {
    if (Engine::Animator* animator = RequireAnimator()) {
        animator->SetTrigger(_hash);
    }
}

void AnimatorParameterApplier::SetLayerWeight(float value, float duration) {
    // Comes before the animator check, so a running change ends even when no new one can start.
    // Left alive, it would go on writing to the layer and fight the new value.
    _layerWeightChange.Kill();
    if (!RequireAnimator()) {
        return;
    }
    if (duration <= 0.0f) {
        _animator->SetLayerWeight(_layerIndex, value);
        return;
    }
    // Both lambdas fetch the animator on each call, as it may be replaced or gone while the tween
    // runs; then the weight reads as 0 and writes are dropped. From 0.2 to 1 over 2 seconds, the
    // weight is 0.6 after one. They also hold `this`, hence the link to the component.
    _layerWeightChange = Tween::Runner::of(*this)
                             .To(
                                 [this] {
                                     Engine::Animator* animator = _animator.get();
                                     return animator ? animator->GetLayerWeight(_layerIndex) : 0.0f;
                                 },
                                 [this](float weight) {
                                     if (Engine::Animator* animator = _animator.get()) {
                                         animator->SetLayerWeight(_layerIndex, weight);
                                     }
                                 },
                                 value, duration)
                             .SetEase(Tween::Ease::Linear)
                             .SetLink(*this);
}

// Touches only the layer; the parameter keeps the value last applied.
void AnimatorParameterApplier::ReleaseLayerWeight() {
    if (_applyLayer) {
        SetLayerWeight(0.0f, _layerWeightApplyDuration);
    }
}

} // namespace OrvelCore::Game::Misc
