/*
 * Exercises the helpers for rectangles, scrolling, pointers, addresses and files against a live
 * world. The base fixture gives each test an 800 by 600 screen, a canvas and a list of logged
 * messages; the derived one adds a scratch folder on disk. Layout results are checked straight
 * after a call, while pointer states and timed scrolling need the world to be stepped first.
 * Several tests also check the message list, since some failures are reported only there.
 */
#include "foundation/tools/ApplicationUtils.h"
#include "foundation/tools/CanvasUtils.h"
#include "foundation/tools/FileSystemUtils.h"
#include "foundation/tools/OVWebGLHelper.h"
#include "foundation/tools/RectTransformExtensions.h"
#include "foundation/tools/RectTransformUtils.h"
#include "foundation/tools/ScrollRectExtensions.h"
#include "foundation/tools/TextureSpriteUtils.h"
#include "foundation/tools/UiUtils.h"
#include "foundation/tools/UrlUtils.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/graphics/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace Ext = OrvelCore::Tools::RectTransformExtensions;
using Engine::SceneObject;
using Engine::Vector2;
using UI::RectTransform;

class UiUtilities : public ::testing::Test {
protected:
    UiUtilities() {
        // Set before the canvas is created, so that its layout starts from a known size; the
        // pointer test relies on (400, 300) being the middle of the screen.
        Engine::Screen::SetSize(800, 600);
        canvas = SceneObject::Create("Canvas")->AddComponent<UI::Canvas>();
        canvas->sceneObject()->AddComponent<UI::GraphicRaycaster>();
        world.Step(1.0f / 60.0f);
    }
    // Screen and application settings are global, so they are put back for the tests that follow.
    ~UiUtilities() override {
        Engine::Screen::Reset();
        Engine::Application::Reset();
    }
    // Creates a child rectangle under the given parent. The size delta equals the real size only
    // while the anchors coincide, as they do for the rectangles made here; with the anchors apart,
    // the parent's size would be added.
    RectTransform& Rect(const char* name, SceneObject& parent, Vector2 size, Vector2 position = {0, 0}) {
        RectTransform& rect = UI::RectOf(*SceneObject::Create(name, parent.transform()));
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    Engine::World world;
    UI::Canvas* canvas = nullptr;
    std::vector<std::string> errors;
    // The callback filters nothing, so an empty list means that no message of any kind reached it.
    // It is declared after the list because it writes to it.
    Log::ScopedSink sink{[this](const Log::Entry& entry) { errors.push_back(entry.message); }};
};

TEST_F(UiUtilities, SetSizeGrowsAboutThePivot) {
    struct Case {
        Vector2 pivot;
        Vector2 offsetMin;
        Vector2 offsetMax;
    };
    // Growing from 100 to 200 wide adds 100. With the pivot at the left edge all of it goes right,
    // from -50..50 to -50..150; with the pivot in the middle each side gets 50, giving -100..100.
    const std::vector<Case> cases{{{0, 0}, {-50, -50}, {150, 50}}, {{0.5f, 0.5f}, {-100, -50}, {100, 50}}};
    for (const Case& c : cases) {
        RectTransform& rect = Rect("Rect", *canvas->sceneObject(), {100, 100});
        rect.SetPivot(c.pivot);
        const Vector2 before = rect.offsetMin();
        Ext::SetSize(rect, Vector2(200, 100));
        // Changing the pivot has already shifted the rectangle, so the edges are measured from
        // where it stood just before SetSize. Adding (-50, -50) restates them as if it had started
        // centred: for pivot (0, 0) the right edge is 200 - 0 - 50 = 150.
        EXPECT_EQ(c.offsetMin, rect.offsetMin() - before + Vector2(-50, -50));
        EXPECT_EQ(c.offsetMax, rect.offsetMax() - before + Vector2(-50, -50));
        EXPECT_EQ(Vector2(200, 100), rect.rect().size());
    }
    RectTransform& rect = Rect("Other", *canvas->sceneObject(), {100, 100});
    Ext::SetWidth(rect, 30);
    Ext::SetHeight(rect, 40);
    EXPECT_EQ(Vector2(30, 40), rect.rect().size());
    Ext::SetSize(rect, 25);
    EXPECT_EQ(Vector2(25, 25), rect.rect().size());
}

TEST_F(UiUtilities, ContainsUsesTheAnchoredPositionWithItsEdges) {
    RectTransform& rect = Rect("Rect", *canvas->sceneObject(), {100, 50}, {10, 0});
    rect.SetPivot({0, 0}); // plays no part
    // Position (10, 0) and size (100, 50) give -40..60 across and -25..25 up, and both tested
    // corners count as inside.
    EXPECT_TRUE(Ext::Contains(rect, {60, 25}));
    EXPECT_TRUE(Ext::Contains(rect, {-40, -25}));
    EXPECT_FALSE(Ext::Contains(rect, {60.5f, 0}));
    // Without a source rectangle the bounds are empty.
    EXPECT_EQ(Engine::Vector3(0.0f), Ext::TransformBoundsTo(nullptr, *rect.transform()).size());
    const Engine::Bounds box = Ext::TransformBoundsTo(&rect, *canvas->transform());
    EXPECT_EQ(Engine::Vector3(100, 50, 0), box.size());
    // Here the pivot does count: with (0, 0) the rectangle runs from 10 to 110 and from 0 to 50,
    // so its centre is (60, 25).
    EXPECT_EQ(Engine::Vector3(60, 25, 0), box.center());
}

TEST_F(UiUtilities, ScrollToCenterAndTheNormalisedDistanceOfContentThatFits) {
    RectTransform& view = Rect("View", *canvas->sceneObject(), {100, 100});
    auto* scroll = view.sceneObject()->AddComponent<UI::ScrollRect>();
    RectTransform& content = Rect("Content", *view.sceneObject(), {100, 500});
    scroll->content = &content;
    // Content 500 high in a 100 high view: 400 to scroll; start at the middle.
    EXPECT_FLOAT_EQ(0.5f, scroll->verticalNormalizedPosition());
    // Axis 1 is the vertical one: 100 of the 400 that can be scrolled is 0.25. An axis of 3 is
    // refused with an exception.
    EXPECT_FLOAT_EQ(0.25f, OrvelCore::Tools::ScrollRectExtensions::NormalizeScrollDistance(*scroll, 1, 100));
    EXPECT_THROW(OrvelCore::Tools::ScrollRectExtensions::NormalizeScrollDistance(*scroll, 3, 1),
                 std::out_of_range);

    RectTransform& centred = Rect("Centred", *content.sceneObject(), {100, 20}, {0, 0});
    OrvelCore::Tools::ScrollRectExtensions::ScrollToCenter(*scroll, centred);
    EXPECT_FLOAT_EQ(0.5f, scroll->verticalNormalizedPosition());
    RectTransform& below = Rect("Below", *content.sceneObject(), {100, 20}, {0, -1000});
    // The item lies far below the content, whose lower edge is 250 under its middle, so the
    // position stops at the bottom end, 0.
    OrvelCore::Tools::ScrollRectExtensions::ScrollToCenter(*scroll, below);
    EXPECT_FLOAT_EQ(0.0f, scroll->verticalNormalizedPosition());
    // With a duration it moves there over time.
    RectTransform& high = Rect("High", *content.sceneObject(), {100, 20}, {0, 100});
    // The item is 100 above the middle of the content: 0.5 + 100 / 400 = 0.75. The position is
    // still 0 right after the call, because no time has passed yet.
    OrvelCore::Tools::ScrollRectExtensions::ScrollToCenter(*scroll, high, 0.5f);
    EXPECT_FLOAT_EQ(0.0f, scroll->verticalNormalizedPosition());
    world.RunFor(0.6f);
    EXPECT_NEAR(0.75f, scroll->verticalNormalizedPosition(), 1e-4f);

    // Content that fits cannot scroll: the distance is 0 and the position stays.
    content.SetSizeDelta({100, 100});
    // The content is now as high as the view, which leaves a scroll range of 0 that must not be
    // divided by.
    EXPECT_FLOAT_EQ(0.0f, OrvelCore::Tools::ScrollRectExtensions::NormalizeScrollDistance(*scroll, 1, 30));
    const float before = scroll->verticalNormalizedPosition();
    OrvelCore::Tools::ScrollRectExtensions::ScrollToCenter(*scroll, high);
    EXPECT_FLOAT_EQ(before, scroll->verticalNormalizedPosition());
}

TEST_F(UiUtilities, KeepInsideParentPushesInAndCoversWhenLarger) {
    RectTransform& parent = Rect("Parent", *canvas->sceneObject(), {200, 100});
    RectTransform& child = Rect("Child", *parent.sceneObject(), {50, 50}, {180, 0});
    OrvelCore::Tools::RectTransformUtils::KeepInsideParent(child, false, 5);
    // The parent spans -100..100 and the margin of 5 leaves 95 on the right. The child is 50 wide,
    // so its centre ends at 95 - 25 = 70.
    EXPECT_EQ(Vector2(70, 0), child.anchoredPosition());
    RectTransform& wide = Rect("Wide", *parent.sceneObject(), {300, 50}, {10, 0});
    OrvelCore::Tools::RectTransformUtils::KeepInsideParent(wide);
    const auto corners = wide.GetWorldCorners();
    const auto parentCorners = parent.GetWorldCorners();
    // Corner 0 is the lower left and corner 2 the upper right, so the wider child has to reach
    // past the parent, or at least touch it, on both sides.
    EXPECT_LE(corners[0].x, parentCorners[0].x);
    EXPECT_GE(corners[2].x, parentCorners[2].x);
    EXPECT_TRUE(errors.empty());

    // The parent here has an ordinary transform, so there is no rectangle to keep the child
    // inside.
    RectTransform& loose =
        UI::RectOf(*SceneObject::Create("Loose", SceneObject::Create("Plain")->transform()));
    OrvelCore::Tools::RectTransformUtils::KeepInsideParent(loose);
    EXPECT_EQ(std::vector<std::string>{"Parent is not RectTransform"}, errors);
}

TEST_F(UiUtilities, WorldPointsBecomeCanvasPointsAndPointersAreSeenOverTheUi) {
    auto* camera = SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    // The point lies straight ahead of the camera, which projects it to the middle of the screen
    // and so to the canvas origin.
    const Engine::Vector3 local =
        OrvelCore::Tools::CanvasUtils::ConvertWorldPosToRectTransformWithScreenSpaceOverlay(
            {0, 0, 10}, *camera, canvas->rectTransform());
    EXPECT_NEAR(0.0f, local.x, 1e-3f);
    EXPECT_NEAR(0.0f, local.y, 1e-3f);

    Rect("Image", *canvas->sceneObject(), {100, 100}).sceneObject()->AddComponent<UI::Image>();
    auto& events = world.Service<UI::EventSystem>();
    events.SetPointer(-1, {400, 300}, false);
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(OrvelCore::Tools::UiUtils::IsPointerOverUIObject());
    EXPECT_TRUE(OrvelCore::Tools::UiUtils::IsPointerOverSceneObject());
    // Pointer -1 leaves the image, so from here only pointer 0 can make the answers true.
    events.SetPointer(-1, {10, 10}, false);
    events.SetPointer(0, {400, 300}, true);
    world.Step(1.0f / 60.0f);
    EXPECT_TRUE(OrvelCore::Tools::UiUtils::IsPointerOverSceneObject());
    EXPECT_TRUE(OrvelCore::Tools::UiUtils::IsPointerOverUIObject());
    world.Step(1.0f / 60.0f); // the touch no longer just began
    // A touch counts for this call only in the frame in which it begins, although it has not moved
    // off the image.
    EXPECT_FALSE(OrvelCore::Tools::UiUtils::IsPointerOverSceneObject());
}

TEST_F(UiUtilities, UrlsAndMailAddressesAreEscaped) {
    using OrvelCore::Tools::UrlUtils::MyEscapeURL;
    EXPECT_EQ("a%20b", MyEscapeURL("a b"));
    EXPECT_EQ("a%2Bb%26c%3Dd", MyEscapeURL("a+b&c=d"));
    // One character of three UTF-8 bytes, each escaped on its own.
    EXPECT_EQ("%E6%B7%B1", MyEscapeURL("深"));
    std::string opened;
    // Records the address instead of opening it. It refers to a local variable, so it must not be
    // called once the test body has ended.
    Engine::Application::SetUrlOpener([&](std::string_view url) {
        opened = std::string(url);
        return true;
    });
    OrvelCore::Tools::UrlUtils::SendEmail("me@x.io?cc=spy@y.io", "Hi there", "a&b");
    // The question mark and equals sign of the address are escaped too, so the cc stays part of
    // the recipient and does not become a field of the mail.
    EXPECT_EQ("mailto:me%40x.io%3Fcc%3Dspy%40y.io?subject=Hi%20there&body=a%26b", opened);
    EXPECT_FALSE(OrvelCore::Tools::OVWebGLHelper::IsMobileBrowser());
    EXPECT_FALSE(OrvelCore::Tools::OVWebGLHelper::WindowFocus());
    // Quitting only records the request and its exit code, which is why the test can go on and
    // read them.
    OrvelCore::Tools::ApplicationUtils::Quit(3);
    EXPECT_TRUE(Engine::Application::isQuitRequested());
    EXPECT_EQ(3, Engine::Application::exitCode());
}

class UiFileUtilities : public UiUtilities {
protected:
    UiFileUtilities()
        : root(std::filesystem::temp_directory_path() / ("ui-files-" + std::to_string(::getpid()))) {
        // Clears what an earlier run with the same process id may have left behind.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    ~UiFileUtilities() override { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

TEST_F(UiFileUtilities, PngsAreSavedWithTheirExtensionAndLoadBack) {
    namespace Textures = OrvelCore::Tools::TextureSpriteUtils;
    Engine::Texture2D texture(3, 2);
    texture.SetPixel(0, 0, Engine::Color::red());
    texture.SetPixel(2, 1, {0, 0, 1, 0.5f});
    // The shots folder does not exist yet, so saving has to create it.
    ASSERT_TRUE(Textures::SavePng(texture, root / "shots" / "x.jpg"));
    EXPECT_TRUE(std::filesystem::exists(root / "shots" / "x.png"));
    EXPECT_FALSE(std::filesystem::exists(root / "shots" / "x.jpg"));
    const auto loaded = Textures::LoadTexturePng(root / "shots" / "x.png");
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ(3, loaded->width());
    EXPECT_EQ(2, loaded->height());
    EXPECT_EQ(Engine::Color::red(), loaded->GetPixel(0, 0));
    // One half has no exact value in eight bits: 127 / 255 is about 0.498 and 128 / 255 about
    // 0.502, hence the tolerance.
    EXPECT_NEAR(0.5f, loaded->GetPixel(2, 1).a, 0.01f);
    const auto sprite = Textures::LoadSpritePNG(root / "shots" / "x.png");
    ASSERT_NE(nullptr, sprite);
    EXPECT_EQ(Vector2(0.5f), sprite->pivot());
    EXPECT_FLOAT_EQ(100.0f, sprite->pixelsPerUnit());
    EXPECT_FLOAT_EQ(3.0f, sprite->rect().width);

    // A missing file gives null silently, whereas a file that cannot be decoded gives null and one
    // message with its name.
    EXPECT_EQ(nullptr, Textures::LoadTexturePng(root / "none.png"));
    EXPECT_TRUE(errors.empty());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load.
    std::ofstream(root / "text.png") << "not an image";
    EXPECT_EQ(nullptr, Textures::LoadSpritePNG(root / "text.png"));
    ASSERT_EQ(1u, errors.size());
    EXPECT_NE(std::string::npos, errors[0].find("text.png"));
}

TEST_F(UiFileUtilities, DeletingAFolderNeverFollowsItsLinksOut) {
    const auto outside = root / "outside";
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "keep.txt") << "keep";
    const auto target = root / "target";
    std::filesystem::create_directories(target / "sub");
    std::ofstream(target / "sub" / "gone.txt") << "gone";
    // The link sits inside the folder to be deleted and points out of it: the link must go, but
    // keep.txt behind it must stay.
    std::filesystem::create_directory_symlink(outside, target / "sub" / "link");
    EXPECT_TRUE(OrvelCore::Tools::FileSystemUtils::DeleteDirectory(target));
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_TRUE(std::filesystem::exists(outside / "keep.txt"));
    // Missing already: done.
    EXPECT_TRUE(OrvelCore::Tools::FileSystemUtils::DeleteDirectory(target));
    EXPECT_TRUE(errors.empty());
}

} // namespace
