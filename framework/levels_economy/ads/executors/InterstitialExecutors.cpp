/*
 * Gives each interstitial trigger its moment: a countdown in the level, a countdown without input
 * before play, the level's end, or a direct call. The settings module decides which signals are
 * listened to and which placement name is used; without it the automatic triggers stay idle.
 * Subscriptions go through Listen, so the next start replaces them. The level-end and manual
 * triggers store a placement first and then call the base RunAd, which reads it back through
 * placementName.
 */
#include "framework/levels_economy/ads/executors/InterstitialExecutors.h"

#include "foundation/declarations/OVSgnl.h"
#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/levels_economy/levels/Level.h"
#include "platform/input/Input.h"

namespace OrvelCore::Game::Ads {

namespace LevelSignals = Misc::OVSgnl::LevelSignals;
namespace WindowSignals = Misc::OVSgnl::IUIWindowSignals;
using LevelHandler = OrvelSignals::Handler<Levels::Level*>;
using WindowHandler = OrvelSignals::Handler<UI::IUIWindow*>;

// ---- mid-level ----

std::string MidLevelInterstitialTimeExecutor::placementName() {
    const auto* module = settings();
    return module != nullptr ? module->placementNames.midLevel : std::string();
}

void MidLevelInterstitialTimeExecutor::StartInternal(OrvelSignals::SignalHub* hub) {
    // Comes before the settings check, so the old countdown stops even when the module is absent.
    InterstitialTimeExecutor::StartInternal(hub);
    const auto* module = settings();
    if (module == nullptr) {
        return;
    }
    if (module->midLevel.startPhase.value() == GameSettings::MidLevelStartPhase::AtLevelStart) {
        // In this mode nothing listens for Finish or Fail, so the countdown goes on past the
        // level's end until the next start or disposal.
        Run(static_cast<float>(module->midLevel.timeout.value()));
    } else if (hub != nullptr) {
        Listen<LevelSignals::Play>(*hub, LevelHandler{this, &MidLevelInterstitialTimeExecutor::OnPlay}, true);
    }
}

// The settings are read anew, since Play may come long after the start.
void MidLevelInterstitialTimeExecutor::OnPlay(Levels::Level* level) {
    const auto* module = settings();
    if (module == nullptr || level == nullptr || level->hub == nullptr) {
        return;
    }
    Run(static_cast<float>(module->midLevel.timeout.value()));
    // Subscribed only once counting has begun; whichever end comes first stops it, and a second
    // Stop does nothing.
    Listen<LevelSignals::Finish>(*level->hub, LevelHandler{this, &MidLevelInterstitialTimeExecutor::OnEnd},
                                 true);
    Listen<LevelSignals::Fail>(*level->hub, LevelHandler{this, &MidLevelInterstitialTimeExecutor::OnEnd},
                               true);
}

void MidLevelInterstitialTimeExecutor::OnEnd(Levels::Level*) {
    Stop();
}

// ---- no touch ----

std::string NoTouchInterstitialExecutor::placementName() {
    const auto* module = settings();
    return module != nullptr ? module->placementNames.noTouch : std::string();
}

void NoTouchInterstitialExecutor::StartInternal(OrvelSignals::SignalHub* hub) {
    InterstitialTimeExecutor::StartInternal(hub);
    // A window up when the previous scene ended never reports its hide here.
    _isAnyWindowOnScreen = false;
    const auto* module = settings();
    // A timeout of 0 or less turns this trigger off; the base start has already stopped any old
    // countdown.
    if (module == nullptr || module->noTouchTimeout.value() <= 0) {
        return;
    }
    Run(static_cast<float>(module->noTouchTimeout.value()));
    if (hub != nullptr) {
        // Show and hide are heard repeatedly, as windows may come and go many times before play,
        // while Play ends the countdown once.
        Listen<WindowSignals::ShowStart>(
            *hub, WindowHandler{this, &NoTouchInterstitialExecutor::OnWindowShowStart}, false);
        Listen<WindowSignals::HideComplete>(
            *hub, WindowHandler{this, &NoTouchInterstitialExecutor::OnWindowHideComplete}, false);
        Listen<LevelSignals::Play>(*hub, LevelHandler{this, &NoTouchInterstitialExecutor::OnPlay}, true);
    }
}

// Refills the countdown on a press: with a timeout of 10 and 3 seconds left it goes back to 10
// before this frame's time is taken off.
void NoTouchInterstitialExecutor::UpdateInternal() {
    if (Input::anyKeyDown()) {
        Reset();
    }
}

// ---- level end ----

void LevelEndInterstitialExecutor::StartInternal(OrvelSignals::SignalHub* hub) {
    const auto* module = settings();
    if (module == nullptr || hub == nullptr) {
        return;
    }
    // One handler serves both signals of the chosen mode; the win or fail placement is picked
    // later from the level itself.
    const LevelHandler handler{this, &LevelEndInterstitialExecutor::OnLevelEnd};
    switch (module->levelEndAppearance.value()) {
    case GameSettings::InterstitialLevelEndAppearance::AtLevelSwitch:
        Listen<LevelSignals::Next>(*hub, handler, true);
        Listen<LevelSignals::Restart>(*hub, handler, true);
        break;
    case GameSettings::InterstitialLevelEndAppearance::BeforeEndScreen:
        Listen<LevelSignals::Win>(*hub, handler, true);
        Listen<LevelSignals::Fail>(*hub, handler, true);
        break;
    case GameSettings::InterstitialLevelEndAppearance::Off:
        break;
    }
}

Models::InterstitialResultModel* LevelEndInterstitialExecutor::RunAd(Levels::Level* level) {
    // Restart can also come in the middle of a level; an uncompleted level gets no ad.
    if (level == nullptr || !level->completed()) {
        return nullptr;
    }
    const auto* module = settings();
    if (module != nullptr) {
        // Must be set before the base RunAd, which takes no argument and asks placementName for
        // the value.
        _placementName = level->won() ? module->placementNames.levelWin : module->placementNames.levelFail;
    }
    return RunAd();
}

// ---- manual ----

Models::InterstitialResultModel* ManualInterstitialExecutor::RunAd(const std::string& placement) {
    // Kept in the field because the base RunAd reads the placement through placementName.
    _placementName = placement;
    return RunAd();
}

} // namespace OrvelCore::Game::Ads
