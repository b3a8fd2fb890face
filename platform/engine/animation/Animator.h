#pragma once

#include "platform/engine/animation/AnimatorGraph.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimatorPlayback;

// The animation controller component: the parameters and layers its controller declares, read and
// written by name or by the name's hash (StringToHash). Parameters keep their values while the
// component is disabled. Writing a parameter the controller does not declare, or of another type,
// logs a warning and changes nothing; reading one gives the type's zero.
//
// With a controller (an AnimatorGraph) the animator plays it: every frame, after the late updates,
// the late ticks and the camera brain, each enabled animator on an active object advances its
// layers by the frame's scaled time and poses the parts below its object. Parts no clip moves keep
// their pose. Disabled or inactive, the pose stays; enabled again, the layers go on where they were
// with keepStateOnDisable, else they start again at their default states (parameters keep their
// values either way). Without a controller, parameters and layers declared in code work alone.
// Authored as "Animator" (fields "_controller", "_keepStateOnDisable").
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    // ---- the controller ----
    const AssetRef<AnimatorGraph>& controller() const { return _controller; }
    // Declares the graph's parameters (at their defaults) and layers (at their weights) in place of
    // those declared so far, and plays it from its default states; null leaves nothing declared.
    void SetController(AssetRef<AnimatorGraph> graph);
    bool keepStateOnDisable() const { return _keepStateOnDisable; }
    void SetKeepStateOnDisable(bool value) { _keepStateOnDisable = value; }
    // The name of the state a layer is in (the state being left until its fade ends); empty without
    // a controller, for a layer without states and (with an error) for an index outside the layers.
    const std::string& currentStateName(int layerIndex) const;
    bool IsInState(int layerIndex, std::string_view stateName) const {
        return currentStateName(layerIndex) == stateName;
    }
    // Binds the controller's clips to the parts below the object again, taking their current pose
    // as the rest pose; the engine binds on the first frame played.
    void Rebind();
    // Advances the layers by deltaTime seconds and writes the pose, as each frame does.
    void Evaluate(float deltaTime);

    // The engine's numeric id of a name (the same for the same text, in every run).
    static int StringToHash(std::string_view name);

    // ---- the controller's declarations ----
    void AddParameter(std::string name, AnimatorParameterType type);
    // Layer 0 exists from the start, with weight 1.
    int AddLayer(std::string name, float weight = 0.0f);
    std::size_t parameterCount() const { return _parameters.size(); }
    int layerCount() const { return static_cast<int>(_layers.size()); }
    bool HasParameter(int id) const { return Find(id) != nullptr; }

    // ---- parameters ----
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    // A trigger stays set until the controller uses it or it is reset.
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool IsTriggerSet(int id) const;

    // ---- layers ----
    // Weights are kept within [0, 1]; an index outside the layers logs an error (and reads 0).
    float GetLayerWeight(int layerIndex) const;
    void SetLayerWeight(int layerIndex, float weight);

    static void Describe(ClassInfo<Animator, Component>& c);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorPlayback;

    struct Parameter {
        std::string name;
        int id;
        AnimatorParameterType type;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };
    struct Layer {
        std::string name;
        float weight;
    };

    const Parameter* Find(int id) const;
    Parameter* FindForWrite(int id, AnimatorParameterType type);

    void ApplyController();

    AssetRef<AnimatorGraph> _controller;
    bool _keepStateOnDisable = false;
    // The graph whose declarations the parameters and layers hold (the controller once applied).
    const AnimatorGraph* _applied = nullptr;
    std::unique_ptr<AnimatorPlayback> _playback;
    bool _restartOnEnable = false;
    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers{Layer{"Base Layer", 1.0f}};
};

} // namespace Engine
