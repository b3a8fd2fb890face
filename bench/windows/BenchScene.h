#pragma once

#include "foundation/signals/SignalHub.h"
#include "framework/kernel/controllers/PopUpsController.h"
#include "framework/kernel/settings/modules/PopUpsGCSModule.h"
#include "framework/kernel/settings/modules/UIWindowsGCSModule.h"
#include "framework/ui/containers/BlockOverlay.h"
#include "framework/ui/containers/Containers.h"
#include "framework/ui/factory/UIWindowFactory.h"
#include "platform/assets/LoadHandle.h"
#include "platform/di/Container.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/World.h"
#include "platform/ui/canvas/Canvas.h"

namespace WindowsBench {

// The UI side of a game scene, headless: a 1080 x 1920 overlay canvas with the window container, the
// window blocker and the three pop-up layers; a main camera over the sea; a scene hub and a container
// binding them, the pause and overlay-screen controllers and the window factory as the scene's
// installer binds them; a pop-up pool over the coins pop-up. The templates come from the benchmark's
// data folder: "Dialog" (a dialog window) and "PopUps/CoinsPopUp" (a world-anchored text pop-up).
class BenchScene {
public:
    static constexpr const char* kDialogKey = "Dialog";
    static constexpr const char* kDialogId = "UpgradeDialog";
    static constexpr const char* kPopUpKey = "PopUps/CoinsPopUp";
    static constexpr float kFrame = 1.0f / 60.0f;

    BenchScene();
    ~BenchScene();
    BenchScene(const BenchScene&) = delete;
    BenchScene& operator=(const BenchScene&) = delete;

    Engine::World world;
    OrvelSignals::SignalHub hub{"Scene"};
    Di::Container container{"Scene"};
    ::UI::Canvas* canvas = nullptr;
    Engine::Camera* camera = nullptr;
    OrvelCore::Game::UI::WindowContainer* windowContainer = nullptr;
    OrvelCore::Game::UI::WindowBlockOverlay* windowBlocker = nullptr;
    OrvelCore::Game::UI::UIWindowFactory* factory = nullptr;
    OrvelCore::Game::GameSettings::UIWindowsGCSModule windowSettings;
    OrvelCore::Game::GameSettings::PopUpsGCSModule popUpSettings;
    OrvelCore::Game::Controllers::PopUpsController popUps;
    // The dialog's template, loaded once.
    Engine::AssetRef<Engine::Template> dialogTemplate;

private:
    Engine::SceneObject* MakeUiObject(const char* name, Engine::SceneObject* parent);

    Assets::LoadHandle<Engine::Template> _dialogLoad;
};

} // namespace WindowsBench
