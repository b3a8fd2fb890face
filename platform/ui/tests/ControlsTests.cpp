/*
 * Drives a slider and a scroll rect with a simulated pointer, and checks how a canvas placed
 * before a camera maps screen points. Each pointer step sets a position and a pressed state on the
 * event system and then runs a frame, so a press, drag or release comes from the difference
 * between successive steps. Values, anchors and positions are read back after the frame. Positions
 * are pixels on an 800 by 600 screen with y growing upwards.
 */
#include "platform/ui/tests/UiFixture.h"

#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/rect/RectTransformUtility.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using UI::RectTransform;

class UiControls : public UiTests::UiFixture {
protected:
    // The raycaster is what lets the pointer find graphics on this canvas; without it no control
    // below would be hit.
    UiControls()
        : canvas(MakeCanvas()) {
        canvas.sceneObject()->AddComponent<UI::GraphicRaycaster>();
    }
    // A size of zero on anchors that span the parent gives exactly the parent's rect.
    RectTransform& Stretched(const char* name, SceneObject& parent) {
        RectTransform& rect = MakeRect(name, parent, {0, 0});
        rect.SetAnchors({0, 0}, {1, 1});
        return rect;
    }
    // The same pointer id is used throughout, so a press must be followed by a release before the
    // next gesture can begin.
    void Pointer(Vector2 at, bool pressed) {
        world.Service<UI::EventSystem>().SetPointer(-1, at, pressed);
        Frame();
    }
    UI::Canvas& canvas;
};

TEST_F(UiControls, ASliderFollowsThePointerAndShowsItsValue) {
    RectTransform& body = MakeRect("Slider", *canvas.sceneObject(), {200, 20});
    // Gives the slider a graphic for the pointer's ray to hit.
    body.sceneObject()->AddComponent<UI::Image>();
    auto* slider = body.sceneObject()->AddComponent<UI::Slider>();
    RectTransform& fill = Stretched("Fill", *Stretched("Fill Area", *body.sceneObject()).sceneObject());
    RectTransform& handle =
        MakeRect("Handle", *Stretched("Handle Area", *body.sceneObject()).sceneObject(), {10, 0});
    slider->fillRect = &fill;
    slider->handleRect = &handle;
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float value) { changes.push_back(value); });
    Frame();

    // Pressing a quarter of the way along: 2.5, rounded.
    Pointer({300 + 50, 300}, true);
    // The slider spans x 300 to 500, so 350 is 50 / 200 of the range of 10, or 2.5, and the half
    // rounds up to 3. The fill and the handle show the rounded value, 0.3, not the pointer's 0.25.
    EXPECT_FLOAT_EQ(3.0f, slider->value());
    EXPECT_FLOAT_EQ(0.3f, fill.anchorMax().x);
    EXPECT_FLOAT_EQ(0.3f, handle.anchorMin().x);
    // A drag follows the pointer, and past the end it clamps.
    Pointer({380, 300}, true);
    // 80 of 200 pixels is 0.4 of the range.
    EXPECT_FLOAT_EQ(4.0f, slider->value());
    Pointer({600, 300}, true);
    Pointer({600, 300}, false);
    EXPECT_FLOAT_EQ(10.0f, slider->value());
    // One entry for each new value: the release at the same place adds none.
    EXPECT_EQ((std::vector<float>{3.0f, 4.0f, 10.0f}), changes);

    slider->SetValueWithoutNotify(5.0f);
    EXPECT_FLOAT_EQ(0.5f, slider->normalizedValue());
    std::vector<std::string> errors;
    Log::ScopedSink sink([&](const Log::Entry& entry) { errors.push_back(entry.message); });
    // NaN fails every comparison, so clamping alone would not be sure to stop it. The value must
    // stay at 5, with one message and no call to the listener.
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(5.0f, slider->value());
    EXPECT_EQ(1u, errors.size());
    EXPECT_EQ(3u, changes.size());
}

TEST_F(UiControls, AScrollRectDragsItsContentWithinTheViewAndGlidesOn) {
    RectTransform& view = MakeRect("View", *canvas.sceneObject(), {100, 100});
    view.sceneObject()->AddComponent<UI::Image>();
    auto* scroll = view.sceneObject()->AddComponent<UI::ScrollRect>();
    RectTransform& content = MakeRect("Content", *view.sceneObject(), {100, 300});
    // Anchored and pivoted at the top, the content's y is the distance scrolled. It is 300 high in
    // a view of 100, so y runs from 0 (normalized 1, the top) to 200 (normalized 0, the bottom).
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    scroll->content = &content;
    scroll->horizontal = false;
    scroll->movementType = UI::ScrollRect::MovementType::Clamped;
    Frame();
    EXPECT_FLOAT_EQ(1.0f, scroll->verticalNormalizedPosition());

    // The drag starts once past the threshold (at 320) and follows the pointer from there.
    Pointer({400, 300}, true);
    Pointer({400, 320}, true);
    Pointer({400, 420}, true);
    // From 320 to 420 is 100 pixels, half of the 200 that can scroll.
    EXPECT_NEAR(100.0f, content.anchoredPosition().y, 0.01f);
    EXPECT_NEAR(0.5f, scroll->verticalNormalizedPosition(), 0.001f);
    // Far past the end: clamped at the bottom.
    Pointer({400, 900}, true);
    EXPECT_NEAR(200.0f, content.anchoredPosition().y, 0.01f);
    EXPECT_NEAR(0.0f, scroll->verticalNormalizedPosition(), 0.001f);
    Pointer({400, 900}, false);

    // Thrown down: it goes on after the release and slows to a stop, never past the top.
    Pointer({400, 300}, true);
    // The content starts this throw from the bottom, at y 200, so it has room to move down.
    Pointer({400, 280}, true);
    Pointer({400, 250}, true);
    Pointer({400, 220}, false);
    const float released = content.anchoredPosition().y;
    EXPECT_LT(scroll->velocity().y, 0.0f);
    for (int i = 0; i < 300; ++i) {
        Frame();
    }
    EXPECT_LT(content.anchoredPosition().y, released);
    EXPECT_GE(content.anchoredPosition().y, 0.0f);
    // An exact comparison: the speed has to reach zero, not just become small.
    EXPECT_EQ(0.0f, scroll->velocity().y);

    scroll->SetVerticalNormalizedPosition(0.25f);
    // The normalized position counts from the bottom: (1 - 0.25) * 200 = 150.
    EXPECT_NEAR(150.0f, content.anchoredPosition().y, 0.01f);
}

TEST_F(UiControls, ACameraCanvasMapsScreenPointsThroughItsCamera) {
    auto* eye = SceneObject::Create("Camera")->AddComponent<Engine::Camera>();
    // With 90 degrees, half the view's height equals the distance, as tan 45 is 1: 10 units at
    // distance 10, so 20 in all.
    eye->fieldOfView = 90.0f;
    canvas.renderMode = UI::RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = eye;
    canvas.planeDistance = 10.0f;
    UI::Image& image = *MakeRect("Image", *canvas.sceneObject(), {100, 100}, {200, 0})
                            .sceneObject()
                            ->AddComponent<UI::Image>();
    Frame();
    // The canvas fills the view at 10 units: 20 units high for 600 pixels.
    EXPECT_NEAR(10.0f, canvas.transform()->position().z, 1e-4f);
    EXPECT_NEAR(20.0f / 600.0f, canvas.transform()->localScale().x, 1e-6f);
    Vector2 local(0.0f);
    ASSERT_TRUE(UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas.rectTransform(), {0, 0},
                                                                             eye, local));
    // The screen's bottom left corner in canvas units measured from the canvas's centre: half of
    // 800 and of 600.
    EXPECT_NEAR(-400.0f, local.x, 0.01f);
    EXPECT_NEAR(-300.0f, local.y, 0.01f);
    EXPECT_TRUE(
        UI::RectTransformUtility::RectangleContainsScreenPoint(image.rectTransform(), {600, 300}, eye));
    // The image covers x 550 to 650, so the screen's centre misses it.
    EXPECT_FALSE(
        UI::RectTransformUtility::RectangleContainsScreenPoint(image.rectTransform(), {400, 300}, eye));
    // Pointer hits go through the camera too, and draw commands name it.
    UI::PointerEventData data;
    data.position = {600, 300};
    std::vector<UI::RaycastResult> hits;
    world.Service<UI::EventSystem>().RaycastAll(data, hits);
    ASSERT_EQ(1u, hits.size());
    // The distance runs along the ray, not along the camera's axis: 200 pixels are 6.67 units
    // sideways, and with 10 units of depth that makes about 12.02.
    EXPECT_NEAR(std::hypot(10.0f, 200.0f * 20.0f / 600.0f), hits[0].distance, 1e-3f);
    ASSERT_EQ(1u, ui().drawList().commands.size());
    EXPECT_EQ(eye, ui().drawList().commands[0].camera);
    // The way back: the image's world position must project onto the pixel that hit it.
    const Vector2 screen = UI::RectTransformUtility::WorldToScreenPoint(eye, image.transform()->position());
    EXPECT_NEAR(600.0f, screen.x, 0.01f);
    EXPECT_NEAR(300.0f, screen.y, 0.01f);
}

} // namespace
