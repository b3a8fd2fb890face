#pragma once

#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Handle.h"

#include <string>

namespace OrvelCore::Game::Misc {

// Applies one authored parameter of an animation controller (and, optionally, a layer weight), so
// that code asks for an animation state without knowing parameter names. Authored as
// "AnimatorParameterApplier" with the fields "_name", "_valueType" ("Int", "Float", "Bool", "Trigger"),
// "_valueInt", "_valueFloat", "_valueBool", "_assignAnimator", "_animator", "_applyLayer", "_layerIndex",
// "_layerWeight" and "_layerWeightApplyDuration".
class AnimatorParameterApplier : public Engine::Component {
public:
    enum class ValueType { Int = 0, Float = 1, Bool = 2, Trigger = 3 };

    static void Describe(Engine::ClassInfo<AnimatorParameterApplier, Engine::Component>& c);

    // The scene author's settings, in field order.
    struct Settings {
        std::string name;
        ValueType valueType = ValueType::Int;
        int valueInt = 0;
        float valueFloat = 0.0f;
        bool valueBool = false;
        bool assignAnimator = false;
        Engine::Animator* animator = nullptr;
        bool applyLayer = false;
        int layerIndex = 0;
        float layerWeight = 0.0f;
        float layerWeightApplyDuration = 0.0f;
    };

    AnimatorParameterApplier() = default;
    explicit AnimatorParameterApplier(Settings settings);

    Engine::Animator* animator() const { return _animator.get(); }
    const std::string& parameterName() const { return _name; }
    float layerWeightApplyDuration() const { return _layerWeightApplyDuration; }
    void SetAnimator(Engine::Animator* animator) { _animator = animator; }
    // Recomputes the parameter's hash from its name.
    void CreateHash();

    // Sets the authored value by its kind, then the authored layer weight when so configured.
    void Apply();
    // Set the parameter to the given value, whatever the authored kind says.
    void ApplyAsInt(int value);
    void ApplyAsFloat(float value);
    void ApplyAsBool(bool value);
    void ApplyAsTrigger();
    // Stops a layer-weight change still running (it stays where it got to); then moves the layer's
    // weight to `value` linearly over `duration` seconds of game time, or at once for 0 or less.
    void SetLayerWeight(float value, float duration = 0.0f);
    // With a layer configured, takes its weight back to 0 over the authored duration.
    void ReleaseLayerWeight();

    bool IsAssignAnimator() const { return _assignAnimator; }
    bool IsApplyLayer() const { return _applyLayer; }
    bool IsInt() const { return _valueType == ValueType::Int; }
    bool IsFloat() const { return _valueType == ValueType::Float; }
    bool IsBool() const { return _valueType == ValueType::Bool; }
    bool IsTrigger() const { return _valueType == ValueType::Trigger; }

protected:
    // Fields loaded after construction are hashed when the component wakes.
    void Awake() override { CreateHash(); }

private:
    // The animator, or null after logging that none is assigned.
    Engine::Animator* RequireAnimator() const;

    std::string _name;
    ValueType _valueType = ValueType::Int;
    int _valueInt = 0;
    float _valueFloat = 0.0f;
    bool _valueBool = false;
    bool _assignAnimator = false;
    Engine::Ref<Engine::Animator> _animator;
    bool _applyLayer = false;
    int _layerIndex = 0;
    float _layerWeight = 0.0f;
    float _layerWeightApplyDuration = 0.0f;
    int _hash = 0;
    Tween::Tweener _layerWeightChange;
};

} // namespace OrvelCore::Game::Misc

namespace Engine {

template <>
struct EnumNames<OrvelCore::Game::Misc::AnimatorParameterApplier::ValueType> {
    using ValueType = OrvelCore::Game::Misc::AnimatorParameterApplier::ValueType;
    static constexpr std::pair<ValueType, std::string_view> values[] = {{ValueType::Int, "Int"},
                                                                        {ValueType::Float, "Float"},
                                                                        {ValueType::Bool, "Bool"},
                                                                        {ValueType::Trigger, "Trigger"}};
};

} // namespace Engine
