#pragma once

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

template <>
struct EnumNames<AnimatorParameterType> {
    static constexpr std::pair<AnimatorParameterType, std::string_view> values[] = {
        {AnimatorParameterType::Float, "Float"},
        {AnimatorParameterType::Int, "Int"},
        {AnimatorParameterType::Bool, "Bool"},
        {AnimatorParameterType::Trigger, "Trigger"},
    };
};

// What a transition's condition asks of its parameter: If / IfNot a bool or trigger is set,
// Greater / Less than the threshold for floats and integers, Equals / NotEqual for integers.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

template <>
struct EnumNames<AnimatorConditionMode> {
    static constexpr std::pair<AnimatorConditionMode, std::string_view> values[] = {
        {AnimatorConditionMode::If, "If"},           {AnimatorConditionMode::IfNot, "IfNot"},
        {AnimatorConditionMode::Greater, "Greater"}, {AnimatorConditionMode::Less, "Less"},
        {AnimatorConditionMode::Equals, "Equals"},   {AnimatorConditionMode::NotEqual, "NotEqual"},
    };
};

// The animation controller's data: its parameters, and its layers in order, each a state machine of
// clips. Authored as a data asset:
//
//   {"type": "AnimatorGraph", "fields": {
//     "parameters": [{"name": "Speed", "kind": "Float", "defaultFloat": 0}, {"name": "Hit", "kind":
//     "Trigger"}], "layers": [{"name": "Base", "weight": 1, "mask": [], "defaultState": "Move",
//                 "states": [{"name": "Move", "blendParameter": "Speed",
//                             "blend": [{"clip": "Content/Characters/Castaway.gltf#Idle", "threshold": 0},
//                                       {"clip": "Content/Characters/Castaway.gltf#Walk", "threshold": 1}]},
//                            {"name": "Swim", "clip": "Content/Characters/Castaway.gltf#Swim", "speed": 1}],
//                 "transitions": [{"from": "Any State", "to": "Swim", "duration": 0.2,
//                                  "conditions": [{"mode": "If", "parameter": "Swim"}]},
//                                 {"from": "Hit", "to": "Empty", "hasExitTime": true, "exitTime": 1}]}]}}
//
// Layers override the layers before them by their weight, on the parts their mask names and all
// below them (an empty mask: every part) that the layer's clips move. A state plays a clip, or a 1-D
// blend of clips by a float parameter between their ascending thresholds, all in step by normalised
// time, at its speed; a part the state's clip leaves out is at its rest pose, and a state without a
// clip ("Empty") passes the layers below through.
// Transitions from one state (or from "Any State": any other state) are tried in authored order; the
// first whose conditions all hold, and whose exit time has come when it has one, cross-fades to its
// state over `duration` seconds and uses up the triggers it names.
//
// Checked on first use (Resolve): an unknown parameter or state, a condition that does not fit its
// parameter's kind or a clip that cannot be had is an error naming the file and the entry, and that
// entry is left out.
class AnimatorGraph : public Asset {
public:
    // The name that stands for every state as the source of a transition.
    static constexpr std::string_view AnyState = "Any State";

    struct Parameter {
        std::string name{};
        AnimatorParameterType kind = AnimatorParameterType::Float;
        float defaultFloat = 0.0f;
        int defaultInt = 0;
        bool defaultBool = false;
        static void Describe(ClassInfo<Parameter>& c);
    };
    struct Condition {
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        std::string parameter{};
        float threshold = 0.0f;
        static void Describe(ClassInfo<Condition>& c);
    };
    struct BlendMotion {
        AssetRef<AnimationClip> clip{};
        float threshold = 0.0f;
        static void Describe(ClassInfo<BlendMotion>& c);
    };
    struct State {
        std::string name{};
        // One clip, or (with a blend parameter) the blend's clips.
        AssetRef<AnimationClip> clip{};
        std::string blendParameter{};
        std::vector<BlendMotion> blend{};
        float speed = 1.0f;
        static void Describe(ClassInfo<State>& c);
    };
    struct Transition {
        std::string from{};
        std::string to{};
        std::vector<Condition> conditions{};
        bool hasExitTime = false;
        // In the source state's normalised time; below 1 on a looping state: at that point of each loop.
        float exitTime = 1.0f;
        float duration = 0.0f;
        static void Describe(ClassInfo<Transition>& c);
    };
    struct Layer {
        std::string name{};
        float weight = 1.0f;
        std::vector<std::string> mask{};
        // The first state when left empty.
        std::string defaultState{};
        std::vector<State> states{};
        std::vector<Transition> transitions{};
        static void Describe(ClassInfo<Layer>& c);
    };

    // ---- the checked form the animators play ----
    struct ResolvedCondition {
        AnimatorConditionMode mode;
        int parameter;
        float threshold;
    };
    struct ResolvedMotion {
        const AnimationClip* clip;
        float threshold;
    };
    struct ResolvedState {
        std::string name{};
        std::vector<ResolvedMotion> motions; // one, or the blend's in ascending threshold
        int blendParameter = -1;             // -1: plays its first motion alone
        float speed = 1.0f;
    };
    struct ResolvedTransition {
        int from; // -1: any state
        int to;
        std::vector<ResolvedCondition> conditions{};
        bool hasExitTime;
        float exitTime;
        float duration;
    };
    struct ResolvedLayer {
        std::string name{};
        float weight;
        std::vector<std::string> mask{};
        int defaultState = -1; // -1: the layer has no states
        std::vector<ResolvedState> states{};
        std::vector<ResolvedTransition> transitions{};
    };
    struct Resolved {
        std::vector<Parameter> parameters{};
        std::vector<ResolvedLayer> layers{};
    };

    AnimatorGraph();
    ~AnimatorGraph() override;

    const std::vector<Parameter>& parameters() const { return _parameters; }
    const std::vector<Layer>& layers() const { return _layers; }
    // Building in code (the content program does): each change is checked again on the next Resolve.
    void AddParameter(Parameter parameter);
    void AddLayer(Layer layer);

    // The checked graph, made on the first call after a change (logging what is left out).
    const Resolved& Resolve() const;

    static void Describe(ClassInfo<AnimatorGraph, Asset>& c);

private:
    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
    mutable std::unique_ptr<Resolved> _resolved;
};

} // namespace Engine
