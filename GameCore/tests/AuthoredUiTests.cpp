/*
 * Loads the shipped UI templates and settings into a small scene and checks that they build,
 * spawn, animate and go away as game code expects. The fixture registers the component types,
 * points the asset roots at the game's data, builds the canvas layers and resolves the window
 * factory and overlay controller from a container. One test walks the template files on disk, two
 * drive the pop-up pool, and two drive loading and ad-break screens. Time moves only when a test
 * runs frames on the fixture's world, so waits are exact. Asset roots, screen size and tweens are
 * process-wide, hence the full reset on teardown.
 */
#include "GameCore/startup/GameStartUp.h"
#include "foundation/signals/SignalHub.h"
#include "framework/kernel/controllers/OverlayScreenController.h"
#include "framework/kernel/controllers/PauseController.h"
#include "framework/kernel/controllers/PopUpsController.h"
#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/kernel/settings/Settings.h"
#include "framework/kernel/settings/modules/AdFormatGCSModules.h"
#include "framework/kernel/settings/modules/PopUpsGCSModule.h"
#include "framework/kernel/settings/modules/UIWindowsGCSModule.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "framework/ui/containers/BlockOverlay.h"
#include "framework/ui/containers/Containers.h"
#include "framework/ui/currencies/GameCurrencyFlyingPopUpViews.h"
#include "framework/ui/factory/TemplateFactoryEx.h"
#include "framework/ui/factory/UIWindowFactory.h"
#include "framework/ui/overlays/ProgressOverlayScreen.h"
#include "framework/ui/popups/PopUpViews.h"
#include "framework/ui/views/WorldSpaceToCanvasSpaceConverter.h"
#include "platform/assets/AssetLoader.h"
#include "platform/di/Container.h"
#include "platform/di/Factory.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/FieldContext.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Runner.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/serialization/UiTypes.h"
#include "platform/ui/text/Text.h"

#include "framework/levels_economy/levels/LevelTypes.h"
#include "idle_arcade/IdleArcadeTypes.h"
#include "idle_arcade/mini_games/OrderPopUp.h"
#include "idle_arcade/popups/InteractPopUp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace OrvelCore::Game;
namespace Views = OrvelCore::Game::UI;
using OrvelSDK::Modules::IdleArcade::MiniGames::OrderPopUp;
using OrvelSDK::Modules::IdleArcade::PopUps::InteractPopUp;

// The game's authored UI over a scene laid out as the game's: an overlay canvas scaled from
// 1080 x 1920 holding the pop-up containers, the window container and the window blocker, the scene's
// hub, the factory and the overlay-screen controller; the shipped settings read from the game's data.
class AuthoredUi : public ::testing::Test {
protected:
    // The order matters: types are registered first and the asset roots set next, because the
    // settings read at the end name those types and live under those roots. The world member
    // already exists when this body runs, which the scene objects need since they are created
    // without naming a world.
    AuthoredUi() {
        ::UI::RegisterUiTypes();
        Views::RegisterUiFrameworkTypes();
        OrvelSDK::Modules::IdleArcade::RegisterIdleArcadeTypes();
        GameSettings::EnsureSettingsTypesRegistered();
        // The levels module names the game's story levels.
        OrvelCore::Game::Levels::RegisterLevelTypes();
        Engine::Assets::SetRoot(GameCore::AuthoredDataFolder());
        Engine::Assets::SetContentRoot(GameCore::ContentFolder());
        Engine::Resources::SetRoot({});
        // Equal to the scaler's reference resolution, so width and height ratios are both 1 and
        // the 0.5 match between them makes no difference: one canvas unit is one pixel.
        Engine::Screen::SetSize(1080, 1920);

        Engine::SceneObject* eye = Engine::SceneObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Engine::Camera>();
        Engine::SceneObject* root = Engine::SceneObject::Create("SceneUI");
        root->AddComponent<::UI::Canvas>();
        auto* scaler = root->AddComponent<::UI::CanvasScaler>();
        scaler->uiScaleMode = ::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        scaler->matchWidthOrHeight = 0.5f;
        // The layers are created from back to front, as their names suggest: pop-ups under the
        // menu, pop-ups over it, windows, the window blocker, then pop-ups over windows. Keep this
        // order when adding a layer.
        under = Layer(*root, "PopUpContainerUnderMenu")->AddComponent<Views::PopUpContainerUnderMenu>();
        over = Layer(*root, "PopUpContainerOverMenu")->AddComponent<Views::PopUpContainerOverMenu>();
        windows = Layer(*root, "WindowContainer")->AddComponent<Views::WindowContainer>();
        blocker = Layer(*root, "WindowBlockOverlay")->AddComponent<Views::WindowBlockOverlay>();
        overWindow =
            Layer(*root, "PopUpContainerOverWindow")->AddComponent<Views::PopUpContainerOverWindow>();

        // The hub and the two components are bound as existing instances, so the container hands
        // out these very objects. All bindings must be in place before the two Resolve calls
        // below, which build the objects that depend on them.
        container.Bind<OrvelSignals::SignalHub>().FromInstance(&hub);
        container.Bind<Views::WindowContainer>().FromInstance(windows);
        container.Bind<Views::WindowBlockOverlay>().FromInstance(blocker);
        container.Bind<Controllers::PauseController>().AsSingle();
        container.Bind<Controllers::OverlayScreenController>().AsSingle();
        Di::BindFactory<Views::UIWindowFactory, Views::TemplateFactoryEx<Views::UIWindow>>(container);
        factory = &container.Resolve<Views::UIWindowFactory>();
        // Bound AsSingle, so this is the same controller that anything else resolved from the
        // container receives; a test that looks at busy() sees the shared state.
        overlays = &container.Resolve<Controllers::OverlayScreenController>();

        // The capture lives just for the rest of the constructor, so the count covers reading the
        // settings and nothing from scene setup. It is stored because a later test reports it,
        // once the capture itself is gone.
        Log::Capture log;
        central = GameSettings::GameCoreNewSettings::def();
        settingsErrors = log.Count(Log::Level::Error);
    }
    // Scene objects go first, while their tweens and assets still exist; then leftover tweens are
    // killed and assets unloaded. The roots and screen size are static state that would otherwise
    // carry over into the next test in the process.
    ~AuthoredUi() override {
        world.Shutdown();
        Tween::Runner::shared().KillAll();
        Engine::Assets::UnloadAll();
        Engine::Assets::SetRoot({});
        Engine::Assets::SetContentRoot({});
        Engine::Screen::Reset();
    }

    // A full-screen UI object under parent.
    static Engine::SceneObject* Layer(Engine::SceneObject& parent, const char* name) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent.transform());
        ::UI::RectTransform& rect = ::UI::RectOf(*object);
        // With anchors on the parent's opposite corners, the size delta is added to the parent's
        // size. Zero therefore gives exactly the parent's rectangle, 1080 x 1920 for a layer
        // directly under the root.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        return object;
    }

    Assets::AssetLoader& loader() { return Assets::AssetLoader::current(); }

    // The pop-up pool over the scene's containers and the shipped entries.
    Controllers::PopUpsController& Pool() {
        // The pool is wired by hand instead of being resolved from the container, so every field
        // has to be set before Construct runs. Call this once per test: another call would run
        // Construct again on the same pool.
        _pool.containerUnderMenu = under;
        _pool.containerOverMenu = over;
        _pool.containerOverWindow = overWindow;
        _pool.container = &container;
        _pool.Construct();
        return _pool;
    }

    // Declaration order is part of the setup: members are destroyed in reverse, so the container
    // goes before the hub whose address it holds, and the world outlives both.
    Engine::World world;
    OrvelSignals::SignalHub hub{"Scene"};
    Di::Container container{"Scene"};
    // These point at components inside the world's scene, not at anything the fixture owns; they
    // must not be used after the world shuts down.
    Views::PopUpContainerUnderMenu* under = nullptr;
    Views::PopUpContainerOverMenu* over = nullptr;
    Views::PopUpContainerOverWindow* overWindow = nullptr;
    Views::WindowContainer* windows = nullptr;
    Views::WindowBlockOverlay* blocker = nullptr;
    Views::UIWindowFactory* factory = nullptr;
    Controllers::OverlayScreenController* overlays = nullptr;
    Controllers::PopUpsController _pool;
    // Each test asserts this is not null before going further, since the constructor stores
    // whatever the settings lookup returned.
    GameSettings::GameCoreNewSettings* central = nullptr;
    std::size_t settingsErrors = 0;
};

// The game's window and pop-up templates, as asset keys.
std::vector<std::string> AuthoredUiTemplates() {
    // A file UI/PopUps/Foo.json becomes the key "UI/PopUps/Foo": folder, slash, and file name
    // without its extension. Subfolders are not entered, other extensions are skipped, and the
    // order of keys is unspecified, so nothing may depend on it. A missing folder throws.
    std::vector<std::string> keys;
    for (const char* folder : {"UI/Windows", "UI/PopUps"}) {
        for (const auto& entry : fs::directory_iterator(GameCore::AuthoredDataFolder() / folder)) {
            if (entry.path().extension() == ".json") {
                keys.push_back(std::string(folder) + "/" + entry.path().stem().string());
            }
        }
    }
    return keys;
}

// Because the keys come from the folders, a newly added template is covered without touching this
// test. The empty check guards against a wrong data folder, where the loop would otherwise pass
// without checking anything. A failed ASSERT inside the loop ends the whole test, leaving later
// templates unchecked.
TEST_F(AuthoredUi, EveryTemplateLoadsThroughTheLoaderAndBuildsWithoutErrors) {
    ASSERT_NE(central, nullptr);
    EXPECT_EQ(settingsErrors, 0u);
    const std::vector<std::string> keys = AuthoredUiTemplates();
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        // A fresh capture for each key, so one template's errors are not counted against the next.
        Log::Capture log;
        // The load is asynchronous and makes progress as frames run; two frames must be enough for
        // it to finish here. The handle has to stay alive until Release, as it gives access to the
        // template being copied.
        Assets::LoadHandle<Engine::Template> handle = loader().LoadAsync<Engine::Template>(key);
        world.RunFrames(2);
        ASSERT_TRUE(handle.IsDone());
        ASSERT_NE(handle.Result(), nullptr) << handle.error();
        Engine::SceneObject* copy = Engine::Instantiate(*handle.Result(), windows->transform());
        ASSERT_NE(copy, nullptr);
        // One frame lets the new copy's components run, so errors raised after instantiation are
        // counted as well.
        world.RunFrames(1);
        // No unknown component, bad field or dangling reference, and no image without its sprite.
        EXPECT_EQ(log.Count(Log::Level::Error), 0u) << log.entries().front().message;
        // Passing true includes inactive children, so parts that a window switches on later are
        // checked too.
        for (const ::UI::Image* image : copy->GetComponentsInChildren<::UI::Image>(true)) {
            EXPECT_FALSE(image->showsMissingSprite()) << image->sceneObject()->name();
        }
        // A part stretched over its parent sits on the parent's centre, whatever the parent's pivot.
        for (const ::UI::RectTransform* rect : copy->GetComponentsInChildren<::UI::RectTransform>(true)) {
            // The copy's own root is skipped because its parent is the window container, not part
            // of the template. A part stretched along one axis only is skipped too, since its
            // position on the other axis is free.
            if (rect->sceneObject() == copy || rect->anchorMin() != Engine::Vector2(0, 0) ||
                rect->anchorMax() != Engine::Vector2(1, 1)) {
                continue;
            }
            // Corners 0 and 2 are diagonal, so half their sum is the centre. For a parent from
            // (0,0) to (1080,1920) that is (540,960). A child inset by 40 on every side has the
            // same centre and passes; one inset by 40 on the left alone is centred at x = 560, an
            // offset of 20, and fails the 0.5 limit.
            const auto own = rect->GetWorldCorners();
            const auto parent = ::UI::RectOf(*rect->sceneObject()->parent()).GetWorldCorners();
            const Engine::Vector3 offset = (own[0] + own[2]) * 0.5f - (parent[0] + parent[2]) * 0.5f;
            EXPECT_LT(std::abs(offset.x) + std::abs(offset.y), 0.5f) << rect->sceneObject()->name();
        }
        // The copy is destroyed at once, not at the end of a frame, so it is gone before its
        // template is released and before the next template is built under the same container.
        Engine::DestroyImmediate(copy);
        loader().Release(handle);
    }
}

// Spawns by type and by id, checks the wiring, and checks that a completed pop-up is reused. The
// lists must match the shipped settings exactly: nine classes, the emoji and five texts make 15
// entries, so adding an entry to the settings means extending a list here.
TEST_F(AuthoredUi, EachPopUpEntrySpawnsItsClassWithItsPartsAndReturnsToThePool) {
    ASSERT_NE(central, nullptr);
    ASSERT_TRUE(central->IsPopUpsModuleAdded());
    struct Case {
        std::type_index type;
        // The class's own parts wired in its template.
        std::function<bool(Views::PopUpView&)> wired;
    };
    // Each check receives the base class and downcasts with static_cast, which is valid only
    // because the pool is expected to return exactly the requested type. The message pop-ups are
    // all checked through the text() they share with TextPopUpView.
    const std::vector<Case> cases{
        {typeid(Views::ImagePopUpView),
         [](Views::PopUpView& view) { return static_cast<Views::ImagePopUpView&>(view)._image != nullptr; }},
        {typeid(Views::TextPopUpView),
         [](Views::PopUpView& view) { return static_cast<Views::TextPopUpView&>(view).text() != nullptr; }},
        {typeid(Views::NotEnoughCurrencyPopUpView),
         [](Views::PopUpView& view) { return static_cast<Views::TextPopUpView&>(view).text() != nullptr; }},
        {typeid(Views::SmallBubbleMessagePopUpView),
         [](Views::PopUpView& view) { return static_cast<Views::TextPopUpView&>(view).text() != nullptr; }},
        {typeid(Views::TopMessagePopUpView),
         [](Views::PopUpView& view) { return static_cast<Views::TextPopUpView&>(view).text() != nullptr; }},
        {typeid(Views::ZzzPopUpView),
         [](Views::PopUpView& view) {
             // The size is tested first because all_of is true for an empty range; without it, a
             // template with no letters wired would pass.
             const auto& zzzs = static_cast<Views::ZzzPopUpView&>(view)._zzzs;
             return zzzs.size() == 3 &&
                    std::all_of(zzzs.begin(), zzzs.end(), [](const auto& z) { return z != nullptr; });
         }},
        {typeid(InteractPopUp),
         [](Views::PopUpView& view) {
             const auto& fill = static_cast<InteractPopUp&>(view);
             // As with the letters, the emptiness test keeps all_of from passing on a list with no
             // fill images.
             return fill._icon != nullptr && !fill._fillImages.empty() &&
                    std::all_of(fill._fillImages.begin(), fill._fillImages.end(),
                                [](const auto& image) { return image != nullptr; });
         }},
        {typeid(OrderPopUp),
         [](Views::PopUpView& view) { return static_cast<OrderPopUp&>(view)._icon != nullptr; }},
        // The coin that flies to the counter: its picture, never re-projected on its own.
        {typeid(Views::SoftCurrencyFlyingPopUpView),
         [](Views::PopUpView& view) {
             const auto* coin = view.GetComponentInChildren<::UI::Image>(true);
             return coin != nullptr && coin->sprite() != nullptr && view.worldSpace() != nullptr &&
                    view.worldSpace()->updateMethod == OrvelCore::Tools::UpdateMethod::None;
         }},
    };
    // The text pop-ups the idle-arcade module asks for by id, and what each reads.
    const std::vector<std::pair<std::string, std::string>> texts{
        {"Max", "MAX"}, {"Enough", "ENOUGH"}, {"NoMoney", "NO MONEY"}, {"EarnAmount", ""}, {"WaitToPay", ""}};
    // One entry a class, the emoji's image pop-up by its id and the texts by theirs.
    ASSERT_EQ(central->popUps()->popUps.size(), cases.size() + 1 + texts.size());

    // Opened before the pool is constructed, so the final error count at the end of the test
    // covers construction, every spawn and every return.
    Log::Capture log;
    Controllers::PopUpsController& pool = Pool();
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);

    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::DescribeType(c.type));
        Views::PopUpView* view = pool.Spawn(c.type, Enums::PopUpContainerType::UnderMenu);
        ASSERT_NE(view, nullptr);
        // typeid on a dereferenced polymorphic pointer gives the dynamic type, so an entry that
        // spawns a base or sibling class fails here even though the pointer type fits.
        EXPECT_EQ(std::type_index(typeid(*view)), c.type);
        // Spawning by type alone must pick the entry without an id, even where entries with ids
        // share the class, as the texts do.
        EXPECT_TRUE(view->id.empty());
        EXPECT_EQ(view->sceneObject()->parent(), under->sceneObject());
        EXPECT_TRUE(view->sceneObject()->activeInHierarchy());
        EXPECT_TRUE(c.wired(*view));
        // The fly-up forms fade the group and the world form anchors through the converter; a pop-up
        // never takes the touches meant for the game below it.
        ASSERT_NE(view->group(), nullptr);
        EXPECT_FALSE(view->group()->blocksRaycasts);
        EXPECT_NE(view->worldSpace(), nullptr);

        // Complete hands the view back to the pool. The next Spawn of the same type must return
        // the same pointer although it asks for another container, so idle views are kept by type
        // and moved to the requested parent on reuse.
        view->Complete();
        EXPECT_EQ(pool.idleCount(c.type), 1);
        EXPECT_EQ(pool.Spawn(c.type, Enums::PopUpContainerType::OverWindow), view);
        EXPECT_EQ(view->sceneObject()->parent(), overWindow->sceneObject());
        view->Complete();
    }
    // An ImagePopUpView without an id is already idle from the loop above. Asking for "Emoji" must
    // still give the view of that entry, not the idle one of the same class.
    Views::ImagePopUpView* emoji = pool.SpawnUnderMenu<Views::ImagePopUpView>("Emoji");
    ASSERT_NE(emoji, nullptr);
    EXPECT_EQ(emoji->id, "Emoji");
    EXPECT_NE(emoji->_image, nullptr);
    emoji->Complete();
    for (const auto& [id, reads] : texts) {
        SCOPED_TRACE(id);
        auto* text = pool.SpawnUnderMenu<Views::TextPopUpView>(id);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->id, id);
        ASSERT_NE(text->text(), nullptr);
        EXPECT_EQ(text->text()->text(), reads);
        EXPECT_FALSE(text->group()->blocksRaycasts);
        EXPECT_NE(text->worldSpace(), nullptr);
        text->Complete();
    }
    // Every spawn above was matched by a Complete, so any view still active points to a return
    // that did not reach the pool.
    EXPECT_EQ(pool.activeCount(), 0);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
}

// Seen: active, its group opaque and its scale whole.
bool Seen(Views::PopUpView& view) {
    // The 0.99 limits leave room for rounding at the end of a tween. Scale is read on x alone, and
    // the view's position is not considered.
    return view.sceneObject()->activeInHierarchy() && view.group()->alpha > 0.99f &&
           view.transform()->localScale().x > 0.99f;
}

// Runs the pop-up animations in simulated time and looks at each twice: once when it should be
// fully visible, and once after its animation should be over, to see whether it went back to the
// pool by itself.
TEST_F(AuthoredUi, EachPopUpIsSeenWhenAnimatedAsItsCallersDo) {
    ASSERT_NE(central, nullptr);
    Controllers::PopUpsController& pool = Pool();
    const Engine::Vector3 point(0.0f, 0.0f, 10.0f);
    const Engine::Vector3 up(0.0f, 1.0f, 0.0f);
    // Each pop-up played as its callers play it, looked at while it is up, and whether it has gone
    // back to the pool by the end.
    struct Case {
        std::type_index type;
        std::function<void(Views::PopUpView&)> play;
        // Both times are in seconds, and endAfter is counted from the look, not from the start.
        // The text pop-up is looked at after 0.5 and its return is checked after 0.5 + 0.6 = 1.1.
        float upAfter;
        float endAfter;
        bool returns;
    };
    const std::vector<Case> cases{
        {typeid(Views::ImagePopUpView),
         [](Views::PopUpView& view) {
             // Starts from zero scale, so the pop-up counts as seen only if the 0.3-second
             // appearance brings both scale and opacity up; the look comes at 0.4.
             view.transform()->SetLocalScale(Engine::Vector3(0.0f));
             view.AppearAnimation(0.3f, Tween::Ease::OutQuad);
         },
         0.4f, 0.1f, false},
        {typeid(Views::TextPopUpView),
         [&](Views::PopUpView& view) { view.FlyUpAnimation(100.0f, point, up, {}, 0.0f); }, 0.5f, 0.6f, true},
        {typeid(Views::NotEnoughCurrencyPopUpView),
         [](Views::PopUpView& view) { view.AppearForAwhileWithScaleUp(1.25f); }, 1.0f, 1.1f, false},
        {typeid(Views::SmallBubbleMessagePopUpView),
         [](Views::PopUpView& view) { view.AppearForAwhileWithScaleUp(1.0f); }, 1.0f, 0.5f, false},
        {typeid(Views::TopMessagePopUpView), [](Views::PopUpView& view) { view.FlyUpAnimation(50.0f); }, 0.5f,
         0.6f, true},
        {typeid(Views::ZzzPopUpView),
         [](Views::PopUpView& view) { static_cast<Views::ZzzPopUpView&>(view).Play(); }, 1.3f, 0.1f, false},
        {typeid(InteractPopUp),
         [](Views::PopUpView& view) {
             auto& fill = static_cast<InteractPopUp&>(view);
             fill.SetFillAmount(0.5f);
             fill.AppearAnimation();
         },
         0.4f, 0.1f, false},
        {typeid(OrderPopUp), [](Views::PopUpView& view) { static_cast<OrderPopUp&>(view).AppearAnimation(); },
         0.4f, 0.1f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Engine::DescribeType(c.type));
        Views::PopUpView* view = pool.Spawn(c.type, Enums::PopUpContainerType::UnderMenu);
        ASSERT_NE(view, nullptr);
        // One frame between spawning and playing lets the new view settle before its animation
        // begins.
        world.RunFrames(1);
        c.play(*view);
        world.RunFor(c.upAfter);
        EXPECT_TRUE(Seen(*view));
        // The cast gives null for the other classes. The letters carry their own alpha, which the
        // group's alpha checked by Seen does not reveal, so they are checked separately.
        if (auto* zzz = dynamic_cast<Views::ZzzPopUpView*>(view)) {
            for (const auto& letter : zzz->_zzzs) {
                EXPECT_GT(letter->color().a, 0.5f);
            }
        }
        world.RunFor(c.endAfter);
        // Each type is spawned once in this test, so the idle count is 1 if the animation returned
        // the view and 0 if the caller still has to. Views left active do not disturb later cases,
        // which use other types.
        EXPECT_EQ(pool.idleCount(c.type), c.returns ? 1 : 0);
    }
}

// Slows loading so the overlay screen can be observed, then lets the load finish. At 60 frames a
// second, 30 load frames take 0.5 seconds, so the look at 0.3 falls inside the load and the one at
// 0.8 after it.
TEST_F(AuthoredUi, TheProgressScreenShowsThePercentageWhileAWindowTemplateLoads) {
    ASSERT_NE(central, nullptr);
    const GameSettings::UIWindowsGCSModule& shipped = *central->uiWindows();
    ASSERT_TRUE(shipped.loadingWindowAssetOverlayScreenTemplate);
    // The shipped screen switched on, over a window that is not loaded yet.
    GameSettings::UIWindowsGCSModule settings;
    // A separate settings object turns the overlay on while borrowing the shipped template,
    // leaving the shared settings untouched. The factory is given its address, so the factory may
    // be used only while this local exists.
    settings.applyOverlayScreenWhenLoadingWindowAsset = Configs::BoolPlatformDecoupledConfig(true);
    settings.loadingWindowAssetOverlayScreenTemplate = shipped.loadingWindowAssetOverlayScreenTemplate;
    factory->settings = &settings;
    loader().SetLoadFrames(30);

    Log::Capture log;
    auto request = factory->Create<Views::UIWindow>(
        Configs::AssetReference("UI/Windows/InterstitialOverlayScreen"), false);
    // No frame has run since Create, so finding the screen here proves that it is put up at once,
    // not when the load first advances.
    auto* screen = Engine::FindObjectOfType<Views::DiscTextTimerOverlayScreen>(true);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->sceneObject()->parent(), windows->sceneObject());
    ASSERT_NE(screen->_disc, nullptr);
    ASSERT_NE(screen->_txtPercent, nullptr);
    world.RunFor(0.3f);
    EXPECT_TRUE(screen->sceneObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(screen->group()->alpha, 1.0f);
    // Waiting alone has not moved the display; the next step sets progress by hand to test the
    // screen itself.
    EXPECT_EQ(screen->_txtPercent->text(), "0%");
    EXPECT_EQ(screen->_disc->fillAmount(), 0.0f);
    // The disc and the label are the screen's own.
    screen->SetProgress(0.375f);
    // 0.375 is 37.5 percent, which the label rounds to 38, while the disc keeps the exact
    // fraction.
    EXPECT_EQ(screen->_txtPercent->text(), "38%");
    EXPECT_FLOAT_EQ(screen->_disc->fillAmount(), 0.375f);

    world.RunFor(0.5f);
    // The search includes inactive objects, so finding nothing means the screen was destroyed and
    // not merely hidden.
    EXPECT_EQ(Engine::FindObjectOfType<Views::DiscTextTimerOverlayScreen>(true), nullptr);
    ASSERT_TRUE(request.isCompleted());
    EXPECT_NE(request.result(), nullptr);
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
}

// Follows one overlay request through its states: requested but hidden, shown, content removed,
// hidden and destroyed.
TEST_F(AuthoredUi, TheAdBreakScreenShowsItsContentAndHidesThroughTheOverlayController) {
    ASSERT_NE(central, nullptr);
    ASSERT_NE(central->isAd(), nullptr);
    const auto& breakScreen = central->isAd()->breakOverlayScreen;
    ASSERT_TRUE(breakScreen);

    auto* screen = overlays->Request<Views::InterstitialOverlayScreen>(breakScreen);
    ASSERT_NE(screen, nullptr);
    // A request marks the controller busy while the screen is still hidden; the flag clears as
    // soon as Show is called, before any frame runs.
    EXPECT_TRUE(overlays->busy());
    ASSERT_NE(screen->_content, nullptr);
    EXPECT_FALSE(screen->sceneObject()->activeSelf());
    EXPECT_FALSE(screen->_content->activeSelf());

    // As the ad break runs it: content on, shown; content off after the ad; hidden after the restore.
    screen->ShowContent(true);
    screen->Show();
    EXPECT_FALSE(overlays->busy());
    world.RunFor(0.3f);
    EXPECT_TRUE(screen->_content->activeInHierarchy());
    EXPECT_FLOAT_EQ(screen->group()->alpha, 1.0f);
    screen->ShowContent(false);
    EXPECT_FALSE(screen->_content->activeSelf());
    // Hiding destroys the screen within the 0.2 seconds that follow, after which the raw pointer
    // would dangle. The Ref compares equal to null once its object is gone, which makes the check
    // possible.
    const Engine::Ref<Views::InterstitialOverlayScreen> held(screen);
    screen->Hide();
    world.RunFor(0.2f);
    EXPECT_EQ(held, nullptr);
}

} // namespace
