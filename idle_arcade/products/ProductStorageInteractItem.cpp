/*
 * Passes a storage item's interact and stop events on to the hub of the storage involved, so
 * listeners need to know the hub and not each item.
 */
#include "idle_arcade/products/ProductStorageInteractItem.h"

#include "foundation/signals/SignalHub.h"
#include "idle_arcade/declarations/IASgnl.h"
#include "idle_arcade/products/ProductDataConfig.h"

namespace OrvelSDK::Modules::IdleArcade::Products {

void ProductStorageInteractItem::Awake() {
    Base::Awake();
    onInteract.On([](Characters::InteractorCharacterModel* character, ProductStorage* storage) {
        // The handlers capture nothing and use the storage they are given; without a storage or
        // hub the event is dropped.
        if (storage != nullptr && storage->hub != nullptr) {
            storage->hub->Get<IASgnl::ProductStorageSignals::Interact>().Dispatch(character, storage);
        }
    });
    onStopInteraction.On([](Characters::InteractorCharacterModel* character, ProductStorage* storage) {
        if (storage != nullptr && storage->hub != nullptr) {
            storage->hub->Get<IASgnl::ProductStorageSignals::StopInteraction>().Dispatch(character, storage);
        }
    });
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
