#pragma once

#include "framework/levels_economy/currencies/GameCurrencyPresenter.h"
#include "framework/levels_economy/currencies/PlayerCurrencyCollectModels.h"
#include "framework/ui/currencies/GameCurrencyFlyingPopUpViews.h"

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

class SoftCurrencyPresenter
    : public CurrencyPresenterOf<PlayerSoftCurrencyCollectModel, UI::SoftCurrencyFlyingPopUpView> {
public:
    static void Describe(Engine::ClassInfo<SoftCurrencyPresenter, CurrencyPresenterOf>&) {}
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
