/*
 * Listens for pick signals and decides what happens to the picked piece by the consumer's pick-up
 * type: it joins a carrier's stack, or disappears and may be replaced by an icon flying to the
 * counter. No currency is added here; the flight is started with empty callbacks.
 */
#include "foundation/declarations/OVSgnl.h"
#include "framework/levels_economy/currencies/CurrencyPresenters.h"
#include "framework/levels_economy/currencies/GameCurrencyCarrierContainer.h"
#include "framework/levels_economy/currencies/GameCurrencyConsumer.h"
#include "framework/levels_economy/currencies/PlayerSoftCurrencyConsumer.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"

namespace OrvelCore::Game::Currencies {

namespace Signals = Misc::OVSgnl::GameCurrencySignals;

void SoftCurrencyPresenter::Initialize() {
    if (hub != nullptr && !_listening) {
        _listening = true;
        hub->Get<Signals::Pick>().On({this, &SoftCurrencyPresenter::OnPicked});
    }
}

// The flag makes a repeated call skip the unsubscription and lets a later Initialize subscribe
// again.
void SoftCurrencyPresenter::Dispose() {
    if (hub != nullptr && _listening) {
        _listening = false;
        hub->Get<Signals::Pick>().Off({this, &SoftCurrencyPresenter::OnPicked});
    }
    CurrencyPresenterOf::Dispose();
}

void SoftCurrencyPresenter::OnPicked(GameCurrency3DView* view, GameCurrencyConsumer* consumer) {
    if (view == nullptr || consumer == nullptr) {
        return;
    }
    switch (consumer->pickUpType()) {
    case PickUpType::Carrier:
        // With no carrier or no space left, the piece is left untouched.
        if (GameCurrencyCarrierContainer* carrier = consumer->carrierContainer();
            carrier != nullptr && carrier->HasSpace()) {
            carrier->AddWithAnimation(view);
        }
        break;
    case PickUpType::PopUp: {
        // Read before the piece is despawned or hidden, since the flight starts from where it lay.
        const Engine::Vector3 from = view->transform()->position();
        if (view->returnToPoolOnPickUp && pool3D != nullptr) {
            pool3D->Despawn(view);
        } else {
            view->sceneObject()->SetActive(false);
        }
        // Other consumers make the piece vanish without a flight. The player gets one icon
        // whatever the piece's capacity.
        if (dynamic_cast<PlayerSoftCurrencyConsumer*>(consumer) != nullptr) {
            SpawnAndFlyToCollectDisplay(from, 1, 0.0f, "Default", {}, {},
                                        Enums::PopUpContainerType::OverMenu);
        }
        break;
    }
    case PickUpType::None:
        break;
    }
}

} // namespace OrvelCore::Game::Currencies
