#include "platform/di/Context.h"

#include "platform/di/SceneInjection.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <exception>
#include <stdexcept>

namespace Di {

namespace {

// Ends a context whose run stops half way (a step threw): its container is disposed, so nothing of
// the context is started, ticked or created any more, and what was constructed already is disposed.
class EndOnFailedRun {
public:
    explicit EndOnFailedRun(Context& context)
        : _context(&context)
        , _exceptions(std::uncaught_exceptions()) {}
    ~EndOnFailedRun() {
        Context* context = _context.get();
        if (context == nullptr || std::uncaught_exceptions() == _exceptions) {
            return;
        }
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

} // namespace

Context::~Context() = default;

void Context::AddInstaller(IInstaller& installer) {
    if (_hasRun) {
        throw std::logic_error("The installers of context '" + name() + "' have already run");
    }
    _installers.push_back(&installer);
}

void Context::AddInstaller(std::unique_ptr<IInstaller> installer) {
    AddInstaller(*installer);
    _ownedInstallers.push_back(std::move(installer));
}

void Context::Run() {
    if (_hasRun) {
        throw std::logic_error("Context '" + name() + "' has already run");
    }
    _hasRun = true;
    const EndOnFailedRun endOnFailure(*this);
    Container& target = container();
    target.SetHierarchy([this] { return rootObjects(); });

    OnBeforeInstall();
    // Indexed: an installer may append installers of its own.
    for (std::size_t i = 0; i < _installers.size(); ++i) {
        _installers[i]->InstallBindings(target);
    }
    OnInstalled();

    for (Engine::SceneObject* root : rootObjects()) {
        InjectHierarchy(target, *root, sceneObject());
    }
    target.Start();
    // An Initialize may have ended the context, or destroyed it.
    if (!endOnFailure.alive() || _ended) {
        return;
    }

    Engine::World& world = Engine::World::current();
    _tickHook = world.AddHook(Engine::FramePhase::Update, [&target] { target.Tick(); });
    _lateTickHook = world.AddHook(Engine::FramePhase::LateUpdate, [&target] { target.LateTick(); });
    _fixedTickHook = world.AddHook(Engine::FramePhase::FixedStep, [&target] { target.FixedTick(); });
}

void Context::End() {
    if (_ended) {
        return;
    }
    _ended = true;
    _tickHook.Reset();
    _lateTickHook.Reset();
    _fixedTickHook.Reset();
    if (_hasRun) {
        container().Dispose();
    }
}

void Context::OnDestroy() {
    End();
}

void Context::RunFromEngine() {
    try {
        Run();
    } catch (const std::exception& error) {
        Log::Error(Log::Format("Context '{0}' failed to start: {1}", name(), error.what()));
    }
}

} // namespace Di
