/*
 * Drives one context from installation to disposal: its run gathers installers, lets scene
 * bindings and then installers fill the container, injects the covered scene objects and starts
 * the container. Object contexts that were waiting below it run next, and the frame hooks that
 * tick the container are added last. Injection, start-up and those nested runs may end or destroy
 * the context, so the run checks for this after them and stops early. Ending drops the hooks and
 * disposes the container if the context owns it, and a run left by an exception ends the same way.
 */
#include "platform/di/Context.h"

#include "platform/di/ObjectContext.h"
#include "platform/di/SceneBinding.h"
#include "platform/di/SceneInjection.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_set>
#include <vector>

namespace Di {

namespace {

// Ends a context whose run stops half way (a step threw): its container is disposed, so nothing of
// the context is started, ticked or created any more, and what was constructed already is disposed.
class EndOnFailedRun {
public:
    // The number of exceptions in flight is kept, not just whether there is one, so a run begun
    // while another exception is already unwinding (count 1) counts as failed only if the count
    // differs at the end, say 2.
    explicit EndOnFailedRun(Context& context)
        : _context(&context)
        , _exceptions(std::uncaught_exceptions()) {}
    ~EndOnFailedRun() {
        Context* context = _context.get();
        if (context == nullptr || std::uncaught_exceptions() == _exceptions) {
            return;
        }
        // An exception that left this destructor during unwinding would terminate the program, so
        // a failing disposal is only logged and the original error carries on.
        try {
            context->End();
        } catch (const std::exception& error) {
            Log::Error(Log::Format("Disposing context '{0}' failed: {1}", context->name(), error.what()));
        }
    }
    bool alive() const { return _context != nullptr; }
    EndOnFailedRun(const EndOnFailedRun&) = delete;
    EndOnFailedRun& operator=(const EndOnFailedRun&) = delete;

private:
    Engine::Ref<Context> _context; // a step may destroy the context
    int _exceptions;
};

// The object contexts directly below the tree the context covers that woke while it had not run.
void CollectWaiting(Engine::SceneObject& object, const Engine::SceneObject* contextObject,
                    std::vector<Engine::Ref<ObjectContext>>& waiting) {
    // The context's own object carries a Context too; without this exception the walk would stop
    // there and find nothing below it.
    if (&object != contextObject) {
        if (auto* nested = object.GetComponent<Context>()) {
            if (auto* objectContext = dynamic_cast<ObjectContext*>(nested);
                objectContext != nullptr && objectContext->waitingForParent()) {
                waiting.emplace_back(objectContext);
            }
            // Stops at a nested context of whatever kind, waiting or not: contexts deeper down lie
            // below that one, not directly below this tree.
            return;
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        CollectWaiting(*object.GetChildObject(i), contextObject, waiting);
    }
}

// The objects of the tree the context covers, inactive ones included, and its scene bindings in
// hierarchy order: the subtree of an object that carries another context is left to that context.
void CollectCovered(Engine::SceneObject& object, const Engine::SceneObject* contextObject,
                    std::unordered_set<const Engine::SceneObject*>& covered,
                    std::vector<const SceneBinding*>& bindings) {
    if (&object != contextObject && object.GetComponent<Context>() != nullptr) {
        return;
    }
    // An object is recorded before its children, so bindings come out parent first, then child by
    // child in sibling order.
    covered.insert(&object);
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        if (const auto* binding = dynamic_cast<const SceneBinding*>(object.GetComponentAt(i))) {
            bindings.push_back(binding);
        }
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        CollectCovered(*object.GetChildObject(i), contextObject, covered, bindings);
    }
}

} // namespace

Context::~Context() = default;

void Context::Describe(Engine::ClassInfo<Context, Engine::Component>& c) {
    c.Field("installerComponents", &Context::installerComponents)
        .Field("installerAssets", &Context::installerAssets);
}

std::string Context::InstallerName(const IInstaller& installer) {
    // typeid on a reference to a polymorphic object gives the class of the actual installer, not
    // IInstaller.
    const char* mangled = typeid(installer).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
    // The demangled text is allocated with malloc and belongs to the caller; free accepts the null
    // left by a failed demangling, where the mangled name is used instead.
    std::free(demangled);
    return name;
}

void Context::AddInstaller(IInstaller& installer) {
    if (_hasRun) {
        throw std::logic_error("The installers of context '" + name() + "' have already run");
    }
    _installers.push_back(&installer);
}

void Context::AddInstaller(std::unique_ptr<IInstaller> installer) {
    // Registered before ownership is taken: when the context has already run this throws, and the
    // installer is destroyed with the parameter.
    AddInstaller(*installer);
    _ownedInstallers.push_back(std::move(installer));
}

void Context::Run() {
    if (_hasRun) {
        throw std::logic_error("Context '" + name() + "' has already run");
    }
    // Set before the first step, so a failed run cannot be repeated and AddInstaller throws from
    // here on, even when called by an installer.
    _hasRun = true;
    const EndOnFailedRun endOnFailure(*this);
    Container& target = container();
    // Set before anything is bound, since bindings that look for components search these roots.
    target.SetHierarchy([this] { return rootObjects(); });

    CollectAuthoredInstallers();

    OnBeforeInstall();
    BindSceneComponents(target);
    for (std::size_t i = 0; i < _installers.size(); ++i) {
        // Each installer goes through both calls before the next one begins, so a later installer
        // is injected when the bindings of the earlier ones are already in the container.
        _installers[i]->InjectInstaller(target);
        _installers[i]->InstallBindings(target);
    }
    OnInstalled();

    // Gathered as handles: a Construct may destroy a root, the context's own object among them.
    std::vector<Engine::Ref<Engine::SceneObject>> roots;
    for (Engine::SceneObject* root : rootObjects()) {
        roots.emplace_back(root);
    }
    for (const Engine::Ref<Engine::SceneObject>& root : roots) {
        // The order of the test matters: once the context is destroyed, _ended can no longer be
        // read, while the guard lives on the stack and can still answer.
        if (!endOnFailure.alive() || _ended) {
            return;
        }
        if (Engine::SceneObject* alive = root.get()) {
            InjectHierarchy(target, *alive, sceneObject());
        }
    }
    if (!endOnFailure.alive() || _ended) {
        return;
    }
    // Starts only after the hierarchy is injected, so an Initialize that reaches a covered scene
    // object finds its members filled.
    target.Start();
    // An Initialize may have ended the context, or destroyed it.
    if (!endOnFailure.alive() || _ended) {
        return;
    }

    Engine::World& world = Engine::World::current();
    RunWaitingObjectContexts();
    // Hooks added after End would stay in place, because End resets them only on its first call.
    if (!endOnFailure.alive() || _ended) {
        return;
    }
    _tickHook = world.AddHook(
        Engine::FramePhase::Update, [&target] { target.Tick(); }, Engine::HookOrder::Ticks);
    _lateTickHook = world.AddHook(
        Engine::FramePhase::LateUpdate, [&target] { target.LateTick(); }, Engine::HookOrder::Ticks);
    _fixedTickHook = world.AddHook(
        Engine::FramePhase::FixedStep, [&target] { target.FixedTick(); }, Engine::HookOrder::Ticks);
}

void Context::CollectAuthoredInstallers() {
    std::vector<IInstaller*> authored;
    for (const Engine::Ref<Engine::Component>& reference : installerComponents) {
        Engine::Component* component = reference.get();
        // An empty or destroyed reference is skipped, whereas a live component of the wrong type
        // is an error.
        if (component == nullptr) {
            continue;
        }
        auto* installer = dynamic_cast<IInstaller*>(component);
        if (installer == nullptr) {
            throw std::logic_error("Context '" + name() + "': the listed component " + component->name() +
                                   " is not an installer");
        }
        authored.push_back(installer);
    }
    for (const std::string& path : installerAssets) {
        // A dynamic_cast of null gives null, so an asset that did not load and one that is no
        // installer end in the same error.
        auto* installer = dynamic_cast<IInstaller*>(Engine::Resources::Load<Engine::Asset>(path).get());
        if (installer == nullptr) {
            throw std::logic_error("Context '" + name() + "': no installer asset at resources path \"" +
                                   path + "\"");
        }
        authored.push_back(installer);
    }
    // Authored installers go ahead of those added by code: components A and B, asset C and an
    // added D run as A, B, C, D.
    _installers.insert(_installers.begin(), authored.begin(), authored.end());
}

void Context::RunWaitingObjectContexts() {
    // All are collected before the first one runs, as handles, because running one context may
    // destroy another in the list.
    std::vector<Engine::Ref<ObjectContext>> waiting;
    for (Engine::SceneObject* root : rootObjects()) {
        CollectWaiting(*root, sceneObject(), waiting);
    }
    for (const Engine::Ref<ObjectContext>& context : waiting) {
        if (ObjectContext* alive = context.get()) {
            alive->RunAfterParent();
        }
    }
}

void Context::BindSceneComponents(Container& target) {
    std::unordered_set<const Engine::SceneObject*> covered;
    std::vector<const SceneBinding*> bindings;
    for (Engine::SceneObject* root : rootObjects()) {
        CollectCovered(*root, sceneObject(), covered, bindings);
    }
    // A second pass, because every binding is given the complete set of covered objects, including
    // those found after it in the walk.
    for (const SceneBinding* binding : bindings) {
        binding->Bind(target, covered);
    }
}

void Context::End() {
    if (_ended) {
        return;
    }
    // Set before disposal, so a Dispose that leads back here returns at once.
    _ended = true;
    // The hooks call the container by reference, so they go before it is disposed.
    _tickHook.Reset();
    _lateTickHook.Reset();
    _fixedTickHook.Reset();
    // A context that never ran has nothing to dispose, and a container it does not own is left to
    // its owner.
    if (_hasRun && ownsContainer()) {
        container().Dispose();
    }
}

void Context::OnDestroy() {
    End();
}

void Context::RunFromEngine() {
    // Taken first: a step that fails may have destroyed the context before.
    const std::string contextName = name();
    try {
        // When an exception arrives at the handler, the guard inside Run has already ended the
        // context, if it still existed. Exceptions not derived from std::exception pass through to
        // the caller.
        Run();
    } catch (const std::exception& error) {
        Log::Error(Log::Format("Context '{0}' failed to start: {1}", contextName, error.what()));
    }
}

} // namespace Di
