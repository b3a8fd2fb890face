/*
 * Declares one counter class per currency on top of a shared template base, which is given the
 * presenter type of that currency. A subclass adds just what differs: the name it registers, the
 * settings module it reads and the signal it sends when the player lacks the currency. The two
 * overrides are protected, so they serve the base class rather than outside callers. Energy alone
 * carries an extra authored field, a label for its timer.
 */
#pragma once

#include "framework/levels_economy/currencies/CurrencyPresenters.h"
#include "framework/ui/currencies/GameCurrencyDisplay.h"
#include "framework/ui/layouts/DataPanels.h"

namespace OrvelCore::Game::UI {

// The counters of the five currencies: each reads its currency's module of the central settings and
// signals its own not-enough on the scene hub.
class EnergyCurrencyDisplay : public GameCurrencyDisplayOf<Currencies::EnergyCurrencyPresenter> {
public:
    // GameCurrencyDisplayOf without arguments is the name inherited from the base, so it means the
    // base already bound to this class's presenter. The field is registered by its string name, so
    // renaming the member alone does not change the authored key.
    static void Describe(Engine::ClassInfo<EnergyCurrencyDisplay, GameCurrencyDisplayOf>& c) {
        c.Name("EnergyCurrencyDisplay").Field("_timerPanel", &EnergyCurrencyDisplay::_timerPanel);
    }
    // The refill timer's label, driven by the energy refill.
    Engine::Ref<LabelDataPanel> _timerPanel;
    // Null when no panel is assigned to the field, so callers test it before use.
    LabelDataPanel* timerPanel() const { return _timerPanel.get(); }

protected:
    // Null means this currency has no module to show; callers must allow for it.
    const GameSettings::GameCurrencyGCSModule* settings() const override;
    void DispatchNotEnough() override;
};

class SoftCurrencyDisplay : public GameCurrencyDisplayOf<Currencies::SoftCurrencyPresenter> {
public:
    static void Describe(Engine::ClassInfo<SoftCurrencyDisplay, GameCurrencyDisplayOf>& c) {
        c.Name("SoftCurrencyDisplay");
    }

protected:
    const GameSettings::GameCurrencyGCSModule* settings() const override;
    void DispatchNotEnough() override;
};

class HardCurrencyDisplay : public GameCurrencyDisplayOf<Currencies::HardCurrencyPresenter> {
public:
    static void Describe(Engine::ClassInfo<HardCurrencyDisplay, GameCurrencyDisplayOf>& c) {
        c.Name("HardCurrencyDisplay");
    }

protected:
    const GameSettings::GameCurrencyGCSModule* settings() const override;
    void DispatchNotEnough() override;
};

class XPCurrencyDisplay : public GameCurrencyDisplayOf<Currencies::XPCurrencyPresenter> {
public:
    static void Describe(Engine::ClassInfo<XPCurrencyDisplay, GameCurrencyDisplayOf>& c) {
        c.Name("XPCurrencyDisplay");
    }

protected:
    const GameSettings::GameCurrencyGCSModule* settings() const override;
    void DispatchNotEnough() override;
};

class TicketCurrencyDisplay : public GameCurrencyDisplayOf<Currencies::TicketCurrencyPresenter> {
public:
    static void Describe(Engine::ClassInfo<TicketCurrencyDisplay, GameCurrencyDisplayOf>& c) {
        c.Name("TicketCurrencyDisplay");
    }

protected:
    const GameSettings::GameCurrencyGCSModule* settings() const override;
    void DispatchNotEnough() override;
};

} // namespace OrvelCore::Game::UI
