#pragma once

#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/FrameHook.h"
#include "platform/engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Di {

// A composition root on a scene object: it owns (or names) a container, runs its installers into it
// once, injects the injectable behaviours of its objects, starts the container and drives its ticks
// from the engine's frame loop until the context ends (its object is destroyed, its scene unloads),
// when the container's disposables are disposed.
class Context : public Engine::Component {
public:
    ~Context() override;

    virtual Container& container() = 0;

    // Authored installers, run first: these installer components (references to components of the
    // context's tree that implement IInstaller), then the installer assets at these resources paths,
    // each list in its order. A reference that is not an installer, or a path that names no
    // installer asset, is a set-up fault; a reference to a destroyed component is passed over.
    std::vector<Engine::Ref<Engine::Component>> installerComponents;
    std::vector<std::string> installerAssets;

    // Installers added in code run after the authored ones, in list order; the list can be appended
    // to until the context runs. A reference stays with its owner (a scene component, a settings
    // asset); a unique pointer is kept here.
    void AddInstaller(IInstaller& installer);
    void AddInstaller(std::unique_ptr<IInstaller> installer);
    // Before the run: those added in code; from the run on: every installer in running order.
    const std::vector<IInstaller*>& installers() const { return _installers; }

    // The installer's class name, for logs.
    static std::string InstallerName(const IInstaller& installer);

    // The authored fields "installerComponents" and "installerAssets"; derived contexts take them
    // first.
    static void Describe(Engine::ClassInfo<Context, Engine::Component>& c);

    bool hasRun() const { return _hasRun; }
    bool hasEnded() const { return _ended; }

    // Binds the components its objects' scene bindings list (SceneBinding.h), installs, injects the
    // behaviours, starts the container and hooks its ticks in. Once; a second call is a set-up fault. A step
    // that throws ends the context (its container is disposed, nothing of it is started or ticked) before the
    // error goes on to the caller.
    void Run();

    // Disposes the container and unhooks its ticks; the engine calls it when the context is destroyed.
    void End();

protected:
    // The objects whose injectable behaviours the context fills and whose hierarchy it searches.
    virtual std::vector<Engine::SceneObject*> rootObjects() const = 0;
    // Between the installers and the injection of the behaviours (the project context's events).
    virtual void OnInstalled() {}
    virtual void OnBeforeInstall() {}
    // Whether the context's end disposes its container (not so for a context that installs into a
    // container it does not own, such as the process's root).
    virtual bool ownsContainer() const { return true; }

    void OnDestroy() override;

    // Run, called from an engine hook: a set-up fault is logged as an error (the context stays
    // unstarted) instead of leaving the engine's frame code.
    void RunFromEngine();

private:
    void CollectAuthoredInstallers();
    // The scene bindings of the objects the context covers, each component one shared instance.
    void BindSceneComponents(Container& target);
    // The object contexts below that woke before this context ran, run now that it has started.
    void RunWaitingObjectContexts();

    std::vector<IInstaller*> _installers;
    std::vector<std::unique_ptr<IInstaller>> _ownedInstallers;
    Engine::FrameHook _tickHook;
    Engine::FrameHook _lateTickHook;
    Engine::FrameHook _fixedTickHook;
    bool _hasRun = false;
    bool _ended = false;
};

} // namespace Di
