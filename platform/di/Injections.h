#pragma once

#include "platform/di/IInjectable.h"
#include "platform/engine/assets/Injection.h"
#include "platform/engine/core/Ref.h"

#include <tuple>
#include <type_traits>
#include <vector>

// The former form of a class's injected members, still read beside the declaration (ClassInfo::Inject
// in platform/engine/assets/ClassInfo.h, which holds the same rules): a static function named
// Injections, naming its own class and the base class whose injections come first:
//
//     class LevelController : public InSceneController {
//     public:
//         Level* level = nullptr;
//         IHapticService* haptics = nullptr;
//         std::vector<ILevelListener*> listeners;
//         static auto Injections() {
//             return Di::Injections<LevelController, InSceneController>(
//                 Di::Inject("level", &LevelController::level),
//                 Di::InjectOptional("haptics", &LevelController::haptics),
//                 Di::Inject("listeners", &LevelController::listeners));
//         }
//
// A member of pointer type receives the one object bound under the pointee type; a vector of pointers
// receives every object bound under it (empty when there is none); a member of any other type
// receives a copy of the object bound under that type. A required member the context cannot supply
// fails the creation with a Di::ResolveError; an optional one is left as it is.
//
// Scene components (and scene objects) are destroyed by the engine, not by the container, so a
// member that may receive one is an Engine::Ref (or a vector of them), which reads as null once its
// target is gone; a raw pointer member given one fails the creation with a Di::ResolveError. A Ref
// given a plain object of a container reads as null once that container is destroyed. Plain objects
// are injected through raw pointers: they live as long as the container that owns them. A class without
// members of its own inherits its base's declaration and needs none. A scene behaviour (IInjectable)
// that declares members of its own also overrides InjectFrom; the declaration checks it.
namespace Di {

struct NoBase {};

template <typename Owner, typename Member>
struct InjectedMember {
    const char* name;
    Member Owner::*pointer;
    bool optional;
    const char* id; // nullptr: the binding without id
};

template <typename Owner, typename Member>
constexpr InjectedMember<Owner, Member> Inject(const char* name, Member Owner::*pointer,
                                               const char* id = nullptr) {
    return {name, pointer, false, id};
}

template <typename Owner, typename Member>
constexpr InjectedMember<Owner, Member> InjectOptional(const char* name, Member Owner::*pointer,
                                                       const char* id = nullptr) {
    return {name, pointer, true, id};
}

template <typename Self, typename Base, typename... Members>
struct InjectionList {
    using self = Self;
    using base = Base;
    std::tuple<Members...> members;
};

template <typename Self, typename Base = NoBase, typename... Owners, typename... Members>
constexpr InjectionList<Self, Base, InjectedMember<Owners, Members>...>
Injections(InjectedMember<Owners, Members>... members) {
    static_assert(std::is_same_v<Base, NoBase> || std::is_base_of_v<Base, Self>,
                  "the base named in Injections is not a base of the class");
    static_assert((std::is_base_of_v<Owners, Self> && ...),
                  "an injected member does not belong to the class or its bases");
    if constexpr (std::is_base_of_v<IInjectable, Self>) {
        // Otherwise a context would inject the object as its base class and miss these members.
        static_assert(std::is_same_v<decltype(&Self::InjectFrom), void (Self::*)(Container&)>,
                      "a scene behaviour that declares injections of its own must override InjectFrom");
    }
    return {std::tuple<InjectedMember<Owners, Members>...>(members...)};
}

template <typename T>
concept DeclaresInjections = requires {
    T::Injections();
};

// The shapes a member may take, as the engine's declarations know them.
using Engine::InjectedHandle;
using Engine::InjectedList;

} // namespace Di
