#pragma once

#include "foundation/signals/ASignal.h"
#include "idle_arcade/declarations/IAForwardDeclarations.h"

// The game's objects its hub signals carry; they come with the game's resources and stations.
namespace GameCore {
class WoodProduct;
class SellProduct;
class TreeItem;
class ScythableProduct;
class SharkItem;
class WaterFilterObject;
} // namespace GameCore

// The game's hub signals, in groups, each obtained from the scene hub. A signal class is its
// identity: it has no members.
namespace GameCore::GCSgnl {

using Character = OrvelSDK::Modules::IdleArcade::Characters::InteractorCharacterModel;

namespace WoodSignals {
struct Interact : OrvelSignals::ASignal<Character*, WoodProduct*> {};
} // namespace WoodSignals

namespace SellSignals {
struct Interact : OrvelSignals::ASignal<Character*, SellProduct*> {};
} // namespace SellSignals

namespace TreeSignals {
struct Enter : OrvelSignals::ASignal<Character*, TreeItem*> {};
struct Exit : OrvelSignals::ASignal<Character*, TreeItem*> {};
} // namespace TreeSignals

namespace ScytheSignals {
struct Enter : OrvelSignals::ASignal<Character*, ScythableProduct*> {};
struct Exit : OrvelSignals::ASignal<Character*, ScythableProduct*> {};
} // namespace ScytheSignals

namespace SharkSignals {
struct Enter : OrvelSignals::ASignal<Character*, SharkItem*> {};
struct Exit : OrvelSignals::ASignal<Character*, SharkItem*> {};
} // namespace SharkSignals

namespace WateringSignals {
struct Interact : OrvelSignals::ASignal<Character*, WaterFilterObject*> {};
// A crop or a tree has turned unwatered.
struct NeedsWater : OrvelSignals::ASignal<> {};
// A watering has ended.
struct Watered : OrvelSignals::ASignal<> {};
} // namespace WateringSignals

namespace BlockSignals {
struct BlockAndStopInteractions : OrvelSignals::ASignal<Character*> {};
struct UnblockInteractions : OrvelSignals::ASignal<Character*> {};
} // namespace BlockSignals

namespace BuySignals {
struct Interact : OrvelSignals::ASignal<Character*> {};
} // namespace BuySignals

} // namespace GameCore::GCSgnl
