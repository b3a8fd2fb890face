#pragma once

#include "platform/engine/assets/FieldCodec.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Calls without arguments that authored files may name on an object or component, registered by
// name per class by the code that owns the class:
//
//     AuthoredCalls::Register<SceneObject>("SetActive(true)", [](SceneObject& o) { o.SetActive(true); });
//
// A call registered for a class serves its derived classes too. Registering a name again for the same
// class replaces the call.
class AuthoredCalls {
public:
    using Call = std::function<void(Object&)>;

    template <typename T>
    requires std::is_base_of_v<Object, T>
    static void Register(std::string name, std::function<void(T&)> call) {
        Add(
            std::move(name), typeid(T), [](Object& target) { return dynamic_cast<T*>(&target) != nullptr; },
            [call = std::move(call)](Object& target) { call(static_cast<T&>(*dynamic_cast<T*>(&target))); });
    }

    // The call of that name for the target's class (or a base of it), or nullptr.
    static const Call* Find(Object& target, std::string_view name);

private:
    static void Add(std::string name, std::type_index type, std::function<bool(Object&)> serves, Call call);
};

// One authored call: a target and the name of a call registered for its class.
struct AuthoredCall {
    Ref<Object> target;
    std::string name;
};

// An authored list of calls without arguments, run in order. A call whose target has been destroyed
// is skipped.
class AuthoredAction {
public:
    AuthoredAction() = default;
    explicit AuthoredAction(std::vector<AuthoredCall> calls)
        : _calls(std::move(calls)) {}

    const std::vector<AuthoredCall>& calls() const { return _calls; }
    bool empty() const { return _calls.empty(); }

    // Adds a call; an unknown name for the target's class adds nothing and gives false.
    bool Add(Object& target, std::string name);

    void Invoke() const;

private:
    std::vector<AuthoredCall> _calls;
};

} // namespace Engine

// Authored as a list of {"target": {"ref": id}, "call": "<name>"}. A name the target's class has no
// call of is an error naming the file, the object and the name; that call is left out.
template <>
struct Engine::FieldCodec<Engine::AuthoredAction> {
    static bool Read(const Json& json, AuthoredAction& value, ReadContext& context);
    static Json Write(const AuthoredAction& value, WriteContext& context);
};
