/*
 * Builds a headless scene in which windows and pop-ups can be opened, and tears it down again. The
 * constructor works in dependency order: screen size and asset root, then the camera and the
 * canvas tree, then the container bindings that refer to that tree, and last the templates and the
 * pop-up pool. It steps the world twice on the way, so a benchmark starts after the dialog load
 * and the pool's construction. Screen and asset settings are made through static calls and outlive
 * the object, so the destructor undoes them.
 */
#include "BenchScene.h"

#include "framework/kernel/config/TemplateRef.h"
#include "framework/kernel/controllers/OverlayScreenController.h"
#include "framework/kernel/controllers/PauseController.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "framework/ui/factory/TemplateFactoryEx.h"
#include "framework/ui/popups/PopUpView.h"
#include "framework/ui/windows/UIWindow.h"
#include "platform/assets/AssetLoader.h"
#include "platform/di/Factory.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/tween/Runner.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/serialization/UiTypes.h"

#include <stdexcept>

namespace WindowsBench {

namespace Views = OrvelCore::Game::UI;

BenchScene::BenchScene() {
    ::UI::RegisterUiTypes();
    Views::RegisterUiFrameworkTypes();
    Engine::Screen::SetSize(1080, 1920);
    // The keys loaded below are looked up from this root, so it is set before the first load.
    Engine::Assets::SetRoot(OV_BENCH_DATA_DIR);
    // The tween room the game's project installer asks for.
    Tween::Runner::shared().SetCapacity(500, 250);

    // The camera looks down on the sea from behind the raft.
    Engine::SceneObject* eye = Engine::SceneObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    // From 12 up and pitched 40 degrees down, the view's centre meets height 0 about 12 / tan 40 =
    // 14.3 ahead, at z = 0.3, close to the origin.
    eye->transform()->SetPosition(Engine::Vector3(0.0f, 12.0f, -14.0f));
    eye->transform()->SetRotation(Engine::Quaternion::Euler(40.0f, 0.0f, 0.0f));
    camera = eye->AddComponent<Engine::Camera>();

    Engine::SceneObject* canvasObject = Engine::SceneObject::Create("SceneUI");
    canvasObject->AddComponent<::UI::RectTransform>();
    canvas = canvasObject->AddComponent<::UI::Canvas>();
    auto* scaler = canvasObject->AddComponent<::UI::CanvasScaler>();
    scaler->uiScaleMode = ::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    // This equals the screen size set above, so the canvas scale is 1 and one canvas unit is one
    // pixel.
    scaler->referenceResolution = {1080, 1920};

    // The five layers become siblings in the order they are created, so a layer inserted here
    // shifts the place of those after it.
    auto* underMenu =
        MakeUiObject("PopUpsUnderMenu", canvasObject)->AddComponent<Views::PopUpContainerUnderMenu>();
    auto* overMenu =
        MakeUiObject("PopUpsOverMenu", canvasObject)->AddComponent<Views::PopUpContainerOverMenu>();
    windowContainer = MakeUiObject("Windows", canvasObject)->AddComponent<Views::WindowContainer>();
    windowBlocker =
        MakeUiObject("WindowBlockOverlay", canvasObject)->AddComponent<Views::WindowBlockOverlay>();
    auto* overWindow =
        MakeUiObject("PopUpsOverWindow", canvasObject)->AddComponent<Views::PopUpContainerOverWindow>();

    // The hub is declared before the container, so it is destroyed after the container that refers
    // to it.
    container.Bind<OrvelSignals::SignalHub>().FromInstance(&hub);
    container.Bind<Views::WindowContainer>().FromInstance(windowContainer);
    container.Bind<Views::WindowBlockOverlay>().FromInstance(windowBlocker);
    container.Bind<OrvelCore::Game::Controllers::PauseController>().AsSingle();
    container.Bind<OrvelCore::Game::Controllers::OverlayScreenController>().AsSingle();
    Di::BindFactory<Views::UIWindowFactory, Views::TemplateFactoryEx<Views::UIWindow>>(container);
    factory = &container.Resolve<Views::UIWindowFactory>();
    // Maps the window id to its asset key: a request for "UpgradeDialog" leads to the template
    // "Dialog".
    windowSettings.templateRefs = {{kDialogId, OrvelCore::Game::Configs::AssetReference(kDialogKey)}};
    // The factory keeps this address; the scene cannot be copied, so the settings stay where they
    // are.
    factory->settings = &windowSettings;

    // The dialog's template stays loaded: the benchmark holds a load of its own, as an earlier
    // request would.
    Assets::AssetLoader& loader = Assets::AssetLoader::current();
    _dialogLoad = loader.LoadAsync<Engine::Template>(kDialogKey);
    // The load gets this single frame to finish; if it has not, the constructor throws instead of
    // going on without a template.
    world.Step(kFrame);
    if (!loader.IsLoaded(kDialogKey)) {
        throw std::runtime_error("The dialog template did not load: " + _dialogLoad.error());
    }
    dialogTemplate = _dialogLoad.Result();
    // As the factory does before it copies a window template.
    dialogTemplate->SetRootActive(false);

    OrvelCore::Game::GameSettings::PopUpsGCSModule::PopUpData coins;
    coins.popUpTemplate = OrvelCore::Game::Configs::TemplateRef<Views::PopUpView>(
        Engine::Assets::Load<Engine::Template>(kPopUpKey).get());
    popUpSettings.popUps = {coins};
    popUps.containerUnderMenu = underMenu;
    popUps.containerOverMenu = overMenu;
    popUps.containerOverWindow = overWindow;
    popUps.container = &container;
    popUps.settings = &popUpSettings;
    // The pool is a plain member that the container does not build, so Construct is called by
    // hand, once the fields above are set.
    popUps.Construct();
    world.Step(kFrame);
}

BenchScene::~BenchScene() {
    // The world goes first, while the hub, container and settings still exist and before the
    // assets are unloaded.
    world.Shutdown();
    Engine::Assets::UnloadAll();
    Engine::Assets::SetRoot({});
    Engine::Screen::Reset();
}

Engine::SceneObject* BenchScene::MakeUiObject(const char* name, Engine::SceneObject* parent) {
    Engine::SceneObject* object = Engine::SceneObject::Create(name, parent->transform());
    ::UI::RectTransform* rect = object->AddComponent<::UI::RectTransform>();
    // Anchors at opposite corners with no extra size make the rect fill its parent. The parent
    // must not be null.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return object;
}

} // namespace WindowsBench
