/*
 * Places the authored scene UI in a world and checks its structure, its scaling, which object a
 * touch reaches and what gets drawn. SceneUITest registers the component types, sets the asset
 * root and offers Place, which has to run before Child or TopHit can be used. SceneUIPicture adds
 * an off-screen view of the same world and turns a drawn frame into canvas points, so that its
 * test can measure what a menu covers. The tests show and block parts of the placed UI directly,
 * without running the game's own states.
 */
#include "GameCore/startup/GameStartUp.h"
#include "foundation/cameras/CameraReferenceTypes.h"
#include "foundation/cameras/CanvasesRef.h"
#include "foundation/event_catchers/EventCatcher.h"
#include "foundation/event_catchers/EventCatcherTypes.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "framework/ui/containers/BlockOverlay.h"
#include "framework/ui/containers/Containers.h"
#include "framework/ui/joystick/JoystickView.h"
#include "framework/ui/windows/MenuWindows.h"
#include "platform/di/ContextTypes.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Instantiate.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/log/Log.h"
#include "platform/render/test_support/OffscreenView.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/serialization/UiTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Views = OrvelCore::Game::UI;
using Engine::SceneObject;
using Engine::Vector2;
using ::testing::ElementsAre;

// The game's scene UI as authored, copied into the scene at the given screen size.
class SceneUITest : public ::testing::Test {
protected:
    // The types are registered before Place loads the template, since its components are read into
    // these classes.
    SceneUITest() {
        UI::RegisterUiTypes();
        Views::RegisterUiFrameworkTypes();
        OrvelCore::Game::Cameras::RegisterCameraReferenceTypes();
        OrvelCore::Game::Tools::EventCatcherService::RegisterEventCatcherTypes();
        // The level-start menu is handed out by a scene binding.
        Di::RegisterContextTypes();
        Engine::Assets::SetRoot(GameCore::AuthoredDataFolder());
        Engine::Resources::SetRoot({});
    }
    // The world goes first, so its objects are gone by the time the assets root and the screen
    // size they were built with are reset.
    ~SceneUITest() override {
        world.Shutdown();
        Engine::Assets::SetRoot({});
        Engine::Screen::Reset();
    }

    // Sets the screen size before the copy is made, then steps one frame, so a caller can read
    // scale factors and rects at once. Each call points root at the new copy and leaves an earlier
    // one in the world, so a test that places twice destroys the first itself.
    SceneObject& Place(int width = 1080, int height = 1920) {
        Engine::Screen::SetSize(width, height);
        Engine::AssetRef<Engine::Template> sceneUI = Engine::Assets::Load<Engine::Template>("UI/SceneUI");
        // Place returns a reference, so an ASSERT macro, which returns nothing, can't be used
        // here; the exception fails the test instead.
        if (sceneUI == nullptr) {
            throw std::runtime_error("UI/SceneUI did not load");
        }
        root = Engine::Instantiate(*sceneUI);
        world.Step(1.0f / 60.0f);
        return *root;
    }
    // Call it after Place and with a name that exists under the root, because the found transform
    // is dereferenced directly.
    SceneObject& Child(const std::string& name) const {
        return *root->transform()->Find(name)->sceneObject();
    }

    // The object the topmost raycast target at the screen point belongs to.
    std::string TopHit(Vector2 point) {
        // The frame lets objects that were switched on or off since the last one settle before the
        // raycast.
        world.Step(1.0f / 60.0f);
        UI::PointerEventData pointer;
        pointer.position = point;
        std::vector<UI::RaycastResult> hits;
        UI::EventSystem::current().RaycastAll(pointer, hits);
        // The first hit is the topmost. An empty list and a hit without an object both read as
        // "nothing", so a test can compare plain names.
        return hits.empty() || hits.front().gameObject == nullptr ? "nothing"
                                                                  : hits.front().gameObject->name();
    }

    Engine::World world;
    Log::Capture log;
    // Null until Place sets it. The object belongs to the world, which destroys it on shutdown.
    SceneObject* root = nullptr;
};

TEST_F(SceneUITest, AnOverlayCanvasScaledFromTheReferenceScreenHoldsTheLayersInDrawOrder) {
    SceneObject& ui = Place();
    // The log has been capturing since before the template was loaded, so this covers reading it
    // as well as the first frame.
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
    auto* canvas = ui.GetComponent<UI::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode, UI::RenderMode::ScreenSpaceOverlay);
    auto* scaler = ui.GetComponent<UI::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->uiScaleMode, UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->referenceResolution, Vector2(1080, 1920));
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.5f);
    EXPECT_NE(ui.GetComponent<UI::GraphicRaycaster>(), nullptr);
    // The UI root hands its canvas to the code.
    auto* canvases = ui.GetComponent<OrvelCore::Game::Cameras::CanvasesRef>();
    ASSERT_NE(canvases, nullptr);
    // These compare pointers: both references must lead to the canvas on this copy's root, not to
    // another canvas of the same kind.
    EXPECT_EQ(canvases->mainCanvas.get(), canvas);
    EXPECT_EQ(canvases->eventCatcherCanvas.get(), canvas);

    // Later siblings draw over earlier ones: the touch catcher at the back, the floating joystick, then
    // pop-ups under the
    // menus, the menus, pop-ups over them, the menu blocker, windows, the window blocker, pop-ups over
    // windows.
    std::vector<std::string> layers;
    // Child order is draw order, so the names are collected by index. ElementsAre then fails on a
    // missing or an added layer as well as on a swapped pair.
    for (std::size_t i = 0; i < ui.childCount(); ++i) {
        layers.push_back(ui.GetChildObject(i)->name());
    }
    EXPECT_THAT(layers,
                ElementsAre("EventCatcher", "Joystick", "PopUpContainerUnderMenu", "GameplayUIMenuWindow",
                            "LevelStartUIMenuWindow", "PopUpContainerOverMenu", "MenuBlockOverlay",
                            "WindowContainer", "WindowBlockOverlay", "PopUpContainerOverWindow"));
    EXPECT_NE(Child("EventCatcher").GetComponent<OrvelCore::Game::Tools::EventCatcherService::EventCatcher>(),
              nullptr);
    // The floating stick waits hidden until the joystick is used.
    auto* stick = Child("Joystick").GetComponentInChildren<OrvelCore::Game::UI::JoystickView>(true);
    // The search passes true to take in inactive objects; the stick starts inactive and would be
    // missed otherwise.
    ASSERT_NE(stick, nullptr);
    EXPECT_FALSE(stick->sceneObject()->activeSelf());
    EXPECT_NE(stick->_pointer, nullptr);
    EXPECT_NE(Child("PopUpContainerUnderMenu").GetComponent<Views::PopUpContainerUnderMenu>(), nullptr);
    EXPECT_NE(Child("GameplayUIMenuWindow").GetComponent<Views::GameplayUIMenuWindow>(), nullptr);
    EXPECT_NE(Child("LevelStartUIMenuWindow").GetComponent<Views::LevelStartUIMenuWindow>(), nullptr);
    EXPECT_NE(Child("PopUpContainerOverMenu").GetComponent<Views::PopUpContainerOverMenu>(), nullptr);
    EXPECT_NE(Child("MenuBlockOverlay").GetComponent<Views::MenuBlockOverlay>(), nullptr);
    EXPECT_NE(Child("WindowContainer").GetComponent<Views::WindowContainer>(), nullptr);
    EXPECT_NE(Child("WindowBlockOverlay").GetComponent<Views::WindowBlockOverlay>(), nullptr);
    EXPECT_NE(Child("PopUpContainerOverWindow").GetComponent<Views::PopUpContainerOverWindow>(), nullptr);

    // Every layer covers the whole reference screen.
    for (const std::string& layer : layers) {
        // At 1080 x 1920 the screen equals the reference resolution, so the scale is 1 and a full
        // layer measures exactly the screen size.
        EXPECT_EQ(UI::RectOf(Child(layer)).rect().size(), Vector2(1080, 1920)) << layer;
    }
    // The in-play menu waits hidden for its state, with the restart button; the level-start menu is up.
    SceneObject& gameplay = Child("GameplayUIMenuWindow");
    EXPECT_FALSE(gameplay.activeSelf());
    // The menu is hidden twice over, inactive and at alpha 0, so a test that wants it visible has
    // to change both.
    EXPECT_FLOAT_EQ(gameplay.GetComponent<UI::CanvasGroup>()->alpha, 0.0f);
    auto* restart = gameplay.transform()->Find("BtnRestart")->sceneObject()->GetComponent<UI::Button>();
    EXPECT_EQ(gameplay.GetComponent<Views::GameplayUIMenuWindow>()->_btnRestart.get(), restart);
    // Its icon sits at its centre.
    const auto centre = [](SceneObject& object) {
        // Corners 0 and 2 lie diagonally opposite, so their mean is the rect's centre wherever its
        // pivot is.
        const std::array<Engine::Vector3, 4> corners = UI::RectOf(object).GetWorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    };
    EXPECT_EQ(centre(*restart->transform()->Find("Icon")->sceneObject()), centre(*restart->sceneObject()));
    EXPECT_TRUE(Child("LevelStartUIMenuWindow").activeSelf());
}

TEST_F(SceneUITest, TheCanvasMatchesWidthAndHeightHalfWay) {
    // With a match of 0.5 the scale is the geometric mean of the two ratios to the reference:
    // sqrt(width / 1080 * height / 1920). For 1080 x 2400 that is sqrt(1 * 1.25), about 1.118; for
    // 1440 x 1920 it is sqrt(4 / 3 * 1), about 1.155.
    const struct {
        int width, height;
        float scale;
    } cases[] = {{1080, 1920, 1.0f},
                 {540, 960, 0.5f},
                 {1080, 2400, std::sqrt(1.25f)},
                 {1440, 1920, std::sqrt(4.0f / 3.0f)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        SceneObject& ui = Place(c.width, c.height);
        EXPECT_NEAR(ui.GetComponent<UI::Canvas>()->scaleFactor(), c.scale, 1e-4f);
        // The root's rect is the screen in canvas units: 1080 x 2400 at 1.118 comes to about 966 x
        // 2147.
        const Vector2 size = UI::RectOf(ui).rect().size();
        EXPECT_NEAR(size.x, static_cast<float>(c.width) / c.scale, 0.01f);
        EXPECT_NEAR(size.y, static_cast<float>(c.height) / c.scale, 0.01f);
        // Removes this row's copy, so the next row doesn't measure its UI with an old canvas still
        // in the world.
        world.DestroyImmediate(&ui);
    }
}

TEST_F(SceneUITest, BlockersAreInvisibleFullScreenTargetsThatTakeTouchesOnlyWhileHeld) {
    SceneObject& ui = Place();
    // The in-play menu shown, and a window open in the window container.
    SceneObject& gameplay = Child("GameplayUIMenuWindow");
    gameplay.SetActive(true);
    gameplay.GetComponent<UI::CanvasGroup>()->alpha = 1.0f;
    // A 600 x 600 image covers the screen's centre and leaves the restart button and the corner
    // free, so the three sample points each reach a different layer when nothing is blocked.
    SceneObject* window = SceneObject::Create("Window", Child("WindowContainer").transform());
    UI::RectOf(*window).SetSizeDelta({600, 600});
    window->AddComponent<UI::Image>();
    auto& menuBlocker = *Child("MenuBlockOverlay").GetComponent<Views::MenuBlockOverlay>();
    auto& windowBlocker = *Child("WindowBlockOverlay").GetComponent<Views::WindowBlockOverlay>();
    for (Views::BlockOverlay* blocker : {static_cast<Views::BlockOverlay*>(&menuBlocker),
                                         static_cast<Views::BlockOverlay*>(&windowBlocker)}) {
        SCOPED_TRACE(blocker->sceneObject()->name());
        EXPECT_FALSE(blocker->sceneObject()->activeSelf());
        auto* image = blocker->GetComponent<UI::Image>();
        ASSERT_NE(image, nullptr);
        // Being a raycast target is what makes the blocker take touches; alpha 0 keeps it out of
        // the picture. Both are needed for an invisible blocker.
        EXPECT_TRUE(image->raycastTarget);
        EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    }

    // Place used the reference size, so screen pixels, canvas units and world corners share one
    // scale and the points can be given directly.
    const Vector2 centre(540, 960);
    const std::array<Engine::Vector3, 4> corners =
        UI::RectOf(*gameplay.transform()->Find("BtnRestart")->sceneObject()).GetWorldCorners();
    const Vector2 button((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    const Vector2 corner(40, 40); // below every menu and window: the touch catcher
    struct Case {
        bool menuBlocked, windowBlocked;
        const char* atCentre;
        const char* atButton;
        const char* atCorner;
    };
    // The menu blocker lies over the menus but under the window container, so in row two the
    // window still gets its touch while the button and the corner don't. The window blocker lies
    // over both, so it takes all three points, whether or not the menu blocker is held too.
    const Case cases[] = {
        {false, false, "Window", "BtnRestart", "EventCatcher"},
        {true, false, "Window", "MenuBlockOverlay", "MenuBlockOverlay"},
        {false, true, "WindowBlockOverlay", "WindowBlockOverlay", "WindowBlockOverlay"},
        {true, true, "WindowBlockOverlay", "WindowBlockOverlay", "WindowBlockOverlay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("menu ") + (c.menuBlocked ? "blocked" : "free") + ", windows " +
                     (c.windowBlocked ? "blocked" : "free"));
        if (c.menuBlocked) {
            // The test object is the holder, and the same pointer has to be given to Deactivate to
            // release the hold.
            menuBlocker.Activate(this);
        }
        if (c.windowBlocked) {
            windowBlocker.Activate(this);
        }
        EXPECT_EQ(TopHit(centre), c.atCentre);
        EXPECT_EQ(TopHit(button), c.atButton);
        EXPECT_EQ(TopHit(corner), c.atCorner);
        // Both are released after every row, including rows that never activated them, so
        // releasing without a hold has to leave a blocker inactive.
        menuBlocker.Deactivate(this);
        windowBlocker.Deactivate(this);
        EXPECT_FALSE(menuBlocker.sceneObject()->activeSelf());
        EXPECT_FALSE(windowBlocker.sceneObject()->activeSelf());
    }
    (void)ui;
}

// The scene UI drawn off screen at 540 x 960 (one pixel is two canvas units) over a sea-blue clear
// colour; with OV_UI_PICTURES set to a folder the picture is also written there as a PNG.
class SceneUIPicture : public SceneUITest {
protected:
    SceneUIPicture() { offscreen.cameraObject->SetName("Main Camera"); }
    // Derived members are destroyed before the base destructor runs, so the world is shut down
    // here, while the off-screen view still exists. The base then calls Shutdown a second time.
    ~SceneUIPicture() override { world.Shutdown(); }

    // Draws a frame; the pixels that differ from the clear colour, as canvas points.
    std::vector<Vector2> Draw(const std::string& name) {
        // The picture is kept for At, which therefore reads the frame drawn last.
        picture = offscreen.Draw(name);
        std::vector<Vector2> drawn;
        for (int y = 0; y < picture->height(); ++y) {
            for (int x = 0; x < picture->width(); ++x) {
                // The small tolerance lets rounding in the stored colour pass as background.
                if (Distance(picture->GetPixel(x, y), kSea) > 0.02f) {
                    drawn.emplace_back(static_cast<float>(x) * 2.0f, static_cast<float>(y) * 2.0f);
                }
            }
        }
        return drawn;
    }
    // The inverse of the scaling in Draw: canvas point (960, 1800) reads pixel (480, 900).
    Engine::Color At(Vector2 canvasPoint) const {
        return picture->GetPixel(static_cast<int>(canvasPoint.x / 2.0f),
                                 static_cast<int>(canvasPoint.y / 2.0f));
    }
    // Sum of the red, green and blue differences, from 0 for equal colours to 3 for black against
    // white. Alpha is left out.
    static float Distance(const Engine::Color& a, const Engine::Color& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    // Static, so it is already initialised when the off-screen view below takes it as its clear
    // colour.
    inline static const Engine::Color kSea{0.1f, 0.45f, 0.6f, 1.0f};

    RenderTesting::OffscreenView offscreen{world, 540, 960, kSea};
    std::unique_ptr<Engine::Texture2D> picture;
};

TEST_F(SceneUIPicture, NothingCoversTheGameButTheShownMenusRestartButtonInTheTopRightCorner) {
    // This has to match the view's 540 x 960, where the canvas scale is 0.5 and one pixel spans
    // two canvas units.
    Place(540, 960);
    // At rest, and with both blockers held, the game shows everywhere.
    EXPECT_EQ(Draw("SceneUI").size(), 0u);
    Child("MenuBlockOverlay").GetComponent<Views::MenuBlockOverlay>()->Activate(this);
    Child("WindowBlockOverlay").GetComponent<Views::WindowBlockOverlay>()->Activate(this);
    EXPECT_EQ(Draw("SceneUIBlocked").size(), 0u);

    // The in-play menu shown: a light rounded button 48 units in from the top right corner, with a
    // dark ring broken by a light tip.
    SceneObject& gameplay = Child("GameplayUIMenuWindow");
    gameplay.SetActive(true);
    gameplay.GetComponent<UI::CanvasGroup>()->alpha = 1.0f;
    const std::vector<Vector2> drawn = Draw("SceneUIInPlay");
    ASSERT_FALSE(drawn.empty());
    // (The edges' smoothing reaches a pixel out.)
    int outside = 0;
    // Counts drawn points outside the button's 144-unit square with 4 units of slack. That allows
    // x from 884 up to 1036 and y from 1724 up to 1876, with y growing upwards.
    for (const Vector2& point : drawn) {
        outside += point.x >= 1080 - 48 - 144 - 4 && point.x < 1080 - 48 + 4 &&
                           point.y >= 1920 - 48 - 144 - 4 && point.y < 1920 - 48 + 4
                       ? 0
                       : 1;
    }
    EXPECT_EQ(outside, 0);
    // Half the button's 144 units in from its corner gives (960, 1800).
    const Vector2 centre(1080 - 48 - 72, 1920 - 48 - 72);
    const Engine::Color face = At(centre);
    const Engine::Color ring = At(centre + Vector2(-32, 0));
    EXPECT_GT(std::min({face.r, face.g, face.b}), 0.85f);
    EXPECT_LT(ring.r, 0.3f);
    EXPECT_GT(Distance(face, ring), 1.0f);
    // Straight below the centre, at the same radius as the first sample, the colour must match,
    // which tells a ring from a single dark spot.
    EXPECT_LT(Distance(At(centre + Vector2(0, -32)), ring), 0.1f);
    // The tip sits on the ring's top right, light against it.
    EXPECT_GT(At(centre + Vector2(25, 25)).r, 0.85f);
    // 60 units to the right is beyond the ring and still within the button's half width of 72.
    EXPECT_GT(Distance(At(centre + Vector2(60, 0)), kSea), 1.0f); // still the button's face
}

} // namespace
