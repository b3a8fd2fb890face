#pragma once

#include "platform/di/Binding.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/ResolveError.h"
#include "platform/di/TypeId.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/Injection.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Di {

template <typename... Contracts>
class Binder;

// A dependency-injection container. Containers form a tree: the static root for the process, then
// the project, scene and object contexts' containers; a container resolves its own bindings first,
// then its parent's. It owns the objects it creates (and the bindings' shared instances) until it is
// destroyed, and drives their lifecycle: Initialize once at Start, the ticks while started, Dispose
// when its context ends, each only for objects bound under that lifecycle contract.
//
// Resolving the contract Container itself yields the resolving container, without a binding.
class Container {
public:
    explicit Container(std::string name, Container* parent = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // The process's root container: the parent of the project context.
    static Container& root();
    // Ends the root container and replaces it by a new empty one: at the end of the program, before
    // the process's statics go, and in tests. No context may live below it.
    static void ResetRoot();

    const std::string& name() const { return _name; }
    Container* parent() const { return _parent; }
    bool started() const { return _started; }
    bool disposed() const { return _disposed; }
    // Alive until the container is destroyed: for callers that may see it destroyed by what they call.
    const std::shared_ptr<Engine::ObjectLife>& life() const { return _life; }

    // A new binding under the given contracts (one or more types); configure it on the binder.
    template <typename... Contracts>
    Binder<Contracts...> Bind();

    // The same for the contracts of a TypeList.
    template <typename List>
    auto BindList();

    // The object bound under T (with that id; empty = the binding without id), created on first
    // request when lazy; nullptr when no binding of this container or its parents supplies it, or
    // when the shared component it supplied has been destroyed by the engine since. For use at once:
    // members that keep a component are injected as Engine::Ref (see Engine::ClassInfo::Inject).
    template <typename T>
    T* TryResolve(std::string_view id = {});

    // As TryResolve, but a missing binding throws ResolveError.
    template <typename T>
    T& Resolve(std::string_view id = {});

    // Every object bound under T: this container's bindings in binding order, then its parents'
    // (destroyed shared components left out).
    template <typename T>
    std::vector<T*> ResolveAll(std::string_view id = {});

    // Fills the object's injected members from this container, then calls its Construct(): those
    // its class declares (see Engine::ClassInfo), or for a component those of its own registered
    // class when that is a class derived from T.
    template <typename T>
    void Inject(T& object);

    // The same for a scene behaviour, by its own registered class; a class that is not registered is
    // a ResolveError.
    void InjectAsRegistered(IInjectable& injectable);

    // A new T (from the arguments), injected and constructed, owned by this container; no binding.
    template <typename T, typename... Arguments>
    T& Instantiate(Arguments&&... arguments);

    // Creates the eager bindings in binding order, then calls Initialize on every object bound under
    // IInitializable, ascending by initialisation order (ties in binding order). Calling it again
    // starts the bindings added since.
    void Start();

    void Tick();
    void LateTick();
    void FixedTick();

    // The end of the context: Dispose on every object bound under IDisposable, the latest created
    // first; the ticks stop. Only the first call has effect.
    void Dispose();

    // The scene objects this container's context covers, searched by bindings that find components
    // in the hierarchy. Set by the context; a container without its own answers with its parent's,
    // the root with the root objects of the engine's active scene.
    void SetHierarchy(std::function<std::vector<Engine::SceneObject*>()> roots) {
        _hierarchy = std::move(roots);
    }
    std::vector<Engine::SceneObject*> hierarchyRoots() const;

    // For the composition log: each binding as "contracts -> concrete" (with its id), in binding
    // order; and the installer steps noted as binding nothing yet (their classes come later).
    std::vector<std::string> DescribeBindings() const;
    void NoteUnboundStep(std::string step) { _unboundSteps.push_back(std::move(step)); }
    const std::vector<std::string>& unboundSteps() const { return _unboundSteps; }

    // Used by the binders.
    Binding& AddBinding();
    void AddContract(Binding& binding, const Contract& contract);
    template <typename T>
    void* CreateInjected(Binding& binding, std::shared_ptr<T> object);
    template <typename T>
    void* AdoptInstance(Binding& binding, std::shared_ptr<T> object);

private:
    // An object a binding supplies, with the record of its life: the engine's for an engine object,
    // else that of the container that owns the binding.
    using Resolved = Engine::InjectedObject;

    // An object under a lifecycle contract; an engine object (a component from the scene) is
    // skipped once the engine has destroyed it.
    template <typename TContract>
    struct Lifecycle {
        TContract* object = nullptr;
        std::shared_ptr<const Engine::ObjectLife> life;
        bool alive() const { return life == nullptr || life->alive; }
    };

    struct PendingInitialize {
        int order = 0;
        std::size_t bindingIndex = 0;
        Lifecycle<IInitializable> entry;
    };

    template <typename TContract, typename Call>
    void CallEach(const std::vector<Lifecycle<TContract>>& entries, Call call);
    void DisposeRemaining();

    // Fills the members of a declaration on object (of the declaring class), for the consumer named.
    void InjectMembers(const std::vector<Engine::InjectedMember>& members, void* object, TypeId consumer,
                       std::string (*consumerName)());
    // Injects a component as its own registered class when that is not T; false when it is T or
    // not registered.
    bool InjectAsOwnClass(Engine::Component& component, const std::type_info& staticType);
    template <typename T>
    static void CallConstruct(T& object);
    template <typename T>
    static void RecordLife(Binding& binding, T* object);

    // The object of a contract, as a pointer to that contract; a null object when no binding
    // supplies it.
    Resolved ResolveOne(TypeId contract, std::string (*contractName)(), std::string_view id,
                        const InjectContext& context);
    // As ResolveOne, the object alone.
    void* ResolveObject(TypeId contract, std::string (*contractName)(), std::string_view id,
                        const InjectContext& context);
    void ResolveMany(TypeId contract, std::string_view id, const InjectContext& context,
                     std::vector<Resolved>& objects);
    // The binding that serves the request and the container that holds it; none when no binding does.
    struct Serving {
        Container* container = nullptr;
        Binding* binding = nullptr;
    };
    Serving FindServing(TypeId contract, std::string (*contractName)(), std::string_view id,
                        const InjectContext& context);
    [[noreturn]] void ThrowMissing(std::string (*contractName)(), std::string_view id,
                                   const InjectContext& context) const;
    [[noreturn]] void ThrowEngineObjectAsPointer(std::string (*contractName)(),
                                                 const InjectContext& context) const;

    static bool Serves(const Binding& binding, std::string_view id, const InjectContext& context);
    Resolved ObjectOf(Binding& binding);
    void RegisterLifecycle(Binding& binding, void* concrete,
                           const std::shared_ptr<const Engine::ObjectLife>& life);
    void CheckNotDisposed() const;

    std::string _name;
    Container* _parent;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::unordered_map<TypeId, std::vector<Binding*>> _bindingsByContract;
    std::vector<std::shared_ptr<void>> _owned;
    std::vector<PendingInitialize> _pendingInitialize;
    std::vector<Lifecycle<ITickable>> _tickables;
    std::vector<Lifecycle<ILateTickable>> _lateTickables;
    std::vector<Lifecycle<IFixedTickable>> _fixedTickables;
    std::vector<Lifecycle<IDisposable>> _disposables;
    std::vector<Lifecycle<IDisposable>> _disposing; // those of a disposal under way not yet disposed
    std::function<std::vector<Engine::SceneObject*>()> _hierarchy;
    std::vector<std::string> _unboundSteps;
    // Alive until the container is destroyed: the life of its plain objects, for the handles to them.
    std::shared_ptr<Engine::ObjectLife> _life = std::make_shared<Engine::ObjectLife>();
    std::size_t _startedBindings = 0;
    bool _starting = false;
    bool _started = false;
    bool _disposed = false;
};

template <typename T>
T* Container::TryResolve(std::string_view id) {
    return static_cast<T*>(ResolveObject(TypeIdOf<T>(), &TypeName<T>, id, InjectContext{}));
}

template <typename T>
T& Container::Resolve(std::string_view id) {
    T* object = TryResolve<T>(id);
    if (object == nullptr) {
        ThrowMissing(&TypeName<T>, id, InjectContext{});
    }
    return *object;
}

template <typename T>
std::vector<T*> Container::ResolveAll(std::string_view id) {
    std::vector<Resolved> objects;
    ResolveMany(TypeIdOf<T>(), id, InjectContext{}, objects);
    std::vector<T*> result;
    result.reserve(objects.size());
    for (const Resolved& object : objects) {
        result.push_back(static_cast<T*>(object.object));
    }
    return result;
}

template <typename T>
void Container::Inject(T& object) {
    if constexpr (std::is_base_of_v<Engine::Component, T>) {
        if (InjectAsOwnClass(object, typeid(T))) {
            return;
        }
    }
    // A class without a declaration, here or above it, has nothing to inject: it costs no call.
    if constexpr (Engine::ClassInfoDetail::HasDescribe<T>) {
        const std::vector<Engine::InjectedMember>& members = Engine::DeclarationOf<T>().injections();
        if (!members.empty()) {
            InjectMembers(members, &object, TypeIdOf<T>(), &TypeName<T>);
        }
    }
    CallConstruct(object);
}

template <typename T, typename... Arguments>
T& Container::Instantiate(Arguments&&... arguments) {
    static_assert(!std::is_base_of_v<Engine::Object, T>,
                  "engine objects are made by the engine, not the container");
    CheckNotDisposed();
    auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    T& result = *object;
    _owned.push_back(std::move(object));
    Inject(result);
    return result;
}

template <typename T>
void* Container::CreateInjected(Binding& binding, std::shared_ptr<T> object) {
    T* raw = object.get();
    RecordLife(binding, raw);
    _owned.push_back(std::move(object));
    if (binding.scope == Scope::Single) {
        // Set before injection, so that a singleton injected into its own dependencies resolves to it;
        // withdrawn again when the creation fails (ObjectOf).
        binding.single = raw;
        binding.singleLife = binding.createdLife;
    }
    Inject(*raw);
    return raw;
}

template <typename T>
void* Container::AdoptInstance(Binding& binding, std::shared_ptr<T> object) {
    T* raw = object.get();
    if (raw == nullptr) {
        throw ResolveError("The source of the binding of " + binding.ContractNames() + " in context '" +
                           _name + "' gave no object");
    }
    RecordLife(binding, raw);
    _owned.push_back(std::move(object));
    if (binding.scope == Scope::Single) {
        binding.single = raw;
        binding.singleLife = binding.createdLife;
    }
    return raw;
}

template <typename T>
void Container::RecordLife(Binding& binding, T* object) {
    if constexpr (std::is_base_of_v<Engine::Object, T>) {
        binding.createdLife = object->life();
    } else {
        binding.createdLife.reset();
    }
}

template <typename T>
void Container::CallConstruct(T& object) {
    if constexpr (requires { object.Construct(); }) {
        object.Construct();
    }
}

} // namespace Di

#include "platform/di/Binder.h"
