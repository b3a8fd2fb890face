#pragma once

#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/assets/Injection.h"
#include "platform/engine/core/Object.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

// What a class tells the loaders and the container about itself: one public static Describe per
// class, naming its base once, and one Engine::Register call per module (TypeRegistry.h):
//
//     class Level : public UI::CoreView, public Di::IInitializable {
//     public:
//         static void Describe(Engine::ClassInfo<Level, UI::CoreView, Di::IInitializable>& c) {
//             c.Name("Level")                                            // the name files use
//                 .Field("_storyLevel", &Level::_storyLevel)             // authored fields, in order
//                 .Field("_levelName", &Level::_levelName).Alias("_name") // a former name of it
//                 .FileDefaults([](Level& level) { level._storyLevel = true; })
//                 .Inject("initializeInOrderController", &Level::initializeInOrderController)
//                 .InjectOptional("haptics", &Level::haptics, "Game")    // by id, may be missing
//                 .Call("Restart", [](Level& level) { level.Restart(); }); // an authored call
//         }
//     };
//     struct Reward {  // a plain authored struct: no base, no name
//         int coins = 0;
//         static void Describe(Engine::ClassInfo<Reward>& c) { c.Field("coins", &Reward::coins); }
//     };
//     void RegisterLevelTypes() { Engine::Register<Level, LevelController>(); }
//
// ClassInfo<T, Base, Interfaces...>: the class, its base (NoBase for a class that has none; engine
// objects always name theirs, Engine::Behaviour say), and the interfaces the container binds it
// under beside its base's (a lifecycle contract the class implements must be among them, or its
// base's; the binding shorthands check it). Everything the base declares comes first, in its
// order: its fields (with their aliases and file defaults), its injections and its authored calls;
// the name is the class's own. Describe must be public (the member pointers may name private
// members); it may be defined in the .cpp. A class that declares nothing of its own has its nearest
// declared base's declaration without a name; a class that is registered by name declares at least
// its name.
namespace Engine {

// The base of a class that has none to declare.
struct NoBase {};

// One call authored files may name on objects of T (see AuthoredCalls.h); argument is typeid(void)
// for a call without one.
template <typename T>
struct DeclaredCall {
    std::string name;
    std::type_index argument;
    std::function<void(T&, void*)> call;
};

template <typename T, typename Base, typename... Interfaces>
class ClassInfo;

// Everything T declares, its base's first.
template <typename T>
class ClassDeclaration {
public:
    // The authored name; empty when the class declares none.
    const std::string& name() const { return _name; }
    const FieldTable<T>& fields() const { return _fields; }
    const std::vector<InjectedMember>& injections() const { return _injections; }
    const std::vector<DeclaredCall<T>>& calls() const { return _calls; }

private:
    template <typename Base>
    void Inherit(const ClassDeclaration<Base>& base);

    template <typename U>
    friend class ClassDeclaration;
    template <typename U, typename Base, typename... Interfaces>
    friend class ClassInfo;
    template <typename U>
    friend ClassDeclaration<U> BuildDeclaration();

    std::string _name;
    FieldTable<T> _fields;
    std::vector<InjectedMember> _injections;
    std::vector<DeclaredCall<T>> _calls;
};

// What a Describe is given: it adds what it declares to the declaration being built, or, while the
// class is only being registered, learns its name and whether it declares calls and builds nothing
// (field names stay the literals they are given until the declaration is built).
template <typename T, typename Base = NoBase, typename... Interfaces>
class ClassInfo {
    static_assert(std::is_same_v<Base, NoBase> || (std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>),
                  "the base named in the declaration is not a base of the class");
    // Else it would lose whatever its engine base class declares.
    static_assert(!std::is_same_v<Base, NoBase> || !std::is_base_of_v<Object, T>,
                  "the declaration of an engine object names its base class");
    static_assert((std::is_base_of_v<Interfaces, T> && ...),
                  "an interface named in the declaration is not a base of the class");

public:
    using Class = T;
    using DeclaredBase = Base;

    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    // The name authored files use for the class.
    ClassInfo& Name(std::string_view name) {
        _name = name;
        return *this;
    }

    // An authored field, read and written under its name.
    template <typename M, typename Owner>
    ClassInfo& Field(std::string_view name, M Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>, "a field does not belong to the class or its bases");
        static_assert(AuthoredValue<M>, "a field's type has no authored form (no FieldCodec)");
        _lastIsField = true;
        if (_building != nullptr) {
            _building->_fields.Field(std::string(name), member);
        }
        return *this;
    }

    // A former name of the field just declared: files that still use it load into the field.
    ClassInfo& Alias(std::string_view formerName) {
        if (!_lastIsField) {
            AliasFollowsNoField(formerName);
        }
        if (_building != nullptr) {
            _building->_fields.Alias(std::string(formerName));
        }
        return *this;
    }

    // What the fields a file leaves out mean where that differs from the values a new object starts
    // with in code (see FieldTable::FileDefaults); the base's are applied first.
    ClassInfo& FileDefaults(std::function<void(T&)> apply) {
        _lastIsField = false;
        if (_building != nullptr) {
            _building->_fields.FileDefaults(std::move(apply));
        }
        return *this;
    }

    // A member the container fills: a pointer receives the one object bound under the pointee type,
    // an Engine::Ref the same for objects the engine may destroy (scene components and objects), a
    // vector of either every object bound under it (empty when there is none), any other type a
    // copy of the object bound under that type. id selects the binding with that id. A required
    // member the context cannot supply fails the creation; an optional one is left as it is.
    template <typename M, typename Owner>
    ClassInfo& Inject(const char* name, M Owner::*member, const char* id = nullptr) {
        _lastIsField = false;
        if (_building != nullptr) {
            _building->_injections.push_back(MakeInjectedMember<T>(name, member, false, id));
        }
        return *this;
    }
    template <typename M, typename Owner>
    ClassInfo& InjectOptional(const char* name, M Owner::*member, const char* id = nullptr) {
        _lastIsField = false;
        if (_building != nullptr) {
            _building->_injections.push_back(MakeInjectedMember<T>(name, member, true, id));
        }
        return *this;
    }

    // A call authored files may name on objects of the class (see AuthoredCalls.h): without an
    // argument, or Call<A> with the argument its list passes. A name the base declares too is
    // replaced for this class.
    ClassInfo& Call(std::string name, std::function<void(T&)> call) {
        static_assert(std::is_base_of_v<Object, T>, "authored calls are made on engine objects");
        AddCall(std::move(name), typeid(void), [call = std::move(call)](T& target, void*) { call(target); });
        return *this;
    }
    template <typename Argument>
    requires(!std::is_void_v<Argument>) ClassInfo& Call(std::string name,
                                                        std::function<void(T&, Argument&)> call) {
        static_assert(std::is_base_of_v<Object, T>, "authored calls are made on engine objects");
        AddCall(std::move(name), typeid(Argument), [call = std::move(call)](T& target, void* argument) {
            call(target, *static_cast<Argument*>(argument));
        });
        return *this;
    }

private:
    // building: the declaration Describe adds to; nullptr while the class is only registered.
    explicit ClassInfo(ClassDeclaration<T>* building)
        : _building(building) {}

    template <typename U>
    friend ClassDeclaration<U> BuildDeclaration();
    template <typename U>
    friend struct ClassSummary;

    [[noreturn]] static void AliasFollowsNoField(std::string_view formerName) {
        throw std::logic_error("Alias \"" + std::string(formerName) + "\" of " + TypeName<T>() +
                               " follows no field of its declaration");
    }

    void AddCall(std::string name, std::type_index argument, std::function<void(T&, void*)> call) {
        _lastIsField = false;
        _declaresCalls = true;
        if (_building == nullptr) {
            return;
        }
        for (DeclaredCall<T>& existing : _building->_calls) {
            if (existing.name == name) {
                existing = DeclaredCall<T>{std::move(name), argument, std::move(call)};
                return;
            }
        }
        _building->_calls.push_back(DeclaredCall<T>{std::move(name), argument, std::move(call)});
    }

    ClassDeclaration<T>* _building;
    std::string _name;
    bool _lastIsField = false;
    bool _declaresCalls = false;
};

// T's declaration, built once.
template <typename T>
const ClassDeclaration<T>& DeclarationOf();

namespace ClassInfoDetail {

template <typename F>
struct DescribeSignature {};
template <typename C, typename B, typename... I>
struct DescribeSignature<void (*)(ClassInfo<C, B, I...>&)> {
    using Info = ClassInfo<C, B, I...>;
};

template <typename T>
concept HasDescribe = requires {
    typename DescribeSignature<decltype(&T::Describe)>::Info;
};

} // namespace ClassInfoDetail

// The ClassInfo type of the nearest class at or above T that declares itself, and that class.
template <ClassInfoDetail::HasDescribe T>
using DescribeInfoOf = typename ClassInfoDetail::DescribeSignature<decltype(&T::Describe)>::Info;
template <ClassInfoDetail::HasDescribe T>
using DescribedClassOf = typename DescribeInfoOf<T>::Class;

namespace ClassInfoDetail {

template <typename T>
struct NearestDescribed {
    using type = NoBase;
};
template <HasDescribe T>
struct NearestDescribed<T> {
    using type = DescribedClassOf<T>;
};

} // namespace ClassInfoDetail

// Whether T declares itself in a Describe of its own.
template <typename T>
constexpr bool DescribesItself() {
    if constexpr (ClassInfoDetail::HasDescribe<T>) {
        return std::is_same_v<DescribedClassOf<T>, T>;
    } else {
        return false;
    }
}

template <typename T>
template <typename Base>
void ClassDeclaration<T>::Inherit(const ClassDeclaration<Base>& base) {
    _fields.template Inherit<Base>();
    for (const InjectedMember& member : base._injections) {
        _injections.push_back(InheritInjectedMember<T, Base>(member));
    }
    for (const DeclaredCall<Base>& call : base._calls) {
        _calls.push_back(
            DeclaredCall<T>{call.name, call.argument, [inherited = call.call](T& target, void* argument) {
                                inherited(static_cast<Base&>(target), argument);
                            }});
    }
}

// Builds T's declaration: from its Describe, or inherited without a name from the nearest base that
// declares one.
template <typename T>
ClassDeclaration<T> BuildDeclaration() {
    if constexpr (DescribesItself<T>()) {
        ClassDeclaration<T> built;
        using Base = typename DescribeInfoOf<T>::DeclaredBase;
        if constexpr (!std::is_same_v<Base, NoBase>) {
            built.Inherit(DeclarationOf<Base>());
        }
        DescribeInfoOf<T> info(&built);
        T::Describe(info);
        built._name = std::move(info._name);
        return built;
    } else {
        ClassDeclaration<T> built;
        using Described = typename ClassInfoDetail::NearestDescribed<T>::type;
        if constexpr (!std::is_same_v<Described, NoBase>) {
            built.Inherit(DeclarationOf<Described>());
        }
        return built;
    }
}

// What registering T needs to know of its declaration: its name and whether it or a base declares
// authored calls. Learnt by running the Describes without building anything, so that registering a
// class touches little; the declaration itself is built when a file, a copy or the container first
// needs it.
template <typename T>
struct ClassSummary {
    std::string name;
    bool declaresCalls = false;

    static ClassSummary Of() {
        if constexpr (DescribesItself<T>()) {
            DescribeInfoOf<T> info(nullptr);
            T::Describe(info);
            bool declaresCalls = info._declaresCalls;
            using Base = typename DescribeInfoOf<T>::DeclaredBase;
            if constexpr (!std::is_same_v<Base, NoBase>) {
                declaresCalls = declaresCalls || ClassSummary<Base>::Of().declaresCalls;
            }
            return ClassSummary{std::move(info._name), declaresCalls};
        } else {
            using Described = typename ClassInfoDetail::NearestDescribed<T>::type;
            if constexpr (!std::is_same_v<Described, NoBase>) {
                return ClassSummary{{}, ClassSummary<Described>::Of().declaresCalls};
            } else {
                return ClassSummary{};
            }
        }
    }
};

template <typename T>
const ClassDeclaration<T>& DeclarationOf() {
    static const ClassDeclaration<T> declaration = BuildDeclaration<T>();
    return declaration;
}

// The field table of T, from its declaration.
template <typename T>
const FieldTable<T>& FieldsOf() {
    return DeclarationOf<T>().fields();
}

} // namespace Engine
