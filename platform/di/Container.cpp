/*
 * Turns requests for a contract into objects, and runs the life of those objects from start to
 * disposal. A request looks for a binding in this container and then in its parents; ObjectOf of
 * the container that owns the binding returns the shared object or runs the binding's source,
 * which may inject members and so come back here with further requests. Each new object is entered
 * in the lifecycle lists that Start, the ticks and Dispose work through. Code called on the way
 * may destroy the container, so the methods that must notice this keep their own copy of _life and
 * test it before they touch a member again.
 */
#include "platform/di/Container.h"

#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>
#include <stdexcept>

namespace Di {

namespace {

// The leading space lets callers append the result directly; without an id nothing is added to the
// message.
std::string IdText(std::string_view id) {
    return id.empty() ? std::string() : " with id \"" + std::string(id) + "\"";
}

// A class's name from its run-time type, as the compilers' shared demangler writes it.
std::string ClassName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. When it
    // fails, the raw run-time name is used instead.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled != nullptr ? std::string(demangled.get()) : std::string(type.name());
}

} // namespace

Container::Container(std::string name, Container* parent)
    : _name(std::move(name))
    , _parent(parent) {}

Container::~Container() {
    // Also finishes a disposal under way: a Dispose that threw, or one that destroyed this container.
    bool disposing = true;
    // The loop ends because each disposable leaves the list before its call. If the last of A, B
    // and C throws, the error is logged, Dispose then returns at once since _disposed is set, and
    // DisposeRemaining goes on with B and A.
    while (disposing) {
        try {
            Dispose();
            DisposeRemaining();
            disposing = false;
        } catch (const std::exception& error) {
            Log::Error(Log::Format("Disposing context '{0}' failed: {1}", _name, error.what()));
        }
    }
    // Cleared before the objects are released, so that an ObjectOf, Start or CallEach still
    // running further up the stack sees that this container is gone.
    _life->alive = false;
    // Releases the last added first, one by one; the order in which a vector destroys its own
    // elements is not something to rely on.
    while (!_owned.empty()) {
        _owned.pop_back();
    }
}

namespace {

std::unique_ptr<Container>& rootSlot() {
    static std::unique_ptr<Container> slot;
    return slot;
}

} // namespace

// Made on first use, and made anew on the first call after ResetRoot; references taken before a
// reset are no longer valid.
Container& Container::root() {
    std::unique_ptr<Container>& slot = rootSlot();
    if (slot == nullptr) {
        slot = std::make_unique<Container>("Root");
    }
    return *slot;
}

void Container::ResetRoot() {
    // The slot is already empty while the old root is being destroyed, so a Dispose that calls
    // root() in that time gets a new container.
    rootSlot().reset();
}

// The nearest container with a hierarchy function of its own decides. Without one up to the top,
// the active scene's roots are used, or an empty list when there is no world.
std::vector<Engine::SceneObject*> Container::hierarchyRoots() const {
    if (_hierarchy) {
        return _hierarchy();
    }
    if (_parent != nullptr) {
        return _parent->hierarchyRoots();
    }
    Engine::World* world = Engine::World::currentOrNull();
    return world == nullptr ? std::vector<Engine::SceneObject*>() : world->activeScene().rootObjects();
}

std::vector<std::string> Container::DescribeBindings() const {
    std::vector<std::string> descriptions;
    descriptions.reserve(_bindings.size());
    for (const auto& binding : _bindings) {
        std::string text = binding->ContractNames();
        // The concrete name is null until a source is chosen. A full line reads like: IFoo, Foo ->
        // Foo with id "Main".
        if (binding->concreteName != nullptr) {
            text += " -> " + binding->concreteName();
        }
        text += IdText(binding->id);
        descriptions.push_back(std::move(text));
    }
    return descriptions;
}

// Bindings are held by pointer, so the returned reference and the pointers kept in
// _bindingsByContract stay valid when _bindings grows. The index is the position in binding order
// and later breaks ties between equal initialization orders.
Binding& Container::AddBinding() {
    CheckNotDisposed();
    auto binding = std::make_unique<Binding>();
    binding->index = _bindings.size();
    _bindings.push_back(std::move(binding));
    return *_bindings.back();
}

void Container::AddContract(Binding& binding, const Contract& contract) {
    // A contract listed twice is entered once; otherwise FindServing would meet the same binding
    // twice and report several bindings.
    if (binding.FindContract(contract.type) != nullptr) {
        return;
    }
    binding.contracts.push_back(contract);
    _bindingsByContract[contract.type].push_back(&binding);
}

// Fills the members in the order of the list. The consumer's type goes into the context, where
// Serves compares it with a binding's onlyConsumer; its name is used for error messages. A failure
// part way leaves the earlier members assigned.
void Container::InjectMembers(const std::vector<Engine::InjectedMember>& members, void* object,
                              TypeId consumer, std::string (*consumerName)()) {
    using Engine::InjectedShape;
    for (const Engine::InjectedMember& member : members) {
        const InjectContext context{consumer, consumerName, member.name};
        const std::string_view id = member.id == nullptr ? std::string_view() : std::string_view(member.id);
        if (member.shape == InjectedShape::PointerList || member.shape == InjectedShape::RefList) {
            std::vector<Resolved> found;
            // Finding nothing is no error for a list: the member is assigned an empty one, whether
            // or not it is optional.
            ResolveMany(member.contract, id, context, found);
            if (member.shape == InjectedShape::PointerList) {
                // The engine may destroy it while the consumer still holds the pointer.
                for (const Resolved& each : found) {
                    if (each.engineObject) {
                        ThrowEngineObjectAsPointer(member.contractName, context);
                    }
                }
            }
            member.assign(object, found);
            continue;
        }
        // One object: handed over from here, without a list.
        Resolved one;
        if (member.shape == InjectedShape::Value) {
            // A copy needs no record of the object's life.
            one.object = ResolveObject(member.contract, member.contractName, id, context);
        } else {
            one = ResolveOne(member.contract, member.contractName, id, context);
        }
        // Null means that no binding serves the request or that its object is gone, such as a
        // shared component destroyed by the engine. An optional member then keeps the value it
        // had.
        if (one.object == nullptr) {
            if (!member.optional) {
                ThrowMissing(member.contractName, id, context);
            }
            continue;
        }
        if (member.shape == InjectedShape::Pointer && one.engineObject) {
            ThrowEngineObjectAsPointer(member.contractName, context);
        }
        // A single object goes over as a span of one, so assign has the same form for every shape.
        member.assign(object, std::span<const Resolved>(&one, 1));
    }
}

// Injects a component by its registered run-time class when that differs from staticType. False
// means nothing was done: the class is the same, or it is not registered. The members are filled
// before construct runs, so construct can use them.
bool Container::InjectAsOwnClass(Engine::Component& component, const std::type_info& staticType) {
    if (typeid(component) == staticType) {
        return false;
    }
    const Engine::ComponentRegistry::Entry* entry = Engine::ComponentRegistry::FindFor(component);
    if (entry == nullptr) {
        return false;
    }
    void* declared = entry->declared(component);
    InjectMembers(entry->injections(), declared, entry->typeId, entry->typeName);
    entry->construct(declared);
    return true;
}

void Container::InjectAsRegistered(IInjectable& injectable) {
    // An injectable that is not a component gives null here and always ends in the error below.
    auto* component = dynamic_cast<Engine::Component*>(&injectable);
    if (component == nullptr || Engine::ComponentRegistry::FindFor(*component) == nullptr) {
        const std::string where =
            component != nullptr ? " on '" + component->sceneObject()->name() + "'" : "";
        throw ResolveError(
            "The injectable " + ClassName(typeid(injectable)) + where + " in context '" + _name +
            "' is not a registered class: register it so that the container knows its injections");
    }
    // No object has the type void, so the early return for an equal type cannot happen; the entry
    // was found above, so the result needs no check.
    InjectAsOwnClass(*component, typeid(void));
}

Container::Resolved Container::ResolveOne(TypeId contract, std::string (*contractName)(), std::string_view id,
                                          const InjectContext& context) {
    // A container serves itself without a binding and whatever the id, so a consumer gets the
    // container that is injecting it, not a parent.
    if (contract == TypeIdOf<Container>()) {
        return {this, _life, false};
    }
    const Serving serving = FindServing(contract, contractName, id, context);
    if (serving.binding == nullptr) {
        return {};
    }
    // Runs on the container that owns the binding, so a parent's object is created, injected and
    // recorded in the parent even when a child asks.
    Resolved resolved = serving.container->ObjectOf(*serving.binding);
    // An empty result can mean that the container was destroyed, and the binding with it, so the
    // binding is read only for a real object. The cast is needed because a base class may lie at
    // another address than the concrete object.
    if (resolved.object != nullptr) {
        resolved.object = serving.binding->FindContract(contract)->cast(resolved.object);
    }
    return resolved;
}

void* Container::ResolveObject(TypeId contract, std::string (*contractName)(), std::string_view id,
                               const InjectContext& context) {
    if (contract == TypeIdOf<Container>()) {
        return this;
    }
    const Serving serving = FindServing(contract, contractName, id, context);
    if (serving.binding == nullptr) {
        return nullptr;
    }
    Binding& binding = *serving.binding;
    // A plain shared object already made lives as long as its container: no record of its life to
    // hand out.
    void* concrete =
        binding.scope == Scope::Single && binding.singleLife == nullptr ? binding.single : nullptr;
    // Reached for a transient binding, a shared object not made yet, and an engine object, whose
    // life ObjectOf has to check. A plain shared object that exists skips that call.
    if (concrete == nullptr) {
        concrete = serving.container->ObjectOf(binding).object;
        if (concrete == nullptr) {
            return nullptr;
        }
    }
    return binding.FindContract(contract)->cast(concrete);
}

// The nearest container with a serving binding wins and hides those of its parents; two serving
// bindings clash only within one container. A binding limited to a consumer and an unlimited one
// with the same id both serve that consumer, so together they are an error for it.
Container::Serving Container::FindServing(TypeId contract, std::string (*contractName)(), std::string_view id,
                                          const InjectContext& context) {
    for (Container* container = this; container != nullptr; container = container->_parent) {
        if (container->_bindingsByContract.empty()) {
            continue; // a context that binds nothing, as many object contexts do
        }
        const auto found = container->_bindingsByContract.find(contract);
        if (found == container->_bindingsByContract.end()) {
            continue;
        }
        Binding* chosen = nullptr;
        for (Binding* binding : found->second) {
            if (!Serves(*binding, id, context)) {
                continue;
            }
            if (chosen != nullptr) {
                throw ResolveError("Found several bindings of " + contractName() + IdText(id) +
                                   " in context '" + container->_name + "' where one was expected");
            }
            chosen = binding;
        }
        if (chosen != nullptr) {
            return {container, chosen};
        }
    }
    return {};
}

// Unlike FindServing, collects from this container and all its parents, nearest first and in
// binding order within each. Two bindings here and one in the parent give three objects, the
// parent's last.
void Container::ResolveMany(TypeId contract, std::string_view id, const InjectContext& context,
                            std::vector<Resolved>& objects) {
    for (Container* container = this; container != nullptr; container = container->_parent) {
        const auto found = container->_bindingsByContract.find(contract);
        if (found == container->_bindingsByContract.end()) {
            continue;
        }
        // Copied: creating an object may add bindings (an installer run from a Construct).
        const std::vector<Binding*> bindings = found->second;
        for (Binding* binding : bindings) {
            if (Serves(*binding, id, context)) {
                Resolved resolved = container->ObjectOf(*binding);
                if (resolved.object != nullptr) {
                    resolved.object = binding->FindContract(contract)->cast(resolved.object);
                    objects.push_back(std::move(resolved));
                }
            }
        }
    }
}

void Container::ThrowEngineObjectAsPointer(std::string (*contractName)(),
                                           const InjectContext& context) const {
    throw ResolveError("Member '" + std::string(context.memberName) + "' of " + context.consumerName() +
                       " takes the engine object bound under " + contractName() + " in context '" + _name +
                       "' as a raw pointer; declare it as Engine::Ref");
}

void Container::ThrowMissing(std::string (*contractName)(), std::string_view id,
                             const InjectContext& context) const {
    std::string message = "Unable to resolve " + contractName() + IdText(id);
    // A direct request has no consumer, so the message then names only the contract.
    if (context.consumerName != nullptr) {
        message += " for member '" + std::string(context.memberName) + "' of " + context.consumerName();
    }
    throw ResolveError(message + " in context '" + _name + "'");
}

// The ids must be equal: a request without an id does not find a binding that has one, nor the
// other way round. A direct request has a null consumer type, so a binding limited to a consumer
// never serves it.
bool Container::Serves(const Binding& binding, std::string_view id, const InjectContext& context) {
    return binding.id == id &&
           (binding.onlyConsumer == nullptr || binding.onlyConsumer == context.consumerType);
}

Container::Resolved Container::ObjectOf(Binding& binding) {
    // Tested before the creating flag and before the disposal check: a shared object already
    // stored is served even while its creation is still running, and also after the context has
    // ended.
    if (binding.scope == Scope::Single && binding.single != nullptr) {
        if (binding.singleLife == nullptr) {
            return {binding.single, _life, false};
        }
        // A shared component the engine has destroyed since is served to nobody.
        return binding.singleLife->alive ? Resolved{binding.single, binding.singleLife, true} : Resolved{};
    }
    // If A needs B and B needs A, the second request for A arrives while the flag is still set and
    // stops here instead of recursing without end.
    if (binding.creating) {
        throw ResolveError("Circular dependency while creating the binding of " + binding.ContractNames() +
                           " in context '" + _name + "'");
    }
    if (!binding.create) {
        throw ResolveError("The binding of " + binding.ContractNames() + " in context '" + _name +
                           "' has no source");
    }
    CheckNotDisposed();
    // A copy, because _life itself cannot be read once the source has destroyed this container.
    const std::shared_ptr<const Engine::ObjectLife> container = _life;
    binding.creating = true;
    void* concrete = nullptr;
    try {
        concrete = binding.create(*this, binding);
    } catch (...) {
        // An object whose injection failed is served to nobody: the next request tries again.
        if (container->alive) {
            binding.creating = false;
            binding.single = nullptr;
            binding.singleLife.reset();
            binding.createdLife.reset();
        }
        throw;
    }
    if (!container->alive) {
        // Its Construct destroyed this container (the context's object), and the object with it.
        return {};
    }
    binding.creating = false;
    // Set during creation for an engine object, null for a plain one. It is taken out of the
    // binding so that the next object of a transient binding does not inherit it.
    const std::shared_ptr<const Engine::ObjectLife> life = std::move(binding.createdLife);
    binding.createdLife.reset();
    // A shared object gets here once, since later requests return at the top; a transient binding
    // registers each object it makes.
    RegisterLifecycle(binding, concrete, life);
    return life != nullptr ? Resolved{concrete, life, true} : Resolved{concrete, _life, false};
}

// Goes by the binding's contracts, not by the object's class: an object that implements ITickable
// is ticked only if it was bound under ITickable.
void Container::RegisterLifecycle(Binding& binding, void* concrete,
                                  const std::shared_ptr<const Engine::ObjectLife>& life) {
    for (const Contract& contract : binding.contracts) {
        void* object = contract.cast(concrete);
        if (contract.type == TypeIdOf<IInitializable>()) {
            auto* initializable = static_cast<IInitializable*>(object);
            // After the start nobody would work off the pending list, so the object is initialized
            // at once. Both flags are tested because Start may run again while _started is already
            // true.
            if (_started && !_starting) {
                initializable->Initialize();
            } else {
                _pendingInitialize.push_back(
                    {binding.initializationOrder, binding.index, {initializable, life}});
            }
        } else if (contract.type == TypeIdOf<ITickable>()) {
            _tickables.push_back({static_cast<ITickable*>(object), life});
        } else if (contract.type == TypeIdOf<ILateTickable>()) {
            _lateTickables.push_back({static_cast<ILateTickable*>(object), life});
        } else if (contract.type == TypeIdOf<IFixedTickable>()) {
            _fixedTickables.push_back({static_cast<IFixedTickable*>(object), life});
        } else if (contract.type == TypeIdOf<IDisposable>()) {
            _disposables.push_back({static_cast<IDisposable*>(object), life});
        }
    }
}

template <typename TContract, typename Call>
void Container::CallEach(const std::vector<Lifecycle<TContract>>& entries, Call call) {
    // The objects registered when the delivery begins. A call may register more (they wait for the
    // next delivery), end the context (the rest are not called) or destroy this container. Entries
    // are only ever appended until the context ends, so the first `count` stay in place (read by
    // index, since an append may move them) and a delivery copies nothing.
    const std::size_t count = entries.size();
    const std::shared_ptr<const Engine::ObjectLife> container = _life;
    for (std::size_t i = 0; i < count; ++i) {
        // The order matters: _disposed may be read only while the container exists. Dispose clears
        // the lists, so going on to `count` after it would read past their end.
        if (!container->alive || _disposed) {
            return;
        }
        const Lifecycle<TContract>& entry = entries[i];
        if (entry.alive()) {
            // Copied out because the call may append to the list and move the entry; nothing reads
            // the entry afterwards.
            TContract* object = entry.object;
            call(*object);
        }
    }
}

void Container::CheckNotDisposed() const {
    if (_disposed) {
        throw std::logic_error("Context '" + _name + "' has ended");
    }
}

void Container::Start() {
    CheckNotDisposed();
    // A Construct or an Initialize may end the context or destroy this container: then the start stops.
    const std::shared_ptr<const Engine::ObjectLife> container = _life;
    _starting = true;
    try {
        // Indexed: a Construct may add bindings, which start in this same run.
        for (; _startedBindings < _bindings.size(); ++_startedBindings) {
            Binding& binding = *_bindings[_startedBindings];
            // Lazy bindings are checked too, so a missing source shows at the start rather than at
            // the first request.
            if (!binding.create) {
                throw ResolveError("The binding of " + binding.ContractNames() + " in context '" + _name +
                                   "' has no source");
            }
            if (binding.eager) {
                // The result is not needed: the call creates the object and enters it in the
                // lifecycle lists.
                ObjectOf(binding);
                if (!container->alive) {
                    return;
                }
                if (_disposed) {
                    _starting = false;
                    return;
                }
            }
        }
    } catch (...) {
        // After destruction of the container its members may not be written, not even to reset the
        // flag.
        if (container->alive) {
            _starting = false;
        }
        throw;
    }
    // Set before the initialization below, so an object first created by some Initialize is
    // initialized at once, ahead of those still waiting.
    _starting = false;
    _started = true;

    // Held locally, so the loop below can still test and leave it safely when an Initialize
    // destroys the container.
    std::vector<PendingInitialize> pending = std::move(_pendingInitialize);
    _pendingInitialize.clear();
    // Sorts by order, then by binding position: (order 0, index 3), (-5, 7) and (0, 1) run as 7,
    // 1, 3. Being stable, it keeps the creation order of several objects from one transient
    // binding.
    std::stable_sort(pending.begin(), pending.end(),
                     [](const PendingInitialize& a, const PendingInitialize& b) {
                         return a.order != b.order ? a.order < b.order : a.bindingIndex < b.bindingIndex;
                     });
    for (const PendingInitialize& pendingEntry : pending) {
        if (!container->alive || _disposed) {
            return;
        }
        if (pendingEntry.entry.alive()) {
            pendingEntry.entry.object->Initialize();
        }
    }
}

void Container::Tick() {
    CallEach(_tickables, [](ITickable& object) { object.Tick(); });
}

void Container::LateTick() {
    CallEach(_lateTickables, [](ILateTickable& object) { object.LateTick(); });
}

void Container::FixedTick() {
    CallEach(_fixedTickables, [](IFixedTickable& object) { object.FixedTick(); });
}

// Ends the context but does not release its objects; the destructor does that. A repeated call
// does nothing.
void Container::Dispose() {
    if (_disposed) {
        return;
    }
    // Set first, so that a Dispose called below can neither add bindings nor have new objects
    // created here.
    _disposed = true;
    _tickables.clear();
    _lateTickables.clear();
    _fixedTickables.clear();
    // Objects still waiting for Initialize will not get it, but their Dispose is called if they
    // are bound under IDisposable.
    _pendingInitialize.clear();
    // Kept in a member rather than a local list, so that the destructor can finish the rest if a
    // Dispose throws.
    _disposing = std::move(_disposables);
    _disposables.clear();
    DisposeRemaining();
}

void Container::DisposeRemaining() {
    // Latest created first, each taken off the list before its call: a Dispose may destroy this
    // container, whose destructor then disposes the rest.
    const std::shared_ptr<const Engine::ObjectLife> container = _life;
    while (container->alive && !_disposing.empty()) {
        // Copied, since the next line removes the entry from the list. Objects created as A, B, C
        // are disposed as C, B, A.
        const Lifecycle<IDisposable> entry = _disposing.back();
        _disposing.pop_back();
        if (entry.alive()) {
            entry.object->Dispose();
        }
    }
}

} // namespace Di
