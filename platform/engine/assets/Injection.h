#pragma once

#include "platform/engine/core/Object.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/TypeId.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

// The injected members of a class as its declaration lists them (see ClassInfo.h), kept apart from
// the container that fills them: the declaration says what each member takes, the container finds
// the objects and hands them to the member's assign.
namespace Engine {

// A member that refers to one bound object: a raw pointer, or a handle that knows when an engine
// object is destroyed.
template <typename T>
struct InjectedHandle : std::false_type {};

template <typename T>
struct InjectedHandle<T*> : std::true_type {
    using pointee = T;
};

template <typename T>
struct InjectedHandle<Ref<T>> : std::true_type {
    using pointee = T;
};

template <typename T>
struct InjectedList : std::false_type {};

template <typename T>
requires InjectedHandle<T>::value struct InjectedList<std::vector<T>> : std::true_type {
    using element = T;
};

// How a member holds what it is given: a copy of the bound value, a pointer or handle to the one
// bound object, or a list of pointers or handles to every bound object.
enum class InjectedShape { Value, Pointer, Ref, PointerList, RefList };

// One object found for a member: a pointer to it as the type the member takes, and the life of the
// engine object or of the container that holds it.
struct InjectedObject {
    void* object = nullptr;
    std::shared_ptr<const ObjectLife> life;
    bool engineObject = false;
};

// One injected member. `object` in assign is the declaring class's object; the container calls
// assign with the one object found (values, pointers, handles) or with all of them (lists, also
// when there are none), and not at all for an optional member it finds nothing for.
struct InjectedMember {
    const char* name = nullptr;
    const char* id = nullptr; // nullptr: the binding without id
    bool optional = false;
    InjectedShape shape = InjectedShape::Value;
    // The type the member takes: the pointee of a pointer or handle, the element's of a list.
    TypeId contract = nullptr;
    std::string (*contractName)() = nullptr;
    std::function<void(void* object, std::span<const InjectedObject> found)> assign;
};

// The member `member` of T (declared in T or in its base Owner).
template <typename T, typename Owner, typename Member>
InjectedMember MakeInjectedMember(const char* name, Member Owner::*member, bool optional, const char* id) {
    static_assert(std::is_base_of_v<Owner, T>,
                  "an injected member does not belong to the class or its bases");
    InjectedMember made;
    made.name = name;
    made.id = id;
    made.optional = optional;
    auto target = [member](void* object) -> Member& {
        return static_cast<Owner&>(*static_cast<T*>(object)).*member;
    };
    if constexpr (InjectedList<Member>::value) {
        using Element = typename InjectedList<Member>::element;
        using Pointee = typename InjectedHandle<Element>::pointee;
        made.shape = std::is_pointer_v<Element> ? InjectedShape::PointerList : InjectedShape::RefList;
        made.contract = TypeIdOf<Pointee>();
        made.contractName = &TypeName<Pointee>;
        made.assign = [target](void* object, std::span<const InjectedObject> found) {
            Member handles;
            handles.reserve(found.size());
            for (const InjectedObject& each : found) {
                if constexpr (std::is_pointer_v<Element>) {
                    handles.push_back(static_cast<Pointee*>(each.object));
                } else {
                    handles.push_back(Element(static_cast<Pointee*>(each.object), each.life));
                }
            }
            target(object) = std::move(handles);
        };
    } else if constexpr (InjectedHandle<Member>::value) {
        using Pointee = typename InjectedHandle<Member>::pointee;
        made.shape = std::is_pointer_v<Member> ? InjectedShape::Pointer : InjectedShape::Ref;
        made.contract = TypeIdOf<Pointee>();
        made.contractName = &TypeName<Pointee>;
        made.assign = [target](void* object, std::span<const InjectedObject> found) {
            if constexpr (std::is_pointer_v<Member>) {
                target(object) = static_cast<Pointee*>(found.front().object);
            } else {
                target(object) = Member(static_cast<Pointee*>(found.front().object), found.front().life);
            }
        };
    } else {
        made.shape = InjectedShape::Value;
        made.contract = TypeIdOf<Member>();
        made.contractName = &TypeName<Member>;
        made.assign = [target](void* object, std::span<const InjectedObject> found) {
            target(object) = *static_cast<const Member*>(found.front().object);
        };
    }
    return made;
}

// A member of Base's declaration as a member of T's.
template <typename T, typename Base>
InjectedMember InheritInjectedMember(const InjectedMember& base) {
    InjectedMember inherited = base;
    inherited.assign = [assign = base.assign](void* object, std::span<const InjectedObject> found) {
        assign(static_cast<Base*>(static_cast<T*>(object)), found);
    };
    return inherited;
}

} // namespace Engine
