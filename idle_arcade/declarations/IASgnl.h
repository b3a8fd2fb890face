#pragma once

#include "foundation/signals/ASignal.h"
#include "idle_arcade/declarations/IAForwardDeclarations.h"
#include "platform/engine/math/Vector.h"

// The idle-arcade module's hub signals, in groups, each obtained from the hub injected into its
// sender or listener (the scene hub, or a room's own hub). A signal class is its identity: it has no
// members.
namespace OrvelSDK::Modules::IdleArcade::IASgnl {

namespace Misc {
struct DropAll : OrvelSignals::ASignal<> {};
struct Max : OrvelSignals::ASignal<Engine::Vector3> {};    // where the carrier became full
struct Enough : OrvelSignals::ASignal<Engine::Vector3> {}; // where the enough amount was reached
} // namespace Misc

namespace PaySectionSignals {
struct NoMoney : OrvelSignals::ASignal<Paying::PaySection*> {};
} // namespace PaySectionSignals

namespace RoomSignals {
struct Activate : OrvelSignals::ASignal<Rooms::Room*> {};
} // namespace RoomSignals

namespace MainCharacterSignals {
struct ChangeRoom : OrvelSignals::ASignal<Rooms::Room*> {};
} // namespace MainCharacterSignals

namespace GraduallyPayingSignals {
struct Run : OrvelSignals::ASignal<> {};
struct Stop : OrvelSignals::ASignal<> {};
} // namespace GraduallyPayingSignals

namespace ProductStorageSignals {
struct Interact : OrvelSignals::ASignal<Characters::InteractorCharacterModel*, Products::ProductStorage*> {};
struct StopInteraction
    : OrvelSignals::ASignal<Characters::InteractorCharacterModel*, Products::ProductStorage*> {};
} // namespace ProductStorageSignals

namespace MiniGameSignals {
struct Interact : OrvelSignals::ASignal<MiniGames::MiniGameView*> {};
struct Play : OrvelSignals::ASignal<MiniGames::MiniGameView*> {};
struct Stop : OrvelSignals::ASignal<MiniGames::MiniGameView*> {};
} // namespace MiniGameSignals

namespace VisitorSignals {
struct Spawn : OrvelSignals::ASignal<Visitors::VisitorCharacterModel*> {};
struct Enter : OrvelSignals::ASignal<Visitors::VisitorCharacterModel*> {};
struct ReachedWaitSpot : OrvelSignals::ASignal<Visitors::VisitorCharacterModel*> {};
// The character that picks the visitor up, and the visitor.
struct Stack
    : OrvelSignals::ASignal<Characters::InteractorCharacterModel*, Visitors::VisitorCharacterModel*> {};
struct Drop : OrvelSignals::ASignal<Visitors::VisitorCharacterModel*> {};
struct Operate : OrvelSignals::ASignal<Visitors::VisitorCharacterModel*> {};
struct StartProcessing : OrvelSignals::ASignal<Visitors::VisitorCharacterModel*> {};
struct StopProcessing : OrvelSignals::ASignal<Visitors::VisitorCharacterModel*> {};
struct AcceptProduct : OrvelSignals::ASignal<Visitors::VisitorCharacterModel*, Products::ProductView*> {};
} // namespace VisitorSignals

namespace VisitorStackingSignals {
struct Start : OrvelSignals::ASignal<Visitors::VisitorCharacterModel*> {};
struct Complete : OrvelSignals::ASignal<Visitors::VisitorCharacterModel*> {};
} // namespace VisitorStackingSignals

namespace VisitorEscapeSignals {
struct TimesUp : OrvelSignals::ASignal<Visitors::VisitorCharacterModel*> {};
} // namespace VisitorEscapeSignals

} // namespace OrvelSDK::Modules::IdleArcade::IASgnl
