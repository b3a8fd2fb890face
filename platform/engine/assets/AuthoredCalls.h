#pragma once

#include "platform/engine/assets/FieldCodec.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace Engine {

// Calls that authored files may name on an object or component, registered by name per class: by the
// class's declaration (ClassInfo::Call) when the class is registered, or by the code that owns it. A call
// takes no argument, or one argument of a given type that the list running it passes (an event trigger's
// entries pass their pointer event):
//
//     AuthoredCalls::Register<SceneObject>("SetActive(true)", [](SceneObject& o) { o.SetActive(true); });
//     AuthoredCalls::Register<Door, Knock>("Knock", [](Door& door, Knock& knock) { door.Answer(knock); });
//
// A call registered for a class serves its derived classes too, the nearest class's call first.
// Registering a name again for the same class replaces the call.
class AuthoredCalls {
public:
    // Runs on the target with the argument its list passes (nullptr when it passes none); a call
    // without an argument ignores it.
    using Call = std::function<void(Object& target, void* argument)>;

    template <typename T>
    requires std::is_base_of_v<Object, T>
    static void Register(std::string name, std::function<void(T&)> call) {
        Add(std::move(name), ClassOf<T>(), typeid(void),
            [call = std::move(call)](Object& target, void*) { call(As<T>(target)); });
    }

    template <typename T, typename Argument>
    requires(std::is_base_of_v<Object, T> &&
             !std::is_void_v<Argument>) static void Register(std::string name,
                                                             std::function<void(T&, Argument&)> call) {
        Add(std::move(name), ClassOf<T>(), typeid(Argument),
            [call = std::move(call)](Object& target, void* argument) {
                call(As<T>(target), *static_cast<Argument*>(argument));
            });
    }

    // A call as a class's declaration lists it (ClassInfo.h): argument is typeid(void) for a call
    // without one, else the type of the argument the call is given.
    template <typename T>
    requires std::is_base_of_v<Object, T>
    static void RegisterDeclared(std::string name, std::type_index argument,
                                 std::function<void(T&, void*)> call) {
        Add(std::move(name), ClassOf<T>(), argument,
            [call = std::move(call)](Object& target, void* given) { call(As<T>(target), given); });
    }

    // The call of that name for the target's class (or a base of it) that a list passing an argument
    // of the given type (void: none) can run: one without an argument or one taking exactly that
    // type. nullptr when there is none.
    static const Call* Find(Object& target, std::string_view name, std::type_index argument = typeid(void));

    // One registered call (known only where the registry is kept).
    struct Registered;

private:
    // A class calls are registered for: whether an object is one, and whether the class is a base of
    // another such class (told by catching a thrown pointer, without needing objects).
    struct Class {
        std::type_index type;
        bool (*serves)(Object& target);
        void (*throwPointer)();
        bool (*isBaseOf)(void (*throwPointer)());
    };
    template <typename T>
    static Class ClassOf() {
        return Class{typeid(T), [](Object& target) { return dynamic_cast<T*>(&target) != nullptr; },
                     [] { throw static_cast<T*>(nullptr); },
                     [](void (*throwPointer)()) {
                         try {
                             throwPointer();
                         } catch (T*) {
                             return true;
                         } catch (...) {
                         }
                         return false;
                     }};
    }
    template <typename T>
    static T& As(Object& target) {
        return *dynamic_cast<T*>(&target);
    }
    static void Add(std::string name, Class type, std::type_index argument, Call call);
};

// One authored call: a target and the name of a call registered for its class.
struct AuthoredCall {
    Ref<Object> target;
    std::string name;
};

// What every authored list of calls shares, whatever it passes to them.
class AuthoredCallList {
public:
    const std::vector<AuthoredCall>& calls() const { return _calls; }
    bool empty() const { return _calls.empty(); }

    // Adds a call; a name the target's class has no call of for this list adds nothing and gives
    // false.
    bool Add(Object& target, std::string name);

    // Authored as a list of {"target": {"ref": id}, "call": "<name>"}. A name the target's class has
    // no call of for this list is an error naming the file, the object and the name; that call is
    // left out.
    bool Read(const Json& json, ReadContext& context);
    Json Write(WriteContext& context) const;

protected:
    explicit AuthoredCallList(std::type_index argument)
        : _argument(argument) {}

    // Runs the calls in order, skipping those whose target has been destroyed.
    void Run(void* argument) const;

private:
    std::type_index _argument;
    std::vector<AuthoredCall> _calls;
};

// An authored list of calls run in order: AuthoredAction<> passes no argument, AuthoredAction<A>
// passes an A to the calls that take one. A call whose target has been destroyed is skipped.
template <typename Argument = void>
class AuthoredAction : public AuthoredCallList {
public:
    AuthoredAction()
        : AuthoredCallList(typeid(Argument)) {}

    void Invoke() const requires std::is_void_v<Argument> { Run(nullptr); }

    template <typename A = Argument>
    requires(!std::is_void_v<A>) void Invoke(std::type_identity_t<A>& argument) const { Run(&argument); }
};

} // namespace Engine

template <typename Argument>
struct Engine::FieldCodec<Engine::AuthoredAction<Argument>> {
    static bool Read(const Json& json, AuthoredAction<Argument>& value, ReadContext& context) {
        return value.Read(json, context);
    }
    static Json Write(const AuthoredAction<Argument>& value, WriteContext& context) {
        return value.Write(context);
    }
};
