#pragma once

#include "framework/kernel/controllers/CoreController.h"
#include "framework/kernel/controllers/PopUpContainerType.h"
#include "framework/kernel/settings/modules/PopUpsGCSModule.h"
#include "framework/ui/containers/Containers.h"
#include "framework/ui/popups/PopUpView.h"
#include "platform/di/Container.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {
class Transform;
} // namespace Engine

namespace OrvelCore::Game::Controllers {

// Hands out pooled pop-ups by their exact class and an optional id, each under one of three screen
// layers (or a parent given). The entries of the pop-ups settings name a template each; an entry's
// class is the first pop-up class on its template's root. A pop-up returns to the pool, once, when it
// completes; pop-ups destroyed behind the pool's back are dropped from it.
class PopUpsController : public CoreController {
public:
    Engine::Ref<UI::PopUpContainerUnderMenu> containerUnderMenu;
    Engine::Ref<UI::PopUpContainerOverMenu> containerOverMenu;
    Engine::Ref<UI::PopUpContainerOverWindow> containerOverWindow;
    // Injects the new pop-ups when bound.
    Di::Container* container = nullptr;
    // The entries; the central settings' module when not set.
    const GameSettings::PopUpsGCSModule* settings = nullptr;

    static void Describe(Engine::ClassInfo<PopUpsController, CoreController>& c) {
        c.Inject("containerUnderMenu", &PopUpsController::containerUnderMenu)
            .Inject("containerOverMenu", &PopUpsController::containerOverMenu)
            .Inject("containerOverWindow", &PopUpsController::containerOverWindow)
            .InjectOptional("container", &PopUpsController::container);
    }

    void Construct() override;

    // nullptr when the settings have no entry for the class; throws std::logic_error when no entry
    // fits the id and nothing idle can be reused, std::out_of_range for an unknown layer.
    UI::PopUpView* Spawn(std::type_index popUpType, Enums::PopUpContainerType containerType,
                         const std::string& id = {});
    UI::PopUpView* Spawn(std::type_index popUpType, Engine::Transform* parent, const std::string& id = {});
    template <typename T>
    T* Spawn(Enums::PopUpContainerType containerType, const std::string& id = {}) {
        return dynamic_cast<T*>(Spawn(typeid(T), containerType, id));
    }
    template <typename T>
    T* Spawn(Engine::Transform* parent, const std::string& id = {}) {
        return dynamic_cast<T*>(Spawn(typeid(T), parent, id));
    }
    template <typename T>
    T* SpawnUnderMenu(const std::string& id = {}) {
        return Spawn<T>(Enums::PopUpContainerType::UnderMenu, id);
    }
    template <typename T>
    T* SpawnOverMenu(const std::string& id = {}) {
        return Spawn<T>(Enums::PopUpContainerType::OverMenu, id);
    }
    template <typename T>
    T* SpawnOverWindow(const std::string& id = {}) {
        return Spawn<T>(Enums::PopUpContainerType::OverWindow, id);
    }

    // Kills the view's tweens, files it as idle (once) and takes it off the active list; it does not
    // deactivate it.
    void Despawn(UI::PopUpView& view);
    // Despawns and gives the first active pop-up linked to the owner; nullptr when none is.
    template <typename T>
    UI::PopUpView* Despawn(const T* link) {
        for (const Engine::Ref<UI::PopUpView>& view : _active) {
            if (view != nullptr && view->HasLink(link)) {
                UI::PopUpView* found = view.get();
                Despawn(*found);
                return found;
            }
        }
        return nullptr;
    }

    Engine::Transform* ContainerOf(Enums::PopUpContainerType containerType) const;
    int activeCount() const;
    int idleCount(std::type_index popUpType) const;

private:
    std::map<std::type_index, std::vector<const GameSettings::PopUpsGCSModule::PopUpData*>> _popUpsData;
    std::map<std::type_index, std::vector<Engine::Ref<UI::PopUpView>>> _pool;
    std::vector<Engine::Ref<UI::PopUpView>> _active;
};

} // namespace OrvelCore::Game::Controllers
