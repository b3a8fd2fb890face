#include "platform/engine/animation/Animator.h"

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

int Animator::StringToHash(std::string_view name) {
    // 32-bit FNV-1a.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::AddParameter(std::string name, AnimatorParameterType type) {
    const int id = StringToHash(name);
    if (Find(id)) {
        Log::Warning(Log::Format("Animator: parameter '{0}' is declared already", name));
        return;
    }
    _parameters.push_back(Parameter{std::move(name), id, type});
}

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
