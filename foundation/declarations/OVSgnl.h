#pragma once

#include "foundation/declarations/ForwardDeclarations.h"
#include "foundation/declarations/TheSignalLevel.h"
#include "foundation/signals/ASignal.h"

#include <string>

// The framework's hub signals, each dispatched on its sender's own hub (the scene hub for scene
// objects and controllers). A signal class is its identity: it has no members.
namespace OrvelCore::Game::Misc::OVSgnl {

namespace StateMachineSignals {
struct Switch : OrvelSignals::ASignal<States::State*> {}; // the new state
} // namespace StateMachineSignals

namespace LevelSignals {
struct Ready : TheSignalLevel {};
struct Play : TheSignalLevel {};
struct Win : TheSignalLevel {};
struct Finish : TheSignalLevel {};
struct Fail : TheSignalLevel {};
struct Next : TheSignalLevel {};
struct Restart : TheSignalLevel {};
struct Skip : TheSignalLevel {};
struct SetStage : TheSignalLevel {};
} // namespace LevelSignals

namespace ITransitionOverlaySignals {
struct ShowStart : OrvelSignals::ASignal<> {};
struct ShowComplete : OrvelSignals::ASignal<> {};
struct HideStart : OrvelSignals::ASignal<> {};
struct HideComplete : OrvelSignals::ASignal<> {};
} // namespace ITransitionOverlaySignals

namespace IUIWindowSignals {
struct Created : OrvelSignals::ASignal<UI::IUIWindow*> {};
struct ShowStart : OrvelSignals::ASignal<UI::IUIWindow*> {};
struct ShowComplete : OrvelSignals::ASignal<UI::IUIWindow*> {};
struct HideStart : OrvelSignals::ASignal<UI::IUIWindow*> {};
struct HideComplete : OrvelSignals::ASignal<UI::IUIWindow*> {};
} // namespace IUIWindowSignals

namespace UserSettingsSignals {
struct SwitchMusic : OrvelSignals::ASignal<bool> {}; // on
struct SwitchSounds : OrvelSignals::ASignal<bool> {};
struct SwitchHaptic : OrvelSignals::ASignal<bool> {};
struct SwitchJoystickVisibility : OrvelSignals::ASignal<bool> {};
} // namespace UserSettingsSignals

namespace LevelItemSignals {
struct Destroy : OrvelSignals::ASignal<Levels::LevelItem*> {};
} // namespace LevelItemSignals

namespace FinishTriggerSignals {
struct Reached : OrvelSignals::ASignal<Levels::IFinisher*> {};
} // namespace FinishTriggerSignals

namespace GameCurrencySignals {
// The picked piece and the consumer that picked it.
struct Pick : OrvelSignals::ASignal<Currencies::GameCurrency3DView*, Currencies::GameCurrencyConsumer*> {};
struct NoEnoughEnergy : OrvelSignals::ASignal<> {};
struct NoEnoughSoft : OrvelSignals::ASignal<> {};
struct NoEnoughHard : OrvelSignals::ASignal<> {};
struct NoEnoughXp : OrvelSignals::ASignal<> {};
struct NoEnoughTickets : OrvelSignals::ASignal<> {};
} // namespace GameCurrencySignals

namespace ReviveSignals {
struct Apply : OrvelSignals::ASignal<> {};
struct Cancel : OrvelSignals::ASignal<> {};
} // namespace ReviveSignals

namespace VirtualCameraSignals {
// The previously active camera and the new one.
struct Switch : OrvelSignals::ASignal<CameraRig::VirtualCamera*, CameraRig::VirtualCamera*> {};
} // namespace VirtualCameraSignals

namespace BoosterSignals {
struct Earn : OrvelSignals::ASignal<std::string> {}; // booster id
struct Run : OrvelSignals::ASignal<std::string> {};  // booster id
} // namespace BoosterSignals

namespace UpgradesSignals {
struct UpgradeIsAvailable : OrvelSignals::ASignal<> {};
struct UpgradeIsNotAvailable : OrvelSignals::ASignal<> {};
} // namespace UpgradesSignals

} // namespace OrvelCore::Game::Misc::OVSgnl
