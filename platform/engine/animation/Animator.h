#pragma once

#include "platform/engine/core/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// The animation controller component: the parameters and layers its controller declares, read and
// written by name or by the name's hash (StringToHash). Parameters keep their values while the
// component is disabled. Writing a parameter the controller does not declare, or of another type,
// logs a warning and changes nothing; reading one gives the type's zero.
class Animator final : public Component {
public:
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

private:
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

    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers{Layer{"Base Layer", 1.0f}};
};

} // namespace Engine
