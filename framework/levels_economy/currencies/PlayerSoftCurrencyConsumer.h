#pragma once

#include "framework/levels_economy/currencies/GameCurrencyConsumer.h"

namespace OrvelCore::Game::Currencies {

class PlayerSoftCurrencyCollectModel;

// The player's picker of soft currency: what it picks is earned as "PickUp"/"Player", and spending
// the player's money thins its carried stack.
class PlayerSoftCurrencyConsumer : public GameCurrencyConsumer {
public:
    static void Describe(Engine::ClassInfo<PlayerSoftCurrencyConsumer, GameCurrencyConsumer>& c);

    PlayerSoftCurrencyCollectModel* collectModel = nullptr;
    // Bound only when the soft currency has a 3D template.
    GameCurrency3DPool::Soft* softPool3D = nullptr;

    void Construct() override;
    GameCurrency3DPool::Pool* pool3D() override { return softPool3D; }
    double collectedAmount() override;
    void AddCurrency(int amount) override;
};

} // namespace OrvelCore::Game::Currencies
