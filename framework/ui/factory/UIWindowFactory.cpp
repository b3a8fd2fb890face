/*
 * Makes windows from templates that may still have to load. A request takes its asset reference
 * from the settings' catalogue or brings one, then CreateWindowAsync loads the template,
 * instantiates it, injects the copy and hands back its window. A request can outlast the factory,
 * so both share the _life cell, which must be checked after a wait before any member is used.
 * Releasing the load and ending a pause hang on the destruction signal of the window's object.
 */
#include "framework/ui/factory/UIWindowFactory.h"

#include "foundation/behaviours/OnDestroyListener.h"
#include "framework/kernel/controllers/OverlayScreenController.h"
#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/ui/overlays/ProgressOverlayScreen.h"
#include "platform/assets/AssetLoader.h"
#include "platform/di/SceneInjection.h"
#include "platform/engine/assets/FieldContext.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/routines/Routine.h"

#include <exception>

namespace OrvelCore::Game::UI {

namespace {

// Passes the load's progress to the screen each frame and hides the screen once the load has ended,
// whether it succeeded or not.
Engine::Routine ShowProgress(Assets::LoadHandle<Engine::Template> handle,
                             Engine::Ref<ProgressOverlayScreen> screen) {
    // The Ref turns null when the screen is destroyed, which ends the routine. The done check
    // precedes the progress update, so a load that has already ended hides the screen at once.
    while (screen != nullptr) {
        if (handle.IsDone()) {
            screen->Hide();
            co_return;
        }
        screen->SetProgress(handle.PercentComplete());
        co_await Engine::NextFrame{};
    }
}

// The request's own id on the blocker: every request holds the blocker until its template is loaded.
struct BlockerHold {
    Engine::Ref<WindowBlockOverlay> blocker;
    bool held = false;

    void Raise() {
        if (blocker != nullptr) {
            // The id is this object's address, so the hold must stay in one place between Raise
            // and Lower; CreateWindowAsync keeps it in a shared_ptr.
            blocker->Activate(this);
            held = true;
        }
    }
    void Lower() {
        // Does nothing without a Raise, as for a template that was loaded already.
        if (held && blocker != nullptr) {
            blocker->Deactivate(this);
        }
        held = false;
    }
};

// The destruction signal of the window's object, also for a window that was never active.
OrvelSignals::TheSignal<>& DestroySignalOf(UIWindow& window) {
    return window.sceneObject()->GetOrAddComponent<Misc::OnDestroyListener>()->onDestroy();
}

} // namespace

UIWindowFactory::UIWindowFactory()
    : _life(std::make_shared<UIWindowFactory*>(this)) {}

// Only the cell's content is cleared: requests under way hold their own shared_ptr to it, read
// nullptr when they resume and leave the ended factory alone.
UIWindowFactory::~UIWindowFactory() {
    *_life = nullptr;
}

const GameSettings::UIWindowsGCSModule* UIWindowFactory::windowSettings() const {
    if (settings != nullptr) {
        return settings;
    }
    const GameSettings::GameCoreNewSettings* central = GameSettings::GameCoreNewSettings::def();
    return central != nullptr && central->IsUIWindowsModuleAdded() ? central->uiWindows() : nullptr;
}

Engine::Transform* UIWindowFactory::defaultParent() const {
    return windowContainer != nullptr ? windowContainer->transform() : nullptr;
}

const Configs::AssetReference* UIWindowFactory::GetWindowTemplateRef(const std::string& id) const {
    if (const GameSettings::UIWindowsGCSModule* module = windowSettings()) {
        for (const GameSettings::UIWindowRef& entry : module->templateRefs) {
            if (entry.id == id) {
                // Points into the settings' own entry; CreateWindowAsync copies the reference, so
                // a waiting request does not depend on that entry.
                return &entry.templateRef;
            }
        }
    }
    Log::Error(NoTemplateMessage(id));
    return nullptr;
}

void UIWindowFactory::LogNotA(UIWindow& window, const std::type_info& expected) {
    Log::Error(Log::Format("The window {0} is a {1}, not a {2}; it is destroyed", window.name(),
                           Engine::DescribeType(typeid(window)), Engine::DescribeType(expected)));
    Engine::World::current().Destroy(window.sceneObject());
}

void UIWindowFactory::LoadingWindowAsset(const Assets::LoadHandle<Engine::Template>& handle) {
    const GameSettings::UIWindowsGCSModule* module = windowSettings();
    if (overlayScreenController == nullptr || module == nullptr) {
        return;
    }
    ProgressOverlayScreen* screen = overlayScreenController->Request<ProgressOverlayScreen>(
        module->loadingWindowAssetOverlayScreenTemplate.get());
    if (screen == nullptr) {
        return;
    }
    screen->Show();
    Engine::Behaviour& host = engineEventProvider != nullptr
                                  ? static_cast<Engine::Behaviour&>(*engineEventProvider)
                                  : static_cast<Engine::Behaviour&>(*screen);
    host.StartRoutine(ShowProgress(handle, Engine::Ref<ProgressOverlayScreen>(screen)));
}

void UIWindowFactory::PauseWhileShown(UIWindow& window) {
    Controllers::PauseController* pause = pauseController;
    if (pause == nullptr) {
        Log::Error(
            Log::Format("The window {0} asks to pause, but no pause controller is bound", window.name()));
        return;
    }
    // The pauser is the window; its identity outlives it in the controller.
    const Misc::ActionPermissionAuditor::Blocker pauser(static_cast<IUIWindow*>(&window));
    // One flag shared by the three handlers. A window hidden before its destruction has false
    // here, so it is not resumed twice; one destroyed while shown still has true and is resumed by
    // the destruction handler.
    auto paused = std::make_shared<bool>(false);
    window.onShowStart().Once([pause, pauser, paused](IUIWindow*) {
        pause->Pause(pauser);
        *paused = true;
    });
    window.onHideStart().Once([pause, pauser, paused](IUIWindow*) {
        pause->Resume(pauser);
        *paused = false;
    });
    DestroySignalOf(window).Once([pause, pauser, paused] {
        if (*paused) {
            pause->Resume(pauser);
        }
    });
}

Engine::Task<UIWindow*> UIWindowFactory::CreateWindowAsync(Configs::AssetReference reference,
                                                           Engine::Transform* parent, bool pause) {
    const std::shared_ptr<UIWindowFactory*> life = _life;
    Assets::AssetLoader& loader = Assets::AssetLoader::current();
    const std::string key = reference.path();
    // Held as a Ref and read again after the load, since the parent may be destroyed during the
    // wait.
    const Engine::Ref<Engine::Transform> parentRef(parent);

    // Both states are read before LoadAsync adds this request's own load. With two requests for
    // one unloaded key, the first has loading false and may open the progress screen; the second
    // has it true and only raises the blocker.
    const bool loaded = loader.IsLoaded(key);
    const bool loading = loader.HasLoad(key) && !loaded;
    auto blocker = std::make_shared<BlockerHold>();
    blocker->blocker = windowBlockOverlay;
    const Assets::LoadHandle<Engine::Template> handle = loader.LoadAsync<Engine::Template>(key);
    if (!loaded) {
        blocker->Raise();
        const GameSettings::UIWindowsGCSModule* module = windowSettings();
        if (!loading && module != nullptr && module->applyOverlayScreenWhenLoadingWindowAsset.value()) {
            LoadingWindowAsset(handle);
        }
    }

    // The error is kept for later, so that the blocker is lowered on success and failure alike.
    std::exception_ptr failure;
    Engine::Template* source = nullptr;
    try {
        source = co_await handle.Task();
    } catch (...) {
        failure = std::current_exception();
    }
    blocker->Lower();
    if (failure != nullptr) {
        Log::Error(Log::Format("The window template \"{0}\" did not load", key));
        std::rethrow_exception(failure);
    }
    // Every copy starts inactive.
    source->SetRootActive(false);

    Engine::SceneObject* copy = nullptr;
    try {
        copy = co_await loader.InstantiateAsync(key, parentRef.get());
    } catch (...) {
        failure = std::current_exception();
    }
    // The factory may have ended during either wait. No window is handed out then, so the load and
    // any copy are given back here.
    if (failure != nullptr || *life == nullptr) {
        loader.Release(handle);
        if (copy != nullptr) {
            loader.ReleaseInstance(copy);
        }
        if (failure != nullptr) {
            std::rethrow_exception(failure);
        }
        throw std::runtime_error("The window factory ended before the window \"" + key + "\" was made");
    }
    UIWindow* window = copy->GetComponent<UIWindow>();
    if (window == nullptr) {
        loader.ReleaseInstance(copy);
        loader.Release(handle);
        throw std::runtime_error(Log::Format("Template {0} has no UIWindow on its root", key));
    }
    // The check of *life above covers this use, and no co_await follows it.
    UIWindowFactory& self = **life;
    // The copy's own count is dropped by the loader once, when the copy is destroyed (by its hide, or
    // with its scene); the request's load goes with it, also for a window that never became active.
    DestroySignalOf(*window).Once([&loader, handle] { loader.Release(handle); });
    // Injection runs the window's own code, which may destroy it; the Ref shows that. The load's
    // release is subscribed before, so it happens in that case too.
    const Engine::Ref<UIWindow> made(window);
    Di::InjectHierarchy(*self.container, *copy);
    if (made == nullptr) {
        throw std::runtime_error("The window \"" + key + "\" was destroyed while it was made");
    }
    if (pause) {
        // Subscribed before the window is returned, so the caller's first show is caught.
        self.PauseWhileShown(*window);
    }
    co_return window;
}

} // namespace OrvelCore::Game::UI
