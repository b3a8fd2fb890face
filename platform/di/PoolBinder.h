#pragma once

#include "platform/di/Binder.h"
#include "platform/di/Container.h"

#include <cstddef>
#include <functional>
#include <memory>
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

    struct Settings {
        std::size_t initialSize = 0;
        std::function<std::shared_ptr<TPool>()> makePool;
        ItemMethod createItem;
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
        _settings->createItem = std::move(method);
        return *this;
    }

    // Items made as new instances, injected and owned by the pool's container (the default).
    PoolBinder& FromNewItem() {
        if constexpr (std::is_default_constructible_v<Item>) {
            _settings->createItem = [](Container& container) { return &container.Instantiate<Item>(); };
        }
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
        raw->SetItemFactory([&owner, createItem] { return createItem(owner); });
        void* concrete = owner.CreateInjected<TPool>(binding, std::move(pool));
        raw->Reserve(settings->initialSize);
        return concrete;
    };
    PoolBinder<TPool> poolBinder(container, binder.binding(), settings);
    poolBinder.FromNewItem();
    return poolBinder;
}

} // namespace Di
