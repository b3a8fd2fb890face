/*
 * Spawns a donate button for each child transform and makes it follow that child. All the work
 * happens in Construct, so the controller has to be injected before it runs, and children added
 * later get no button.
 */
#include "framework/levels_economy/level_items/TestDonateButtons.h"

#include "foundation/ui/UpdateMethod.h"
#include "framework/levels_economy/currencies/GameCurrencyDonateButtonsController.h"
#include "framework/ui/currencies/GameCurrencyDonateButtonPopUpView.h"
#include "framework/ui/views/WorldSpaceToCanvasSpaceConverter.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/random/Random.h"

namespace OrvelCore::Game::Levels {

void TestDonateButtons::Describe(Engine::ClassInfo<TestDonateButtons, Core::InjCoreBehaviour>& c) {
    c.Name("TestDonateButtons")
        .Inject("xpCurrencyDonateButtonsController", &TestDonateButtons::xpCurrencyDonateButtonsController);
}

void TestDonateButtons::Construct() {
    Engine::Transform& own = *transform();
    for (std::size_t i = 0; i < own.childCount(); ++i) {
        Engine::Transform* child = own.GetChild(i);
        // The upper bound is exclusive, so the capacity is at most 9.
        UI::GameCurrencyDonateButtonPopUpView* button = xpCurrencyDonateButtonsController->Spawn(
            Engine::Random::Range(1, 10), Enums::PopUpContainerType::UnderMenu, "Default");
        // A failed spawn leaves only this child without a button; the loop goes on.
        if (button == nullptr) {
            continue;
        }
        // A button without a converter still exists but is not tied to the child.
        if (UI::WorldSpaceToCanvasSpaceConverter* converter = button->worldSpace()) {
            converter->SetFollowWorldObject(child);
            converter->updateMethod = Tools::UpdateMethod::Frame;
        }
    }
}

} // namespace OrvelCore::Game::Levels
