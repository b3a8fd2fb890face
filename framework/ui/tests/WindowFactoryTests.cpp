/*
 * Runs the window factory against template files in a temporary asset folder and follows each
 * request from load to copy to release. A request by id looks up the settings, raises the blocker
 * while the asset loads, and makes the copy one frame later under the window container. The
 * loader's counts show that every load is given back when its window goes. Further tests cover
 * pausing, failed requests, the optional progress screen, direct creation from a template and the
 * controller that holds one overlay at a time.
 */
#include "WindowFixture.h"

#include "framework/kernel/controllers/OverlayScreenController.h"
#include "framework/kernel/controllers/PauseController.h"
#include "framework/kernel/settings/modules/UIWindowsGCSModule.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "framework/ui/containers/BlockOverlay.h"
#include "framework/ui/containers/Containers.h"
#include "framework/ui/factory/TemplateFactoryEx.h"
#include "framework/ui/factory/UIWindowFactory.h"
#include "framework/ui/overlays/ProgressOverlayScreen.h"
#include "framework/ui/windows/UIDialogWindow.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/core/Ref.h"
#include "platform/log/Log.h"
#include "platform/ui/serialization/UiTypes.h"
#include "platform/ui/text/Text.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using namespace OrvelCore::Game;
namespace Views = OrvelCore::Game::UI;
using Views::DiscTextTimerOverlayScreen;
using Views::UIDialogWindow;
using Views::UIWindow;

// The "ref" numbers in the fields point at the "id" of a child, so _overlay resolves to Overlay
// and _dialog to Panel. Changing an id means changing its reference too.
constexpr const char* kDialog = R"({"object": {"name": "Dialog", "components": [
    {"type": "RectTransform"},
    {"type": "UIDialogWindow", "fields": {"_ignoreTimeScale": true, "_overlay": {"ref": 2}, "_dialog": {"ref": 3}}}],
  "children": [
    {"name": "Overlay", "id": 2, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Panel", "id": 3, "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}]}]}})";

// The references work as in the dialog above: 2 is the disc image and 3 is the percent text.
constexpr const char* kProgress = R"({"object": {"name": "ProgressOverlayScreen", "components": [
    {"type": "RectTransform"}, {"type": "CanvasGroup"},
    {"type": "DiscTextTimerOverlayScreen", "fields": {"_disc": {"ref": 2}, "_txtPercent": {"ref": 3}}}],
  "children": [
    {"name": "Disc", "id": 2, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Percent", "id": 3, "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}})";

class WindowFactoryTest : public WindowsTest::WindowFixture {
protected:
    WindowFactoryTest() {
        ::UI::RegisterUiTypes();
        Views::RegisterUiFrameworkTypes();
        _root = std::filesystem::temp_directory_path() / ("ov-window-factory-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "UI/Windows");
        Write("UI/Windows/Dialog", kDialog);
        Write("UI/Windows/Progress", kProgress);
        // The JSON stops in the middle of an object, so this file exists but cannot be parsed.
        Write("UI/Windows/Broken", R"({"object": )");
        Engine::Assets::SetRoot(_root);

        // "Missing" has an entry here but no file, and "Broken" has a file that does not parse.
        // The two therefore fail at different points of the load.
        settings.templateRefs = {{"Dialog", Configs::AssetReference("UI/Windows/Dialog")},
                                 {"Broken", Configs::AssetReference("UI/Windows/Broken")},
                                 {"Missing", Configs::AssetReference("UI/Windows/Missing")}};
        windowContainer = MakeUiObject("WindowContainer")->AddComponent<Views::WindowContainer>();
        blocker = MakeUiObject("WindowBlockOverlay")->AddComponent<Views::WindowBlockOverlay>();

        // The window container, blocker and controllers are bound before the factory is resolved,
        // since resolving is when its dependencies are filled. The settings are assigned by hand
        // afterwards and must be in place before the first request by id.
        container.Bind<Views::WindowContainer>().FromInstance(windowContainer);
        container.Bind<Views::WindowBlockOverlay>().FromInstance(blocker);
        container.Bind<Controllers::PauseController>().AsSingle();
        container.Bind<Controllers::OverlayScreenController>().AsSingle();
        Di::BindFactory<Views::UIWindowFactory, Views::TemplateFactoryEx<UIWindow>>(container);
        factory = &container.Resolve<Views::UIWindowFactory>();
        factory->settings = &settings;
        overlays = &container.Resolve<Controllers::OverlayScreenController>();
    }
    ~WindowFactoryTest() override {
        Engine::Assets::SetRoot(_previousAssetsRoot);
        std::filesystem::remove_all(_root);
    }

    void Write(const std::string& path, const char* content) {
        std::ofstream(_root / (path + ".json"), std::ios::binary) << content;
    }
    void UseProgressScreen() {
        settings.applyOverlayScreenWhenLoadingWindowAsset = Configs::BoolPlatformDecoupledConfig(true);
        // The loaded template is kept in a member, because the settings and the overlay tests use
        // it through a plain pointer after this function returns.
        progressTemplate = Engine::Assets::Load<Engine::Template>("UI/Windows/Progress");
        settings.loadingWindowAssetOverlayScreenTemplate =
            Configs::TemplateRef<Views::ProgressOverlayScreen>(progressTemplate.get());
    }
    int ProgressScreens() const {
        // The argument includes inactive objects, so a screen that is merely hidden still counts
        // as present.
        return static_cast<int>(Engine::FindObjectsOfType<DiscTextTimerOverlayScreen>(true).size());
    }
    Assets::AssetLoader& loader() { return Assets::AssetLoader::current(); }

    // The process-wide assets root as the test found it, given back afterwards.
    const std::filesystem::path _previousAssetsRoot = Engine::Assets::root();
    std::filesystem::path _root;
    GameSettings::UIWindowsGCSModule settings;
    Engine::AssetRef<Engine::Template> progressTemplate;
    Views::WindowContainer* windowContainer = nullptr;
    Views::WindowBlockOverlay* blocker = nullptr;
    Views::UIWindowFactory* factory = nullptr;
    Controllers::OverlayScreenController* overlays = nullptr;
};

TEST_F(WindowFactoryTest, TwoRequestsInAFrameShareOneLoadAndBlockUntilItEnds) {
    auto first = factory->Create<UIDialogWindow>(std::string("Dialog"), false);
    auto second = factory->Create<UIDialogWindow>(std::string("Dialog"), false);
    EXPECT_TRUE(blocker->sceneObject()->activeSelf());
    // Both requests wait on the same load, yet each is its own activator, so the blocker could not
    // drop after only one let go.
    EXPECT_EQ(blocker->activatorCount(), 2);
    world.Step(0.016f);
    // Loaded: the blocker is down, the copies come on the next frame.
    EXPECT_FALSE(blocker->sceneObject()->activeSelf());
    EXPECT_FALSE(first.isCompleted());
    world.Step(0.016f);
    ASSERT_TRUE(first.isCompleted());
    ASSERT_TRUE(second.isCompleted());
    UIDialogWindow* a = first.result();
    UIDialogWindow* b = second.result();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->sceneObject()->parent(), windowContainer->sceneObject());
    EXPECT_FALSE(a->sceneObject()->activeSelf());
    EXPECT_EQ(a->hub, &hub);
    EXPECT_EQ(Count("hub created"), 2);
    // Each request counts its load and its copy.
    EXPECT_EQ(loader().LoadCount("UI/Windows/Dialog"), 4);

    a->Show(0.0f);
    a->Hide(0.0f);
    // Once the hide has ended and the first window is destroyed, its two counts are returned and 4
    // becomes 2. The second window returns the other two when its scene is removed.
    world.RunFor(0.5f);
    EXPECT_EQ(loader().LoadCount("UI/Windows/Dialog"), 2);
    // A window gone with its scene leaves no count either.
    world.RemoveScene(*b->sceneObject()->scene());
    EXPECT_FALSE(loader().HasLoad("UI/Windows/Dialog"));
}

TEST_F(WindowFactoryTest, APauseRequestPausesFromShowStartToHideStartAndOnDestroy) {
    auto task = factory->Create<UIDialogWindow>(std::string("Dialog"), true);
    // One frame ends the load and the next makes the copy, so the result is ready after two.
    world.RunFrames(2);
    UIDialogWindow* dialog = task.result();
    // Creating the window does not pause anything yet; the pause begins with Show.
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    dialog->Show(0.0f);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    world.RunFor(0.6f);
    dialog->Hide(0.0f);
    // The controller is released as soon as the hide starts, before the hide animation has run.
    EXPECT_FALSE(container.Resolve<Controllers::PauseController>().paused());
    world.RunFor(1.2f);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);

    // Destroyed while shown, it resumes the game.
    auto other = factory->Create<UIDialogWindow>(std::string("Dialog"), true);
    world.RunFrames(2);
    other.result()->Show(0.0f);
    EXPECT_TRUE(container.Resolve<Controllers::PauseController>().paused());
    // The window never gets to hide, so its destruction has to release the pause, or the game
    // would stay stopped.
    Engine::DestroyImmediate(other.result()->sceneObject());
    EXPECT_FALSE(container.Resolve<Controllers::PauseController>().paused());
}

TEST_F(WindowFactoryTest, FailedRequestsLeaveNothingUp) {
    UseProgressScreen();
    struct Case {
        const char* id;
        const char* error;
        // An unknown id fails at the settings lookup, before there is anything to load, so the
        // blocker never goes up. The other two raise it until their load has failed.
        bool blocks;
    };
    const Case cases[] = {
        {"Unknown", "There is no window template reference with id Unknown", false},
        {"Missing", "There is no asset with key \"UI/Windows/Missing\"", true},
        {"Broken", "The window template \"UI/Windows/Broken\" did not load", true},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.id);
        Log::Capture log;
        bool called = false;
        // Each case uses both forms of request. On failure the callback form never calls back,
        // while the task form throws when its result is read.
        factory->Create<UIDialogWindow>(
            std::string(item.id), [&called](UIDialogWindow*) { called = true; }, false);
        auto task = factory->Create<UIDialogWindow>(std::string(item.id), false);
        EXPECT_EQ(blocker->sceneObject()->activeSelf(), item.blocks);
        world.RunFor(0.5f);
        EXPECT_THROW(task.result(), std::exception);
        EXPECT_FALSE(called);
        EXPECT_TRUE(log.Contains(Log::Level::Error, item.error));
        // A failed load must also take down the blocker and the progress screen and free the
        // overlay controller, or the interface would stay blocked.
        EXPECT_FALSE(blocker->sceneObject()->activeSelf());
        EXPECT_EQ(ProgressScreens(), 0);
        EXPECT_FALSE(overlays->busy());
    }
}

TEST_F(WindowFactoryTest, TheProgressScreenShowsOnlyWhileATemplateLoads) {
    // Off by default.
    auto plain = factory->Create<UIDialogWindow>(std::string("Dialog"), false);
    EXPECT_EQ(ProgressScreens(), 0);
    world.RunFrames(2);
    plain.result()->Show(0.0f);
    plain.result()->Hide(0.0f);
    world.RunFor(0.5f);
    // The first window's load must be gone, or the next request would find the template in memory
    // and show no screen.
    ASSERT_FALSE(loader().HasLoad("UI/Windows/Dialog"));

    UseProgressScreen();
    // Stretching the load over three frames leaves time to see the screen while it is still up.
    loader().SetLoadFrames(3);
    auto loading = factory->Create<UIDialogWindow>(std::string("Dialog"), false);
    ASSERT_EQ(ProgressScreens(), 1);
    auto* screen = Engine::FindObjectOfType<DiscTextTimerOverlayScreen>(true);
    EXPECT_TRUE(screen->sceneObject()->activeSelf());
    world.Step(0.016f);
    EXPECT_EQ(screen->_txtPercent->text(), "0%");
    world.RunFor(0.5f);
    EXPECT_EQ(ProgressScreens(), 0);
    ASSERT_NE(loading.result(), nullptr);

    // Already loaded: no screen.
    auto again = factory->Create<UIDialogWindow>(std::string("Dialog"), false);
    EXPECT_EQ(ProgressScreens(), 0);
    EXPECT_FALSE(blocker->sceneObject()->activeSelf());
    world.RunFor(0.1f);
    EXPECT_NE(again.result(), nullptr);
}

TEST_F(WindowFactoryTest, TemplateFormsInjectAtOnceAndRefuseOtherClasses) {
    Engine::AssetRef<Engine::Template> dialog = Engine::Assets::Load<Engine::Template>("UI/Windows/Dialog");
    // Creation from a template in hand needs no load, so the window is returned, parented and
    // announced on the hub within the call.
    UIDialogWindow* made = factory->Create<UIDialogWindow>(dialog.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->sceneObject()->parent(), windowContainer->sceneObject());
    EXPECT_EQ(Count("hub created"), 1);

    Log::Capture log;
    // The template holds a dialog, not the requested class, so the factory logs an error and
    // returns null. After a frame only the first dialog may remain in the world.
    EXPECT_EQ(factory->Create<DiscTextTimerOverlayScreen>(dialog.get()), nullptr);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "not a"));
    world.Step(0.016f);
    EXPECT_EQ(Engine::FindObjectsOfType<UIDialogWindow>(true).size(), 1u);
    // The cast picks the template overload, since a bare null pointer would not name one.
    EXPECT_THROW(factory->Create<UIDialogWindow>(static_cast<Engine::Template*>(nullptr)), std::logic_error);
}

TEST_F(WindowFactoryTest, TheOverlayControllerHoldsOneScreenUntilItShowsOrIsDestroyed) {
    UseProgressScreen();
    auto* first = overlays->Request<Views::ProgressOverlayScreen>(progressTemplate.get());
    ASSERT_NE(first, nullptr);
    Log::Capture log;
    // The first screen has been requested but not shown, so the controller is busy and refuses a
    // second with an error. Showing it frees the controller even though the screen is still up.
    EXPECT_EQ(overlays->Request<Views::ProgressOverlayScreen>(progressTemplate.get()), nullptr);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "There is active overlay screen!"));
    first->Show();
    EXPECT_FALSE(overlays->busy());

    auto* second = overlays->Request<Views::ProgressOverlayScreen>(progressTemplate.get());
    ASSERT_NE(second, nullptr);
    // A screen destroyed before it was shown must free the controller too, or later requests would
    // all be refused.
    Engine::DestroyImmediate(second->sceneObject());
    EXPECT_FALSE(overlays->busy());
    EXPECT_NE(overlays->Request<Views::ProgressOverlayScreen>(progressTemplate.get()), nullptr);
}

} // namespace
