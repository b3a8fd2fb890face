#pragma once

// The module's classes that its signals and settings name before the parts that define them.
namespace OrvelSDK::Modules::IdleArcade {

namespace Characters {
class InteractorCharacterModel;
}

namespace Visitors {
class VisitorCharacterModel;
class VisitorCharacterView;
} // namespace Visitors

namespace Products {
class ProductView;
class ProductStorage;
} // namespace Products

namespace Paying {
class PaySection;
}

namespace Rooms {
class Room;
}

namespace MiniGames {
class MiniGameView;
}

namespace Hints {
class ForwardPointer;
class DownPointer;
} // namespace Hints

} // namespace OrvelSDK::Modules::IdleArcade
