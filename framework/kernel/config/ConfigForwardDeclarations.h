#pragma once

#include "foundation/declarations/ForwardDeclarations.h"

// Classes that the framework's settings and data configs refer to but that later layers define. Each
// is declared here in the namespace its own layer defines it in, so that the layer completes this very
// class; the settings refer to them by path (AssetRef, TemplateRef) or keep their authored fields
// (AuthoredRecord) until then.

namespace Engine {
class Sprite; // an image asset
} // namespace Engine

namespace OrvelCore::Game::UI {
class GameCurrencyPopUpFlyAnimation;  // data asset: the flight of currency icons to a counter
class UpgradePropertyView;            // the row view of one upgrade
class DownloadingContentOverlapPanel; // the content download progress panel
class ProgressOverlayScreen;          // overlay screen showing a load's progress
class InterstitialOverlayScreen;      // overlay screen around an ad break
class PopUpView;                      // a pooled pop-up
class BunchPopUpsAnimationArea;       // the area view that plays a bunch of flying pop-ups
class TransitionOverlayManager;       // holder of the scene transition overlay
class TransitionOverlay;              // the scene transition overlay
} // namespace OrvelCore::Game::UI

namespace OrvelCore::Game::Levels {
class StoryLevelsCollection;       // data asset: the ordered level templates
class SimpleStoryLevelsCollection; // data asset: one list of level templates, all looped
} // namespace OrvelCore::Game::Levels

namespace OrvelCore::Game::Balance {
class GameBalancePropertyConfig; // record: a formula from a level number to a value
} // namespace OrvelCore::Game::Balance

namespace OrvelCore::Game::PushNotifications {
class PushNotificationDataConfig; // data config: the content of a local notification
} // namespace OrvelCore::Game::PushNotifications
