#pragma once

#include "framework/levels_economy/currencies/GameCurrency3DPool.h"
#include "framework/levels_economy/currencies/GameCurrencyPresenter.h"
#include "framework/levels_economy/currencies/PlayerCurrencyCollectModels.h"
#include "framework/ui/currencies/GameCurrencyFlyingPopUpViews.h"
#include "platform/di/Lifecycle.h"

namespace OrvelCore::Game::Currencies {

// The presenter of one player currency model, flying TFlying icons without a pop-up id.
template <typename TModel, typename TFlying>
class CurrencyPresenterOf : public GameCurrencyPresenter {
public:
    static void Describe(Engine::ClassInfo<CurrencyPresenterOf, GameCurrencyPresenter>& c) {
        c.Inject("playerCollectModel", &CurrencyPresenterOf::playerCollectModel);
    }

    TModel* playerCollectModel = nullptr;

    GameCurrencyCollectModel* collectModel() override { return playerCollectModel; }
    std::pair<std::type_index, std::string> GetPopUpData() const override { return {typeid(TFlying), {}}; }
};

class EnergyCurrencyPresenter
    : public CurrencyPresenterOf<PlayerEnergyCurrencyCollectModel, UI::EnergyCurrencyFlyingPopUpView> {
public:
    static void Describe(Engine::ClassInfo<EnergyCurrencyPresenter, CurrencyPresenterOf>&) {}
};

// Also moves or removes the 3D coins its consumers pick: onto a carrier with space (a full one leaves
// the coin lying), or out of the world with one icon flying from it to the counter for the player.
class SoftCurrencyPresenter
    : public CurrencyPresenterOf<PlayerSoftCurrencyCollectModel, UI::SoftCurrencyFlyingPopUpView>,
      public Di::IInitializable {
public:
    static void
    Describe(Engine::ClassInfo<SoftCurrencyPresenter, CurrencyPresenterOf, Di::IInitializable>& c) {
        c.InjectOptional("pool3D", &SoftCurrencyPresenter::pool3D);
    }

    // Bound only when the soft currency has a 3D template.
    GameCurrency3DPool::Soft* pool3D = nullptr;

    void Initialize() override;
    void Dispose() override;

private:
    void OnPicked(GameCurrency3DView* view, GameCurrencyConsumer* consumer);

    bool _listening = false;
};

class HardCurrencyPresenter
    : public CurrencyPresenterOf<PlayerHardCurrencyCollectModel, UI::HardCurrencyFlyingPopUpView> {
public:
    static void Describe(Engine::ClassInfo<HardCurrencyPresenter, CurrencyPresenterOf>&) {}
};

class XPCurrencyPresenter
    : public CurrencyPresenterOf<PlayerXPCurrencyCollectModel, UI::XPCurrencyFlyingPopUpView> {
public:
    static void Describe(Engine::ClassInfo<XPCurrencyPresenter, CurrencyPresenterOf>&) {}
};

class TicketCurrencyPresenter
    : public CurrencyPresenterOf<PlayerTicketCurrencyCollectModel, UI::TicketCurrencyFlyingPopUpView> {
public:
    static void Describe(Engine::ClassInfo<TicketCurrencyPresenter, CurrencyPresenterOf>&) {}
};

} // namespace OrvelCore::Game::Currencies
