/*
 * Spawns the module's short text pop-ups and sends them flying up from a world point, except the
 * wait-to-pay text, which is only spawned. Requests arrive by direct call or, for "Max", also
 * through the hub's signal, connected in Construct and dropped in Dispose. "Max" and "Enough" must
 * first win a turn from a shared time stamp, while the others go straight to the spawn. FlyUp does
 * the common work and gives null when no view was available, so code that goes on to use the view
 * checks for it.
 */
#include "idle_arcade/popups/PopUpSpawnerController.h"

#include "foundation/signals/SignalHub.h"
#include "framework/kernel/controllers/PopUpsController.h"
#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/kernel/settings/modules/CurrencyGCSModules.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/ui/popups/PopUpViews.h"
#include "idle_arcade/declarations/IASgnl.h"
#include "idle_arcade/popups/PopUpSpawning.h"
#include "idle_arcade/settings/IdleArcadeSettings.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include <string>

namespace OrvelSDK::Modules::IdleArcade::PopUps {

namespace {

constexpr const char* kAsker = "PopUpSpawnerController";

} // namespace

void PopUpSpawnerController::Describe(
    Engine::ClassInfo<PopUpSpawnerController, OrvelCore::Game::Controllers::ControllerInternal>& c) {
    c.Name("PopUpSpawnerController")
        .InjectOptional("popUpsController", &PopUpSpawnerController::popUpsController);
}

void PopUpSpawnerController::Construct() {
    ControllerInternal::Construct();
    // The handle is kept because Dispose needs it to take off this same subscription.
    _maxCallback = hub->Get<IASgnl::Misc::Max>().On({this, &PopUpSpawnerController::SpawnMax});
}

void PopUpSpawnerController::Dispose() {
    // Without a subscription, or on a second Dispose, this is skipped. It comes before the base's
    // Dispose because it still uses the hub.
    if (_maxCallback != nullptr) {
        hub->Get<IASgnl::Misc::Max>().Off(_maxCallback);
        _maxCallback = nullptr;
    }
    ControllerInternal::Dispose();
}

float PopUpSpawnerController::Now() const {
    const Engine::Clock& clock = level->sceneObject()->world().clock();
    // Inside a fixed step the step's own clock is read, so calls from physics code are timed by
    // their step.
    return static_cast<float>(clock.inFixedStep ? clock.fixedTime : clock.time);
}

bool PopUpSpawnerController::TakeRateLimitedTurn() {
    const ModuleSettings::IdleArcadeSettings* settings = ModuleSettings::IdleArcadeSettings::def();
    const float interval = settings != nullptr ? settings->popUpMinRepeatInterval : 1.0f;
    const float now = Now();
    // With an interval of 1 and the last turn at 10.0, a call at 10.6 is refused and one at 11.0
    // passes. A refusal leaves the stamp alone, so constant calls still get through once the
    // interval is over.
    if (now - _lastTimeMaxRan < interval) {
        return false;
    }
    _lastTimeMaxRan = now;
    return true;
}

OrvelCore::Game::UI::TextPopUpView* PopUpSpawnerController::FlyUp(const char* id,
                                                                  const Engine::Vector3& position,
                                                                  float worldOffsetUp,
                                                                  Engine::Transform* container) {
    auto* popUp = SpawnOrLog<OrvelCore::Game::UI::TextPopUpView>(popUpsController, kAsker, id, container);
    if (popUp != nullptr) {
        popUp->FlyUpAnimation(kEndValueRelative, position, Engine::Vector3(0.0f, worldOffsetUp, 0.0f), {},
                              0.0f);
    }
    return popUp;
}

void PopUpSpawnerController::SpawnMax(const Engine::Vector3& position) {
    if (TakeRateLimitedTurn()) {
        FlyUp("Max", position, 1.0f);
    }
}

void PopUpSpawnerController::SpawnEnough(const Engine::Vector3& position) {
    if (TakeRateLimitedTurn()) {
        FlyUp("Enough", position, 1.0f);
    }
}

void PopUpSpawnerController::SpawnNoMoney(const Engine::Vector3& position) {
    FlyUp("NoMoney", position, 2.0f);
}

void PopUpSpawnerController::SpawnEarnAmount(const Engine::Vector3& position, int earnAmount,
                                             Engine::Transform* container) {
    OrvelCore::Game::UI::TextPopUpView* popUp = FlyUp("EarnAmount", position, 2.0f, container);
    if (popUp == nullptr) {
        return;
    }
    const OrvelCore::Game::GameSettings::GameCoreNewSettings* central =
        OrvelCore::Game::GameSettings::GameCoreNewSettings::def();
    const OrvelCore::Game::GameSettings::SoftCurrencyGCSModule* soft =
        central != nullptr ? central->softCurrency() : nullptr;
    // Without currency settings the icon part is empty, and an amount of 25 reads "+25".
    popUp->SetText((soft != nullptr ? soft->iconTextCode : std::string()) + "+" + std::to_string(earnAmount));
}

OrvelCore::Game::UI::TextPopUpView* PopUpSpawnerController::SpawnWaitToPay() {
    return SpawnOrLog<OrvelCore::Game::UI::TextPopUpView>(popUpsController, kAsker, "WaitToPay");
}

} // namespace OrvelSDK::Modules::IdleArcade::PopUps
