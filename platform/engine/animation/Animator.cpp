/*
 * Holds one object's parameter values and layer weights and drives an AnimatorPlayback with them.
 * SetController applies a graph at once; Awake and Evaluate apply it when _controller no longer
 * matches _applied. The playback is built on the first Evaluate that has a graph, then advanced
 * and written out each time. OnEnable and OnDisable enter and leave the world's AnimationSystem,
 * which calls Evaluate once a frame.
 */
#include "platform/engine/animation/Animator.h"

#include "platform/engine/animation/AnimationSystem.h"
#include "platform/engine/animation/AnimatorPlayback.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace Engine {

namespace {

std::string_view TypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "Float";
    case AnimatorParameterType::Int:
        return "Int";
    case AnimatorParameterType::Bool:
        return "Bool";
    case AnimatorParameterType::Trigger:
        return "Trigger";
    }
    return "?";
}

} // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

// The field strings are the names authored files use, so they must stay the same even if the
// members are renamed.
void Animator::Describe(ClassInfo<Animator, Component>& c) {
    c.Name("Animator")
        .Field("_controller", &Animator::_controller)
        .Field("_keepStateOnDisable", &Animator::_keepStateOnDisable);
}

void Animator::SetController(AssetRef<AnimatorGraph> graph) {
    _controller = std::move(graph);
    ApplyController();
}

void Animator::ApplyController() {
    _applied = _controller.get();
    // The playback was built from the graph applied before, so it goes along with the old
    // declarations; the next Evaluate builds a new one.
    _playback.reset();
    _parameters.clear();
    _layers.clear();
    if (_applied != nullptr) {
        const AnimatorGraph::Resolved& graph = _applied->Resolve();
        // The resolved order is kept, so right after this a parameter index in the resolved graph
        // names the same entry in _parameters.
        for (const AnimatorGraph::Parameter& declared : graph.parameters) {
            Parameter parameter{declared.name, StringToHash(declared.name), declared.kind};
            parameter.floatValue = declared.defaultFloat;
            parameter.intValue = declared.defaultInt;
            // A trigger starts unset, even when its declaration has defaultBool true.
            parameter.boolValue = declared.kind == AnimatorParameterType::Bool && declared.defaultBool;
            _parameters.push_back(std::move(parameter));
        }
        for (const AnimatorGraph::ResolvedLayer& layer : graph.layers) {
            _layers.push_back(Layer{layer.name, layer.weight});
        }
    }
    // Layer 0 exists even with no graph or a graph without layers.
    if (_layers.empty()) {
        _layers.push_back(Layer{"Base Layer", 1.0f});
    }
}

void Animator::Awake() {
    // A controller that did not come through SetController is applied here. If SetController came
    // first the two match, and values written since then are kept; with no controller,
    // declarations made in code are kept.
    if (_controller.get() != _applied) {
        ApplyController();
    }
}

void Animator::OnEnable() {
    // The flag is set only by OnDisable, so a first enable restarts nothing.
    if (_restartOnEnable && _playback != nullptr) {
        _playback->Restart();
    }
    _restartOnEnable = false;
    sceneObject()->world().Service<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    _restartOnEnable = !_keepStateOnDisable;
    if (AnimationSystem* system = sceneObject()->world().FindService<AnimationSystem>()) {
        system->Remove(*this);
    }
}

// Dropping the playback also drops the layers' progress: until the next Evaluate, currentStateName
// gives the default states.
void Animator::Rebind() {
    _playback.reset();
}

void Animator::Evaluate(float deltaTime) {
    if (_controller.get() != _applied) {
        ApplyController();
    }
    if (_applied == nullptr) {
        return;
    }
    if (_playback == nullptr) {
        _playback = std::make_unique<AnimatorPlayback>(_applied->Resolve(), *transform());
    }
    _playback->Advance(deltaTime, *this);
    _playback->WritePose(*this);
}

const std::string& Animator::currentStateName(int layerIndex) const {
    static const std::string none;
    if (layerIndex < 0 || layerIndex >= layerCount()) {
        Log::Error(Log::Format("Animator: layer index {0} is out of range", layerIndex));
        return none;
    }
    // Once playing, the playback knows the state; before that, the answer is the layer's default
    // state.
    if (_playback != nullptr) {
        const std::string* name = _playback->currentStateName(layerIndex);
        return name != nullptr ? *name : none;
    }
    if (_applied == nullptr) {
        return none;
    }
    const auto& layers = _applied->Resolve().layers;
    // _layers can be longer than the resolved layers, through AddLayer or the base layer that
    // stands in when the graph has none, so the index is checked against both.
    if (static_cast<std::size_t>(layerIndex) >= layers.size() ||
        layers[static_cast<std::size_t>(layerIndex)].defaultState < 0) {
        return none;
    }
    const AnimatorGraph::ResolvedLayer& layer = layers[static_cast<std::size_t>(layerIndex)];
    return layer.states[static_cast<std::size_t>(layer.defaultState)].name;
}

int Animator::StringToHash(std::string_view name) {
    // 32-bit FNV-1a.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Through unsigned char a byte such as 0xE9 enters as 233; as a signed char it would be
        // sign-extended and give another hash on some platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::AddParameter(std::string name, AnimatorParameterType type) {
    // Hashed before the name is moved away. Parameters are told apart by this hash alone.
    const int id = StringToHash(name);
    if (Find(id)) {
        Log::Warning(Log::Format("Animator: parameter '{0}' is declared already", name));
        return;
    }
    _parameters.push_back(Parameter{std::move(name), id, type});
}

// Returns the new layer's index: 1 for the first one added to a fresh animator, after the base
// layer.
int Animator::AddLayer(std::string name, float weight) {
    _layers.push_back(Layer{std::move(name), std::clamp(weight, 0.0f, 1.0f)});
    return static_cast<int>(_layers.size()) - 1;
}

const Animator::Parameter* Animator::Find(int id) const {
    for (const Parameter& parameter : _parameters) {
        if (parameter.id == id) {
            return &parameter;
        }
    }
    return nullptr;
}

Animator::Parameter* Animator::FindForWrite(int id, AnimatorParameterType type) {
    // The const_cast only removes the const that Find added; this method is not const itself.
    auto* parameter = const_cast<Parameter*>(Find(id));
    if (!parameter) {
        Log::Warning(Log::Format("Animator: parameter with hash {0} does not exist", id));
        return nullptr;
    }
    if (parameter->type != type) {
        Log::Warning(Log::Format("Animator: parameter '{0}' is a {1}, not a {2}", parameter->name,
                                 TypeName(parameter->type), TypeName(type)));
        return nullptr;
    }
    return parameter;
}

void Animator::SetFloat(int id, float value) {
    if (Parameter* parameter = FindForWrite(id, AnimatorParameterType::Float)) {
        parameter->floatValue = value;
    }
}

float Animator::GetFloat(int id) const {
    const Parameter* parameter = Find(id);
    return parameter && parameter->type == AnimatorParameterType::Float ? parameter->floatValue : 0.0f;
}

void Animator::SetInteger(int id, int value) {
    if (Parameter* parameter = FindForWrite(id, AnimatorParameterType::Int)) {
        parameter->intValue = value;
    }
}

int Animator::GetInteger(int id) const {
    const Parameter* parameter = Find(id);
    return parameter && parameter->type == AnimatorParameterType::Int ? parameter->intValue : 0;
}

void Animator::SetBool(int id, bool value) {
    if (Parameter* parameter = FindForWrite(id, AnimatorParameterType::Bool)) {
        parameter->boolValue = value;
    }
}

bool Animator::GetBool(int id) const {
    const Parameter* parameter = Find(id);
    return parameter && parameter->type == AnimatorParameterType::Bool && parameter->boolValue;
}

void Animator::SetTrigger(int id) {
    if (Parameter* parameter = FindForWrite(id, AnimatorParameterType::Trigger)) {
        // Triggers share boolValue with bools; the type check in FindForWrite keeps SetBool from
        // setting one.
        parameter->boolValue = true;
    }
}

void Animator::ResetTrigger(int id) {
    if (Parameter* parameter = FindForWrite(id, AnimatorParameterType::Trigger)) {
        parameter->boolValue = false;
    }
}

bool Animator::IsTriggerSet(int id) const {
    const Parameter* parameter = Find(id);
    return parameter && parameter->type == AnimatorParameterType::Trigger && parameter->boolValue;
}

float Animator::GetLayerWeight(int layerIndex) const {
    if (layerIndex < 0 || layerIndex >= layerCount()) {
        Log::Error(Log::Format("Animator: layer index {0} is out of range", layerIndex));
        return 0.0f;
    }
    return _layers[static_cast<std::size_t>(layerIndex)].weight;
}

void Animator::SetLayerWeight(int layerIndex, float weight) {
    if (layerIndex < 0 || layerIndex >= layerCount()) {
        Log::Error(Log::Format("Animator: layer index {0} is out of range", layerIndex));
        return;
    }
    _layers[static_cast<std::size_t>(layerIndex)].weight = std::clamp(weight, 0.0f, 1.0f);
}

} // namespace Engine
