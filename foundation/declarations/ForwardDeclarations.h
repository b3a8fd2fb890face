#pragma once

// Types that the framework's signals carry but that later layers define. Each is declared here in the
// namespace its own layer defines it in, so that the layer completes this very type.

namespace Di {
class SceneContext; // the dependency-injection scene context
} // namespace Di

namespace CameraRig {
class VirtualCamera; // a camera of the virtual-camera rig
} // namespace CameraRig

namespace OrvelCore::Game::States {
class State; // a state of a scene's state machine
} // namespace OrvelCore::Game::States

namespace OrvelCore::Game::Levels {
class Level;     // the level's root behaviour
class LevelItem; // a behaviour placed on a level's objects
class IFinisher; // marker of objects that may reach a finish
} // namespace OrvelCore::Game::Levels

namespace OrvelCore::Game::UI {
class IUIWindow; // the window interface
} // namespace OrvelCore::Game::UI

namespace OrvelCore::Game::Currencies {
class GameCurrency3DView;   // a 3D currency piece in the world
class GameCurrencyConsumer; // what picks 3D currency pieces up
} // namespace OrvelCore::Game::Currencies
