#pragma once

#include "foundation/behaviours/EngineEventProvider.h"
#include "framework/kernel/config/AssetReference.h"
#include "framework/kernel/config/TemplateRef.h"
#include "framework/kernel/controllers/PauseController.h"
#include "framework/kernel/settings/modules/UIWindowsGCSModule.h"
#include "framework/ui/containers/BlockOverlay.h"
#include "framework/ui/containers/Containers.h"
#include "framework/ui/windows/UIWindow.h"
#include "platform/assets/LoadHandle.h"
#include "platform/di/Container.h"
#include "platform/di/Factory.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/tasks/Task.h"
#include "platform/log/Log.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace OrvelCore::Game::Controllers {
class OverlayScreenController;
} // namespace OrvelCore::Game::Controllers

namespace OrvelCore::Game::UI {

// The one way windows are made: by window id (the catalogue of the UI-windows settings), by asset
// reference or from a template held already. A new window is injected (its Construct, Init and
// onCreate have run) and not shown. While a template loads the window blocker covers the screen
// under the request's own id, and a progress screen shows when the settings ask for it; each request
// counts its own load of the template and releases it when its window is destroyed, and the copy is
// released once. A request with pause pauses the game from the window's show start to its hide
// start, and resumes it when the window is destroyed still paused.
class UIWindowFactory : public Di::PlaceholderFactory<UIWindow, Engine::Template*, Engine::Transform*> {
public:
    using Base = Di::PlaceholderFactory<UIWindow, Engine::Template*, Engine::Transform*>;

    Engine::Ref<WindowContainer> windowContainer;
    Di::Container* container = nullptr;
    Controllers::OverlayScreenController* overlayScreenController = nullptr;
    Engine::Ref<Misc::EngineEventProvider> engineEventProvider;
    Controllers::PauseController* pauseController = nullptr;
    Engine::Ref<WindowBlockOverlay> windowBlockOverlay;
    // The catalogue and loading options; the central settings' module when not set.
    const GameSettings::UIWindowsGCSModule* settings = nullptr;

    UIWindowFactory();

    static void
    Describe(Engine::ClassInfo<UIWindowFactory,
                               Di::PlaceholderFactory<UIWindow, Engine::Template*, Engine::Transform*>>& c) {
        c.InjectOptional("windowContainer", &UIWindowFactory::windowContainer)
            .Inject("container", &UIWindowFactory::container)
            .InjectOptional("overlayScreenController", &UIWindowFactory::overlayScreenController)
            .InjectOptional("engineEventProvider", &UIWindowFactory::engineEventProvider)
            .InjectOptional("pauseController", &UIWindowFactory::pauseController)
            .InjectOptional("windowBlockOverlay", &UIWindowFactory::windowBlockOverlay);
    }

    // ---- from a template, at once ----
    template <typename T>
    T* Create(Engine::Template* source) {
        return Create<T>(source, defaultParent());
    }
    // The copy's T, or nullptr when the window is not a T (logged, the copy destroyed).
    template <typename T>
    T* Create(Engine::Template* source, Engine::Transform* parent) {
        return CastOrDestroy<T>(Base::Create(source, parent));
    }
    template <typename T, typename U>
    T* Create(const Configs::TemplateRef<U>& source) {
        return Create<T>(source.get());
    }
    template <typename T, typename U>
    T* Create(const Configs::TemplateRef<U>& source, Engine::Transform* parent) {
        return Create<T>(source.get(), parent);
    }

    // ---- by id or asset reference, asynchronously ----
    template <typename T>
    Engine::Task<T*> Create(std::string id, bool pause) {
        return Create<T>(std::move(id), defaultParent(), pause);
    }
    // Fails with the lookup's error for an id without a catalogue entry.
    template <typename T>
    Engine::Task<T*> Create(std::string id, Engine::Transform* parent, bool pause) {
        const Configs::AssetReference* reference = GetWindowTemplateRef(id);
        if (reference == nullptr) {
            return Failed<T>(NoTemplateMessage(id));
        }
        return Create<T>(*reference, parent, pause);
    }
    template <typename T>
    Engine::Task<T*> Create(const Configs::AssetReference& reference, bool pause) {
        return Create<T>(reference, defaultParent(), pause);
    }
    template <typename T>
    Engine::Task<T*> Create(const Configs::AssetReference& reference, Engine::Transform* parent, bool pause) {
        return Typed<T>(CreateWindowAsync(reference, parent, pause), this->_life);
    }

    // ---- the same with a callback: called with the window; never called when the request fails ----
    template <typename T>
    void Create(std::string id, std::function<void(T*)> onCreated, bool pause) {
        Create<T>(std::move(id), defaultParent(), std::move(onCreated), pause);
    }
    template <typename T>
    void Create(std::string id, Engine::Transform* parent, std::function<void(T*)> onCreated, bool pause) {
        const Configs::AssetReference* reference = GetWindowTemplateRef(id);
        if (reference == nullptr) {
            return;
        }
        Create<T>(*reference, parent, std::move(onCreated), pause);
    }
    template <typename T>
    void Create(const Configs::AssetReference& reference, Engine::Transform* parent,
                std::function<void(T*)> onCreated, bool pause) {
        // An error of the task is left to the engine's log of unobserved task failures.
        Engine::Task<T*> task = Create<T>(reference, parent, pause);
        task.OnCompleted([task, onCreated = std::move(onCreated)] {
            if (!task.isFaulted() && onCreated) {
                onCreated(task.result());
            }
        });
    }
    template <typename T>
    void Create(const Configs::AssetReference& reference, std::function<void(T*)> onCreated, bool pause) {
        Create<T>(reference, defaultParent(), std::move(onCreated), pause);
    }

    // The template reference of the first catalogue entry with the id (exact); nullptr (logged) for
    // none.
    const Configs::AssetReference* GetWindowTemplateRef(const std::string& id) const;
    // Shows a progress screen for the load until it ends, unless the overlay-screen controller holds
    // another screen.
    void LoadingWindowAsset(const Assets::LoadHandle<Engine::Template>& handle);

    static std::string NoTemplateMessage(const std::string& id) {
        return "There is no window template reference with id " + id;
    }

private:
    const GameSettings::UIWindowsGCSModule* windowSettings() const;
    Engine::Transform* defaultParent() const;
    Engine::Task<UIWindow*> CreateWindowAsync(Configs::AssetReference reference, Engine::Transform* parent,
                                              bool pause);
    void PauseWhileShown(UIWindow& window);

    template <typename T>
    T* CastOrDestroy(UIWindow* window) {
        if (window == nullptr) {
            return nullptr;
        }
        if (T* typed = dynamic_cast<T*>(window)) {
            return typed;
        }
        LogNotA(*window, typeid(T));
        return nullptr;
    }
    void LogNotA(UIWindow& window, const std::type_info& expected);

    template <typename T>
    static Engine::Task<T*> Failed(std::string message) {
        Engine::TaskCompletionSource<T*> failed;
        failed.SetException(std::make_exception_ptr(std::runtime_error(std::move(message))));
        return failed.task();
    }
    template <typename T>
    static Engine::Task<T*> Typed(Engine::Task<UIWindow*> created, std::shared_ptr<UIWindowFactory*> life) {
        UIWindow* window = co_await created;
        if (*life == nullptr) {
            co_return nullptr;
        }
        co_return (*life)->template CastOrDestroy<T>(window);
    }

    // Cleared when the factory ends, for the requests still under way.
    std::shared_ptr<UIWindowFactory*> _life;

public:
    ~UIWindowFactory() override;
};

} // namespace OrvelCore::Game::UI
