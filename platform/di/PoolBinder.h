#pragma once

#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/di/TransformGroup.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/Ref.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Di {

// The binding of a memory pool class: one shared pool, lazy unless told otherwise, that fills
// itself with the initial number of free items when created.
//
//     Di::BindMemoryPool<EffectPool>(container).WithInitialSize(4).WithArguments(std::string("Splash"))
//         .FromItemMethod([](Di::Container& c) { return &c.Instantiate<Effect>(); });
template <typename TPool>
class PoolBinder : public BindingOptions<PoolBinder<TPool>> {
public:
    using Item = typename TPool::Item;
    using ItemMethod = std::function<Item*(Container&)>;
    // Makes an item under the group's transform (nullptr without a group).
    using GroupedItemMethod = std::function<Item*(Container&, Engine::Transform* group)>;

    struct Settings {
        std::size_t initialSize = 0;
        std::function<std::shared_ptr<TPool>()> makePool;
        GroupedItemMethod createItem;
        std::string group;
    };

    PoolBinder(Container& container, Binding& binding, std::shared_ptr<Settings> settings)
        : BindingOptions<PoolBinder<TPool>>(container, binding)
        , _settings(std::move(settings)) {}

    PoolBinder& WithInitialSize(std::size_t size) {
        _settings->initialSize = size;
        return *this;
    }

    // Arguments of the pool's constructor.
    template <typename... Arguments>
    PoolBinder& WithArguments(Arguments... arguments) {
        _settings->makePool = [stored = std::make_tuple(std::move(arguments)...)] {
            return std::apply([](const auto&... values) { return std::make_shared<TPool>(values...); },
                              stored);
        };
        return *this;
    }

    // Items made by the method, from the pool's container.
    PoolBinder& FromItemMethod(ItemMethod method) {
        _settings->createItem = [method = std::move(method)](Container& owner, Engine::Transform*) {
            return method(owner);
        };
        return *this;
    }

    // Items made as new instances, injected and owned by the pool's container (the default, except
    // for components: they need FromComponentInNewCopyOf).
    PoolBinder& FromNewItem() {
        if constexpr (std::is_default_constructible_v<Item> && !std::is_base_of_v<Engine::Object, Item>) {
            _settings->createItem = [](Container& owner, Engine::Transform*) {
                return &owner.Instantiate<Item>();
            };
        }
        return *this;
    }

    // Items: the first Item of a new copy of the template (or object tree) under the pool's group,
    // with the copy's behaviours injected. The scene graph owns them.
    template <typename TOriginal>
    PoolBinder& FromComponentInNewCopyOf(TOriginal& original) {
        static_assert(std::is_base_of_v<Engine::Component, Item>, "the pool's items are not components");
        _settings->createItem = [original = Engine::Ref<TOriginal>(&original)](Container& owner,
                                                                               Engine::Transform* group) {
            Engine::SceneObject* copy = CopyMaker(original, group)();
            Item* item = ComponentOfCopy<Item>(owner, copy);
            InjectCopy(owner, *copy, *item);
            return item;
        };
        return *this;
    }

    // Keeps the items under the root object of that name in the active scene (made when missing).
    PoolBinder& UnderTransformGroup(std::string name) {
        _settings->group = std::move(name);
        return *this;
    }

    Settings& settings() const { return *_settings; }

private:
    std::shared_ptr<Settings> _settings;
};

template <typename TPool>
PoolBinder<TPool> BindMemoryPool(Container& container) {
    auto settings = std::make_shared<typename PoolBinder<TPool>::Settings>();
    if constexpr (std::is_default_constructible_v<TPool>) {
        settings->makePool = [] { return std::make_shared<TPool>(); };
    }
    ConcreteBinder<TPool> binder = container.Bind<TPool>().template To<TPool>();
    binder.AsSingle();
    binder.binding().create = [settings](Container& owner, Binding& binding) -> void* {
        if (!settings->makePool) {
            throw ResolveError("The memory pool " + TypeName<TPool>() + " in context '" + owner.name() +
                               "' has no constructor arguments");
        }
        std::shared_ptr<TPool> pool = settings->makePool();
        TPool* raw = pool.get();
        auto createItem = settings->createItem;
        if (!createItem) {
            throw ResolveError("The memory pool " + TypeName<TPool>() + " in context '" + owner.name() +
                               "' has no item source");
        }
        raw->SetItemFactory([&owner, createItem, group = settings->group] {
            return createItem(owner, TransformGroup(group));
        });
        void* concrete = owner.CreateInjected<TPool>(binding, std::move(pool));
        raw->Reserve(settings->initialSize);
        return concrete;
    };
    PoolBinder<TPool> poolBinder(container, binder.binding(), settings);
    poolBinder.FromNewItem();
    return poolBinder;
}

} // namespace Di
