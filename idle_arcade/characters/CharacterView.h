#pragma once

#include "framework/levels_economy/levels/LevelItem.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/TypeId.h"

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {
class Animator;
}

namespace Physics {
class Collider;
class Rigidbody;
} // namespace Physics

namespace OrvelCore::Game::Misc {
class AnimatorParameterApplier;
}

namespace OrvelSDK::Modules::IdleArcade::Characters {

class CharacterModule;

// A character: the view on its root object and the modules in its hierarchy, each adding one
// ability. Parts reach a character's abilities through GetModule.
class CharacterView : public OrvelCore::Game::Levels::LevelItem {
public:
    static void Describe(Engine::ClassInfo<CharacterView, OrvelCore::Game::Levels::LevelItem>& c);

    Engine::Animator* animator() const { return _animator.get(); }
    Physics::Collider* bodyCollider() const { return _bodyCollider.get(); }
    // The rigid body on the view's own object, fetched on first use and kept.
    Physics::Rigidbody* rigidbody();

    // Every module of the view's hierarchy (its object and all children, inactive ones included) in
    // hierarchy order, gathered on first use; modules added later are not seen.
    const std::vector<Engine::Ref<CharacterModule>>& modules();

    // The first module that is a T; without one, throws "Has not module of type {0}" with T's simple
    // name. The answer is kept per type, the list being frozen.
    template <typename T>
    T& GetModule();

    // Applies the idle parameter.
    void SetIdle();

    // The base's step, then the animator is told to keep its state while disabled.
    void Construct() override;

    // The test probe of the lookup's cost: the first T by a plain scan of the list, or null.
    template <typename T>
    T* FindModuleByScan();

protected:
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<OrvelCore::Game::Misc::AnimatorParameterApplier> _idle;
    Engine::Ref<Physics::Collider> _bodyCollider;

private:
    struct CachedModule {
        Engine::TypeId type;
        void* module;
        std::size_t index;
    };

    [[noreturn]] static void ThrowNoModule(const std::type_info& type);

    Engine::Ref<Physics::Rigidbody> _rigidbody;
    bool _rigidbodyFetched = false;
    std::vector<Engine::Ref<CharacterModule>> _modules;
    bool _modulesGathered = false;
    std::vector<CachedModule> _cachedModules;
};

template <typename T>
T* CharacterView::FindModuleByScan() {
    for (const Engine::Ref<CharacterModule>& module : modules()) {
        if (T* match = dynamic_cast<T*>(module.get())) {
            return match;
        }
    }
    return nullptr;
}

template <typename T>
T& CharacterView::GetModule() {
    const Engine::TypeId type = Engine::TypeIdOf<T>();
    for (const CachedModule& cached : _cachedModules) {
        if (cached.type == type) {
            // A destroyed module is not handed out: the list is searched again past it.
            if (_modules[cached.index].get() != nullptr) {
                return *static_cast<T*>(cached.module);
            }
            break;
        }
    }
    const std::vector<Engine::Ref<CharacterModule>>& list = modules();
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (T* match = dynamic_cast<T*>(list[index].get())) {
            bool replaced = false;
            for (CachedModule& cached : _cachedModules) {
                if (cached.type == type) {
                    cached = CachedModule{type, match, index};
                    replaced = true;
                }
            }
            if (!replaced) {
                _cachedModules.push_back(CachedModule{type, match, index});
            }
            return *match;
        }
    }
    ThrowNoModule(typeid(T));
}

} // namespace OrvelSDK::Modules::IdleArcade::Characters
