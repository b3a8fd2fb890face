#pragma once

#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/engine/assets/ClassInfo.h"

#include <utility>

namespace Di {

// The container's factory interface: makes a TValue from the arguments.
template <typename TValue, typename... TArguments>
class IFactory {
public:
    using Value = TValue;
    virtual ~IFactory() = default;
    virtual TValue* Create(TArguments... arguments) = 0;
};

// A factory that consumers inject by its own class, served by whichever factory BindFactory names.
// Derive a named class from it (class WindowFactory : public PlaceholderFactory<Window, Template*>).
template <typename TValue, typename... TArguments>
class PlaceholderFactory : public IFactory<TValue, TArguments...> {
public:
    using Provider = IFactory<TValue, TArguments...>;

    TValue* Create(TArguments... arguments) override { return _provider->Create(std::move(arguments)...); }

    static void Describe(Engine::ClassInfo<PlaceholderFactory>& c) {
        c.Inject("provider", &PlaceholderFactory::_provider);
    }

private:
    Provider* _provider = nullptr;
};

// The default provider: new TValue objects from the arguments, injected from the factory's container
// and owned by it.
template <typename TValue, typename... TArguments>
class NewInstanceFactory : public IFactory<TValue, TArguments...> {
public:
    TValue* Create(TArguments... arguments) override {
        return &_container->template Instantiate<TValue>(std::move(arguments)...);
    }

    static void Describe(Engine::ClassInfo<NewInstanceFactory>& c) {
        c.Inject("container", &NewInstanceFactory::_container);
    }

private:
    Container* _container = nullptr;
};

template <typename TProvider>
struct NewInstanceFactoryFor;

template <typename TValue, typename... TArguments>
struct NewInstanceFactoryFor<IFactory<TValue, TArguments...>> {
    using type = NewInstanceFactory<TValue, TArguments...>;
};

// Binds TPlaceholder as one shared factory served by a TCustom, which is bound under the factory
// interface for TPlaceholder alone. Returns the placeholder's binder.
template <typename TPlaceholder, typename TCustom>
ConcreteBinder<TPlaceholder> BindFactory(Container& container) {
    using Provider = typename TPlaceholder::Provider;
    static_assert(std::is_base_of_v<Provider, TCustom>,
                  "the custom factory does not make the placeholder's values");
    container.Bind<Provider>().template To<TCustom>().AsSingle().template WhenInjectedInto<TPlaceholder>();
    return container.Bind<TPlaceholder>().template To<TPlaceholder>().AsSingle();
}

// The same, served by new instances of the factory's value type.
template <typename TPlaceholder>
ConcreteBinder<TPlaceholder> BindFactory(Container& container) {
    return BindFactory<TPlaceholder, typename NewInstanceFactoryFor<typename TPlaceholder::Provider>::type>(
        container);
}

} // namespace Di
