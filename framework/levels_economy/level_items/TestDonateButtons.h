#pragma once

#include "foundation/behaviours/InjCoreBehaviour.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::Currencies {
class XPCurrencyDonateButtonsController;
}

namespace OrvelCore::Game::Levels {

// A test scene's behaviour: an XP donate button of a random capacity from 1 to 9 over each child of
// its object, following it on screen.
class TestDonateButtons : public Core::InjCoreBehaviour {
public:
    static void Describe(Engine::ClassInfo<TestDonateButtons, Core::InjCoreBehaviour>& c);

    Currencies::XPCurrencyDonateButtonsController* xpCurrencyDonateButtonsController = nullptr;

    void Construct() override;
};

} // namespace OrvelCore::Game::Levels
