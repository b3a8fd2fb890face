#pragma once

#include "framework/levels_economy/currencies/GameCurrency3DPool.h"
#include "framework/ui/views/CoreView.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace OrvelCore::Game::Currencies {

class GameCurrencyCarrierContainer;
class GameCurrencyConsumersController;

// What a consumer does with a piece it picks up: nothing, fly it to the counter, or carry it.
enum class PickUpType { None = 0, PopUp = 1, Carrier = 2 };

// An object that picks 3D currency pieces up by touching them. A carrier consumer shows what it
// holds as a stack of pieces: built from its collected amount when it is made, thinned as the amount
// is spent.
class GameCurrencyConsumer : public UI::CoreView {
public:
    static void Describe(Engine::ClassInfo<GameCurrencyConsumer, UI::CoreView>& c);

    PickUpType _pickUpType = PickUpType::None;
    Engine::Ref<GameCurrencyCarrierContainer> _carrierContainer;
    GameCurrencyConsumersController* consumersController = nullptr;
    bool canPickUp = true;

    PickUpType pickUpType() const { return _pickUpType; }
    GameCurrencyCarrierContainer* carrierContainer() const { return _carrierContainer.get(); }
    bool IsCarrierType() const { return _pickUpType == PickUpType::Carrier; }

    // Registers with the consumers controller; a carrier with currency collected stacks it.
    void Construct() override;
    virtual GameCurrency3DPool::Pool* pool3D() = 0;
    virtual double collectedAmount() = 0;
    virtual void AddCurrency(int amount) = 0;
    // Takes pieces off the carrier in proportion to what was spent; the last one goes only with the
    // last of the currency.
    virtual void OnUse(double amount);

protected:
    void OnDestroy() override;
};

} // namespace OrvelCore::Game::Currencies
