/*
 * Keeps the pieces on a consumer's carrier roughly in step with its collected amount. Construction
 * registers the consumer and rebuilds a pile from the amount already collected; spending then
 * removes a proportional share from the top. The pile is only a picture of the amount, as pieces
 * have random capacities.
 */
#include "framework/levels_economy/currencies/GameCurrencyConsumer.h"

#include "framework/levels_economy/currencies/GameCurrencyCarrierContainer.h"
#include "framework/levels_economy/currencies/GameCurrencyConsumersController.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/engine/random/Random.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace OrvelCore::Game::Currencies {

void GameCurrencyConsumer::Describe(Engine::ClassInfo<GameCurrencyConsumer, UI::CoreView>& c) {
    c.Field("_pickUpType", &GameCurrencyConsumer::_pickUpType)
        .Field("_carrierContainer", &GameCurrencyConsumer::_carrierContainer)
        .Inject("consumersController", &GameCurrencyConsumer::consumersController)
        .Field("canPickUp", &GameCurrencyConsumer::canPickUp);
}

void GameCurrencyConsumer::Construct() {
    CoreView::Construct();
    if (consumersController != nullptr) {
        consumersController->Add(this);
    }
    GameCurrencyCarrierContainer* carrier = carrierContainer();
    GameCurrency3DPool::Pool* pool = pool3D();
    if (!IsCarrierType() || carrier == nullptr || pool == nullptr || collectedAmount() <= 0.0) {
        return;
    }
    std::vector<GameCurrency3DView*> pieces;
    double left = collectedAmount();
    // Only whole units become pieces. With 5.5 left, a draw of 3 leaves 2.5, another 3 is capped
    // to 2, and the last 0.5 gets no piece.
    while (left >= 1.0) {
        GameCurrency3DView* piece = pool->Spawn();
        const int capacity = std::min(Engine::Random::Range(1, 4), static_cast<int>(std::floor(left)));
        piece->SetCapacity(capacity);
        left -= capacity;
        pieces.push_back(piece);
    }
    carrier->Add(pieces);
}

void GameCurrencyConsumer::OnUse(double amount) {
    GameCurrencyCarrierContainer* carrier = carrierContainer();
    if (!IsCarrierType() || carrier == nullptr) {
        return;
    }
    const int count = carrier->count();
    const double left = collectedAmount();
    // Less than one whole unit counts as nothing left, and then the whole pile goes.
    const bool anyLeft = std::trunc(left) != 0.0;
    int remove = count;
    if (anyLeft) {
        // The share is taken against the amount left after the spending, not the amount before it.
        const float ratio = static_cast<float>(amount / left);
        // With 10 pieces, 30 spent and 60 left, the ratio is 0.5 and 5 go; 20 spent with 20 left
        // gives a share of 10, cut to 9.
        const int share = static_cast<int>(std::nearbyint(static_cast<float>(count) * ratio));
        remove = share == count ? count - 1 : share;
    }
    GameCurrency3DPool::Pool* pool = pool3D();
    for (int i = 0; i < remove; ++i) {
        GameCurrency3DView* piece = carrier->GetOutLast();
        // The carrier can run out early, since its count includes pieces destroyed while held.
        if (piece == nullptr) {
            break;
        }
        // GetOutLast has already released the piece from the carrier, so the pool can put it back
        // under its own parent.
        if (pool != nullptr && piece->returnToPoolOnPickUp) {
            pool->Despawn(piece);
        } else {
            Engine::World::of(*piece).Destroy(piece->sceneObject());
        }
    }
}

void GameCurrencyConsumer::OnDestroy() {
    // Undoes the registration made in Construct before the base class tears the view down.
    if (consumersController != nullptr) {
        consumersController->Remove(this);
    }
    CoreView::OnDestroy();
}

} // namespace OrvelCore::Game::Currencies
