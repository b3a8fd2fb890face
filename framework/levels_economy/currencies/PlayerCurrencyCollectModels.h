#pragma once

#include "framework/kernel/settings/modules/CurrencyGCSModules.h"
#include "framework/levels_economy/currencies/CurrencyCollectModels.h"
#include "framework/levels_economy/currencies/IGameCurrencyCollectedDomainProvider.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>

// The player's five currencies, read from their modules of the central settings. Each sets itself up
// when the container has injected it: the earned key with the module's start amount, then, when the
// module splits earned and collected, the collected key in the provider's domain (the default domain
// without a provider).
namespace OrvelCore::Game::Currencies {

// What the five share; TBase is the currency, TModule its settings module.
template <typename TBase, typename TModule>
class PlayerCurrencyCollectModel : public TBase {
public:
    IGameCurrencyCollectedDomainProvider* collectedDomainProvider = nullptr;

    // Throws std::logic_error when the central settings lack the module.
    void Construct();
    // The module's currencyName; an empty one is warned about once.
    std::string name() override;
    TModule* settings() const;

    static void Describe(Engine::ClassInfo<PlayerCurrencyCollectModel, TBase>& c) {
        c.InjectOptional("collectedDomainProvider", &PlayerCurrencyCollectModel::collectedDomainProvider);
    }

protected:
    virtual const char* earnedKey() const = 0;
    virtual const char* collectedKey() const = 0;
    virtual const char* modelName() const = 0;

private:
    bool _emptyNameWarned = false;
};

class PlayerEnergyCurrencyCollectModel
    : public PlayerCurrencyCollectModel<EnergyCurrencyCollectModel, GameSettings::EnergyCurrencyGCSModule> {
protected:
    const char* earnedKey() const override { return "EnergyCurrencyAmount"; }
    const char* collectedKey() const override { return "EnergyCurrencyCollectedAmount"; }
    const char* modelName() const override { return "PlayerEnergyCurrencyCollectModel"; }
};

class PlayerSoftCurrencyCollectModel
    : public PlayerCurrencyCollectModel<SoftCurrencyCollectModel, GameSettings::SoftCurrencyGCSModule> {
protected:
    const char* earnedKey() const override { return "SoftCurrencyAmount"; }
    const char* collectedKey() const override { return "SoftCurrencyCollectedAmount"; }
    const char* modelName() const override { return "PlayerSoftCurrencyCollectModel"; }
};

class PlayerHardCurrencyCollectModel
    : public PlayerCurrencyCollectModel<HardCurrencyCollectModel, GameSettings::HardCurrencyGCSModule> {
protected:
    const char* earnedKey() const override { return "HardCurrencyAmount"; }
    const char* collectedKey() const override { return "HardCurrencyCollectedAmount"; }
    const char* modelName() const override { return "PlayerHardCurrencyCollectModel"; }
};

class PlayerXPCurrencyCollectModel
    : public PlayerCurrencyCollectModel<XPCurrencyCollectModel, GameSettings::XPCurrencyGCSModule> {
protected:
    const char* earnedKey() const override { return "XPCurrencyAmount"; }
    const char* collectedKey() const override { return "XPCurrencyCollectedAmount"; }
    const char* modelName() const override { return "PlayerXPCurrencyCollectModel"; }
};

class PlayerTicketCurrencyCollectModel
    : public PlayerCurrencyCollectModel<TicketCurrencyCollectModel, GameSettings::TicketCurrencyGCSModule> {
protected:
    const char* earnedKey() const override { return "TicketCurrencyAmount"; }
    const char* collectedKey() const override { return "TicketCurrencyCollectedAmount"; }
    const char* modelName() const override { return "PlayerTicketCurrencyCollectModel"; }
};

extern template class PlayerCurrencyCollectModel<EnergyCurrencyCollectModel,
                                                 GameSettings::EnergyCurrencyGCSModule>;
extern template class PlayerCurrencyCollectModel<SoftCurrencyCollectModel,
                                                 GameSettings::SoftCurrencyGCSModule>;
extern template class PlayerCurrencyCollectModel<HardCurrencyCollectModel,
                                                 GameSettings::HardCurrencyGCSModule>;
extern template class PlayerCurrencyCollectModel<XPCurrencyCollectModel, GameSettings::XPCurrencyGCSModule>;
extern template class PlayerCurrencyCollectModel<TicketCurrencyCollectModel,
                                                 GameSettings::TicketCurrencyGCSModule>;

} // namespace OrvelCore::Game::Currencies
