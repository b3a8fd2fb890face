/*
 * Drops what the player carries and keeps the button in step with the load. Initialize takes the
 * carriers and the visitors' stacks from the player's model and subscribes to their change
 * signals, which lead to OnChange; a click leads to DropAll and also disables and hides the
 * button. While the carriers pointer is null, OnChange, DropAll and DropAllOf do nothing.
 */
#include "idle_arcade/products/DropAllController.h"

#include "foundation/signals/SignalHub.h"
#include "idle_arcade/characters/InteractorCharacterModel.h"
#include "idle_arcade/characters/InteractorCharactersCollection.h"
#include "idle_arcade/declarations/IASgnl.h"
#include "idle_arcade/products/ButtonDropAll.h"
#include "idle_arcade/products/InteractorCharacterProductCarriersController.h"
#include "idle_arcade/visitors/VisitorsStackingsCollection.h"
#include "platform/log/Log.h"

namespace OrvelSDK::Modules::IdleArcade::Products {

void DropAllController::Describe(
    Engine::ClassInfo<DropAllController, OrvelCore::Game::Controllers::ControllerInternal,
                      Di::IInitializable>& c) {
    c.Name("DropAllController")
        .Inject("buttonDropAll", &DropAllController::buttonDropAll)
        .Inject("interactorCharactersCollection", &DropAllController::interactorCharactersCollection);
}

void DropAllController::Initialize() {
    Characters::MainCharacterModel* player = interactorCharactersCollection != nullptr
                                                 ? interactorCharactersCollection->mainCharacterModel()
                                                 : nullptr;
    // Returning before the fields are set leaves the carriers pointer null, on which the other
    // methods return early, so a trigger area may still call DropAll.
    if (player == nullptr || player->productCarriersController == nullptr) {
        Log::Error("DropAllController finds no main character: the drop-all button stays hidden");
        return;
    }
    _productCarriersController = player->productCarriersController;
    _visitorsStackingsCollection = player->visitorsStackingsCollection;
    // The handlers stay with the player's signals and the button: they end with this controller.
    const std::weak_ptr<bool> alive = _alive;
    // The visitors' stacks are optional, unlike the carriers: without them the load is products
    // alone.
    if (_visitorsStackingsCollection != nullptr) {
        _visitorsStackingsCollection->onChange().On([this, alive] {
            if (!alive.expired()) {
                OnChange();
            }
        });
    }
    _productCarriersController->onChange().On([this, alive] {
        if (!alive.expired()) {
            OnChange();
        }
    });
    if (buttonDropAll != nullptr) {
        buttonDropAll->onClick.On([this, alive] {
            if (!alive.expired()) {
                DropAll();
            }
        });
        buttonDropAll->onClick.On([this, alive] {
            if (!alive.expired() && buttonDropAll != nullptr) {
                buttonDropAll->SetInteractable(false);
                buttonDropAll->Hide();
            }
        });
    }
}

void DropAllController::Dispose() {
    _alive.reset();
    ControllerInternal::Dispose();
}

// Calls Show and Hide when the state changes, not on each signal: a load going 0, 1, 2, 0 shows
// the button once at 1 and hides it once at the last 0.
void DropAllController::OnChange() {
    if (buttonDropAll == nullptr || _productCarriersController == nullptr) {
        return;
    }
    // The permission is read here, so a new value of the flag takes effect at the next change of
    // load or direct call.
    if (!allowedToShowButton) {
        if (_isButtonShown) {
            _isButtonShown = false;
            buttonDropAll->Hide();
        }
        return;
    }
    const bool carriesVisitors =
        _visitorsStackingsCollection != nullptr && _visitorsStackingsCollection->visitorsCount() > 0;
    const bool show = carriesVisitors || _productCarriersController->CountAll() > 0;
    buttonDropAll->SetInteractable(show);
    if (show && !_isButtonShown) {
        _isButtonShown = true;
        buttonDropAll->Show();
    } else if (!show && _isButtonShown) {
        _isButtonShown = false;
        buttonDropAll->Hide();
    }
}

// Visitors go first, then products, and the hub signal follows both. It goes out even when nothing
// was carried.
void DropAllController::DropAll() {
    if (_productCarriersController == nullptr) {
        return;
    }
    if (_visitorsStackingsCollection != nullptr) {
        _visitorsStackingsCollection->DropAll();
    }
    _productCarriersController->DropAll(true);
    if (hub != nullptr) {
        hub->Get<IASgnl::Misc::DropAll>().Dispatch();
    }
}

// Leaves the visitors alone, yet sends the same signal as a full drop, so listeners cannot tell
// the two apart by it.
void DropAllController::DropAllOf(const ProductDataConfig& config) {
    if (_productCarriersController == nullptr) {
        return;
    }
    _productCarriersController->DropAllOf(config, true);
    if (hub != nullptr) {
        hub->Get<IASgnl::Misc::DropAll>().Dispatch();
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
