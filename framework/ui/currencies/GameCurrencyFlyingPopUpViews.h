#pragma once

#include "framework/ui/popups/PopUpView.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::UI {

// A currency icon flying to or from its counter. Each currency's class is the pool key of its icon
// template; fly animations take any of them.
class GameCurrencyFlyingPopUpView : public PopUpView {
public:
    static void Describe(Engine::ClassInfo<GameCurrencyFlyingPopUpView, PopUpView>& c) {
        c.Name("GameCurrencyFlyingPopUpView");
    }

    // Set by the flight's starter: the start point is a point of the canvas (a counter's icon), so the
    // icon is put there as it is rather than projected from the world.
    bool startOnCanvas = false;
};

class EnergyCurrencyFlyingPopUpView : public GameCurrencyFlyingPopUpView {
public:
    static void Describe(Engine::ClassInfo<EnergyCurrencyFlyingPopUpView, GameCurrencyFlyingPopUpView>& c) {
        c.Name("EnergyCurrencyFlyingPopUpView");
    }
};

class SoftCurrencyFlyingPopUpView : public GameCurrencyFlyingPopUpView {
public:
    static void Describe(Engine::ClassInfo<SoftCurrencyFlyingPopUpView, GameCurrencyFlyingPopUpView>& c) {
        c.Name("SoftCurrencyFlyingPopUpView");
    }
};

class HardCurrencyFlyingPopUpView : public GameCurrencyFlyingPopUpView {
public:
    static void Describe(Engine::ClassInfo<HardCurrencyFlyingPopUpView, GameCurrencyFlyingPopUpView>& c) {
        c.Name("HardCurrencyFlyingPopUpView");
    }
};

class XPCurrencyFlyingPopUpView : public GameCurrencyFlyingPopUpView {
public:
    static void Describe(Engine::ClassInfo<XPCurrencyFlyingPopUpView, GameCurrencyFlyingPopUpView>& c) {
        c.Name("XPCurrencyFlyingPopUpView");
    }
};

class TicketCurrencyFlyingPopUpView : public GameCurrencyFlyingPopUpView {
public:
    static void Describe(Engine::ClassInfo<TicketCurrencyFlyingPopUpView, GameCurrencyFlyingPopUpView>& c) {
        c.Name("TicketCurrencyFlyingPopUpView");
    }
};

} // namespace OrvelCore::Game::UI
