/*
 * Checks how the converter places a UI element over a world point: on overlay canvases by its
 * position, on camera canvases by its anchors. The screen is 800 x 600 and the points used for
 * exact figures lie on the camera's axis, so the unshifted result is the centre, (400, 300). Tests
 * set the converter's fields first and then call SetWorldPosition or Validate, which apply them.
 */
#include "WindowFixture.h"

#include "framework/ui/views/WorldSpaceToCanvasSpaceConverter.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/camera/Camera.h"
#include "platform/log/Log.h"

namespace {

using Converter = OrvelCore::Game::UI::WorldSpaceToCanvasSpaceConverter;
using Engine::Vector2;
using Engine::Vector3;

class ConverterTest : public WindowsTest::WindowFixture {
protected:
    ConverterTest() {
        Engine::Screen::SetSize(800, 600);
        Engine::SceneObject* eye = Engine::SceneObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Engine::Camera>();
        Engine::SceneObject* element = MakeUiObject("Element");
        rect = element->GetComponent<UI::RectTransform>();
        converter = element->AddComponent<Converter>();
    }
    // The screen size is global, so it is reset to keep it from reaching later tests.
    ~ConverterTest() override { Engine::Screen::Reset(); }

    Vector3 position() const { return converter->transform()->position(); }

    Engine::Camera* camera = nullptr;
    UI::RectTransform* rect = nullptr;
    Converter* converter = nullptr;
};

TEST_F(ConverterTest, OverlayPlacementFollowsTheScreenPointWithOffsetsMirrorAndBorders) {
    const Vector3 ahead(1.0f, 0.5f, 10.0f);
    // The camera's own projection serves as the reference, so the expected values hold no
    // projection figures.
    const Vector3 screen = camera->WorldToScreenPoint(ahead);
    converter->offset = Vector2(5.0f, -5.0f);
    converter->SetWorldPosition(ahead);
    EXPECT_NEAR(position().x, screen.x + 5.0f, 1e-3f);
    EXPECT_NEAR(position().y, screen.y - 5.0f, 1e-3f);
    EXPECT_EQ(position().z, 0.0f);

    // Behind the camera the point is mirrored before the offset applies.
    const Vector3 behind(1.0f, 0.5f, -10.0f);
    const Vector3 behindScreen = camera->WorldToScreenPoint(behind);
    converter->SetWorldPosition(behind);
    EXPECT_NEAR(position().x, -behindScreen.x + 5.0f, 1e-3f);
    EXPECT_NEAR(position().y, -behindScreen.y - 5.0f, 1e-3f);

    // A followed object wins over the fixed point; the world offset adds to it.
    Engine::SceneObject* target = Engine::SceneObject::Create("Target");
    // With the world offset of 1 in z the followed point is (0, 0, 10), on the axis, which gives
    // the screen centre.
    target->transform()->SetPosition(Vector3(0.0f, 0.0f, 9.0f));
    converter->offset = Vector2(0.0f);
    converter->offsetWorld = Vector3(0.0f, 0.0f, 1.0f);
    converter->SetFollowWorldObject(target->transform());
    EXPECT_NEAR(position().x, 400.0f, 1e-3f);
    EXPECT_NEAR(position().y, 300.0f, 1e-3f);
}

// Without the size only the anchor point is clamped: to 20 at the left and bottom, to 800 - 20 =
// 780 and 600 - 20 = 580 at the right and top. With it, half the element, 50 x 20, is added to the
// margin, giving 70 and 40, or 730 and 560. A side whose flag is not set leaves its axis alone, as
// y = -10 shows in the third case.
TEST_F(ConverterTest, BordersKeepTheAnchorOrTheWholeElementInside) {
    struct Case {
        int borders;
        bool toSize;
        Vector2 target;
        Vector2 expected;
    };
    using B = Converter::Borders;
    // The element is 100 x 40 with its pivot at the centre; the margin is 20.
    const Case cases[] = {
        {B::Left | B::Bottom, false, Vector2(-50.0f, -10.0f), Vector2(20.0f, 20.0f)},
        {B::Right | B::Top, false, Vector2(900.0f, 700.0f), Vector2(780.0f, 580.0f)},
        {B::Left, false, Vector2(-50.0f, -10.0f), Vector2(20.0f, -10.0f)},
        {B::Left | B::Bottom, true, Vector2(-50.0f, -10.0f), Vector2(70.0f, 40.0f)},
        {B::Right | B::Top, true, Vector2(900.0f, 700.0f), Vector2(730.0f, 560.0f)},
    };
    rect->SetSizeDelta(Vector2(100.0f, 40.0f));
    for (const Case& item : cases) {
        converter->borders = item.borders;
        converter->bordersOffset = 20.0f;
        converter->applyBorderToSize = item.toSize;
        // The world point projects to (400, 300), so this offset puts the unclamped result at the
        // target; for x = -50 it is -450.
        converter->offset = item.target - Vector2(400.0f, 300.0f);
        // With the size applied the test reads where the element stands now: put it at the target.
        converter->transform()->SetPosition(Vector3(item.target, 0.0f));
        converter->SetWorldPosition(Vector3(0.0f, 0.0f, 10.0f));
        EXPECT_NEAR(position().x, item.expected.x, 1e-3f) << item.borders << " " << item.toSize;
        EXPECT_NEAR(position().y, item.expected.y, 1e-3f) << item.borders << " " << item.toSize;
    }
}

// The goal lies 100 to the right of 400. A step of 0.02 s covers a fifth of what is left: 20 of
// 100 gives 420, then 16 of 80 gives 436. A step of 0.1 s covers all of it and lands on 500.
TEST_F(ConverterTest, SmoothFollowMovesAShareOfTheWayPerStep) {
    converter->SetWorldPosition(Vector3(0.0f, 0.0f, 10.0f));
    converter->smoothFollow = true;
    converter->offset = Vector2(100.0f, 0.0f);
    converter->Validate(0.02f);
    EXPECT_NEAR(position().x, 420.0f, 1e-3f);
    converter->Validate(0.02f);
    EXPECT_NEAR(position().x, 436.0f, 1e-3f);
    converter->Validate(0.1f);
    EXPECT_NEAR(position().x, 500.0f, 1e-3f);
    // Setting the point jumps.
    converter->offset = Vector2(0.0f);
    converter->SetWorldPosition(Vector3(0.0f, 0.0f, 10.0f));
    EXPECT_NEAR(position().x, 400.0f, 1e-3f);
}

TEST_F(ConverterTest, CameraCanvasesMoveTheAnchorsOtherCanvasesAreRefused) {
    canvas->renderMode = UI::RenderMode::ScreenSpaceCamera;
    converter->offset = Vector2(3.0f, 4.0f);
    converter->SetWorldPosition(Vector3(0.0f, 0.0f, 10.0f));
    // Here the screen point becomes a fraction of the canvas, 0.5 at the centre, and the offset
    // goes into the anchored position.
    EXPECT_NEAR(rect->anchorMin().x, 0.5f, 1e-4f);
    EXPECT_NEAR(rect->anchorMax().y, 0.5f, 1e-4f);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(3.0f, 4.0f));

    canvas->renderMode = UI::RenderMode::WorldSpace;
    converter->updateMethod = OrvelCore::Tools::UpdateMethod::Frame;
    Log::Capture log;
    converter->Validate();
    world.RunFrames(2);
    // One error comes from the direct Validate and one from each of the two frames, as the Frame
    // update method runs the check again.
    EXPECT_EQ(log.Count(Log::Level::Error), 3u);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Does not work with selected type of Canvas."));
}

} // namespace
