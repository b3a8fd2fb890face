#pragma once

#include "idle_arcade/interaction/InteractItem.h"
#include "idle_arcade/products/CollectingModuleController.h"
#include "platform/engine/assets/ClassInfo.h"

#include <concepts>

namespace OrvelSDK::Modules::IdleArcade::Products {

// The interact item of a collecting unit: what the interaction engine asks of it goes to the unit's
// collecting controller, injected from the unit's context. Without a controller it refuses every
// character and does nothing.
template <typename TController>
requires std::derived_from<TController, CollectingModuleController>
class CollectingModuleInteractItem : public Interaction::InteractItem {
public:
    static void Describe(Engine::ClassInfo<CollectingModuleInteractItem, Interaction::InteractItem>& c) {
        c.Inject("collectingController", &CollectingModuleInteractItem::collectingController);
    }

    TController* collectingController = nullptr;

    bool CanInteract(Characters::InteractorCharacterModel& interactor) override {
        return collectingController != nullptr && collectingController->CanInteract(interactor);
    }
    void Interact(Characters::InteractorCharacterModel& interactor) override {
        if (collectingController != nullptr) {
            collectingController->Interact(interactor);
        }
    }
    void StopInteraction(Characters::InteractorCharacterModel& interactor) override {
        if (collectingController != nullptr) {
            collectingController->StopInteraction(interactor);
        }
    }
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
