/*
 * Links the picker to the player's soft currency model in both directions: picked amounts are
 * earned into the model, and each use the model announces is passed to OnUse. The amount reported
 * as collected is read from the model, so no separate total is kept here.
 */
#include "framework/levels_economy/currencies/PlayerSoftCurrencyConsumer.h"

#include "framework/levels_economy/currencies/PlayerCurrencyCollectModels.h"
#include "platform/engine/core/Ref.h"

namespace OrvelCore::Game::Currencies {

void PlayerSoftCurrencyConsumer::Describe(
    Engine::ClassInfo<PlayerSoftCurrencyConsumer, GameCurrencyConsumer>& c) {
    c.Name("PlayerSoftCurrencyConsumer")
        .Inject("collectModel", &PlayerSoftCurrencyConsumer::collectModel)
        .InjectOptional("softPool3D", &PlayerSoftCurrencyConsumer::softPool3D);
}

// The base is constructed first, so its setup has run before the model can announce a use to this
// consumer.
void PlayerSoftCurrencyConsumer::Construct() {
    GameCurrencyConsumer::Construct();
    // The model outlives the consumer's object: the handler checks that the consumer is still there.
    const Engine::Ref<PlayerSoftCurrencyConsumer> self(this);
    collectModel->onUse.On([self](double amount) {
        if (self != nullptr) {
            self->OnUse(amount);
        }
    });
}

double PlayerSoftCurrencyConsumer::collectedAmount() {
    return collectModel->collected();
}

void PlayerSoftCurrencyConsumer::AddCurrency(int amount) {
    collectModel->Earn(amount, "PickUp", "Player", true);
}

} // namespace OrvelCore::Game::Currencies
