/*
 * Sends mouse, touch and focus events through the input layer and checks what three on-screen
 * buttons report. The fixture gives Button, Left and Right listeners that append lines to one
 * shared list, heard. A test queues events, runs frames to deliver them, then compares heard, in
 * order, with the expected lines and looks at which pointer ids the event system still holds. The
 * mouse appears as pointer 0 and fingers as small ids from 1, whatever finger id the event
 * carried.
 */
#include "platform/ui/tests/UiFixture.h"

#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/graphics/Image.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using Input::FingerDown;
using Input::FingerMove;
using Input::FingerUp;
using Input::FocusLost;
using Input::InputEvent;
using Input::MouseButton;
using Input::MouseMove;
using Strings = std::vector<std::string>;

// The window's road into the UI: events queued on the input layer, applied in the Input phase, its
// touches read by the event system, whose pointer events go to the buttons. Window positions
// count from the top-left of the 800 x 600 screen; the centre is (400, 300) either way.
class UiInputChain : public UiTests::UiFixture {
protected:
    UiInputChain() {
        world.Service<Input::InputSystem>();
        auto* canvas = MakeCanvas().sceneObject();
        canvas->AddComponent<UI::GraphicRaycaster>();
        MakeButton("Button", *canvas, {0, 0});
        MakeButton("Left", *canvas, {-200, 0});
        MakeButton("Right", *canvas, {200, 0});
        Frame();
    }
    // A 100 x 100 button noting its events as "<object> <event> #<pointer>" and its clicks as
    // "<object> clicked".
    void MakeButton(const char* name, SceneObject& parent, Vector2 position) {
        SceneObject& object = *MakeRect(name, parent, {100, 100}, position).sceneObject();
        object.AddComponent<UI::Image>();
        auto* trigger = object.AddComponent<UI::EventTrigger>();
        const std::string who = name;
        const std::pair<UI::EventTriggerType, const char*> kinds[] = {
            {UI::EventTriggerType::PointerDown, "down"},
            {UI::EventTriggerType::PointerUp, "up"},
            {UI::EventTriggerType::BeginDrag, "begin"},
            {UI::EventTriggerType::Drag, "drag"},
            {UI::EventTriggerType::EndDrag, "end"}};
        for (const auto& [kind, label] : kinds) {
            // The strings are captured by value because the listener runs in later frames, when
            // MakeButton's locals are gone.
            trigger->AddListener(kind, [this, who, what = std::string(label)](UI::PointerEventData& data) {
                heard.push_back(who + " " + what + " #" + std::to_string(data.pointerId));
            });
        }
        object.AddComponent<UI::Button>()->onClick.AddListener(
            [this, who] { heard.push_back(who + " clicked"); });
    }
    // One frame with these events queued before it.
    void Frame(const std::vector<InputEvent>& events = {}) {
        for (const InputEvent& event : events) {
            world.Service<Input::InputSystem>().Enqueue(event);
        }
        // The qualified name matters: a plain Frame() would pick this method with its default
        // argument and call itself without end.
        UiFixture::Frame();
    }
    UI::EventSystem& events() { return world.Service<UI::EventSystem>(); }

    Strings heard;
};

TEST_F(UiInputChain, TouchesAndTheMouseReachTheButtons) {
    const Vector2 centre{400, 300};
    // Clear of all three buttons: Right covers y 250 to 350 at this x, and this point is at y 100.
    const Vector2 off{600, 100};
    struct Case {
        const char* name;
        std::vector<std::vector<InputEvent>> frames;
        Strings heard;
    };
    // A click needs a release over the pressed button with no drag in between. The mouse drag ends
    // at x 440, still inside Button's 350 to 450, yet no click is expected because the move from
    // 400 to 420 has already begun a drag. The frame that begins a drag also reports its first
    // drag. Losing focus sends up, and end if dragging, but no click.
    const Case cases[] = {
        {"a mouse click",
         {{MouseButton{0, true, centre}}, {}, {MouseButton{0, false, centre}}},
         {"Button down #0", "Button up #0", "Button clicked"}},
        {"a tap within one frame",
         {{FingerDown{77, centre}, FingerUp{77, centre}}},
         {"Button down #1", "Button up #1", "Button clicked"}},
        {"a press held over frames, released where it went down",
         {{FingerDown{5, centre}}, {}, {}, {FingerUp{5, centre}}},
         {"Button down #1", "Button up #1", "Button clicked"}},
        {"a release away from the button",
         {{FingerDown{5, centre}}, {FingerMove{5, off}}, {FingerUp{5, off}}},
         {"Button down #1", "Button begin #1", "Button drag #1", "Button up #1", "Button end #1"}},
        {"a mouse drag",
         {{MouseButton{0, true, centre}},
          {MouseMove{{420, 300}}},
          {MouseMove{{440, 300}}},
          {MouseButton{0, false, {440, 300}}}},
         {"Button down #0", "Button begin #0", "Button drag #0", "Button drag #0", "Button up #0",
          "Button end #0"}},
        {"a press outside released over the button",
         {{FingerDown{5, off}}, {FingerMove{5, centre}}, {FingerUp{5, centre}}},
         {}},
        {"focus lost while pressed",
         {{FingerDown{5, centre}}, {}, {FocusLost{}}},
         {"Button down #1", "Button up #1"}},
        {"focus lost in the frame the touch began",
         {{FingerDown{5, centre}, FocusLost{}}},
         {"Button down #1", "Button up #1"}},
        {"focus lost mid-drag",
         {{MouseButton{0, true, centre}}, {MouseMove{{430, 300}}}, {FocusLost{}}},
         {"Button down #0", "Button begin #0", "Button drag #0", "Button up #0", "Button end #0"}},
        {"the right mouse button", {{MouseButton{1, true, centre}}, {MouseButton{1, false, centre}}}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        heard.clear();
        for (const auto& frame : each.frames) {
            Frame(frame);
        }
        // Two idle frames follow, so that anything delivered late or twice lands in heard before
        // the comparison, and finished pointers are gone before the next case expects its finger
        // to be #1.
        Frame();
        Frame();
        EXPECT_EQ(each.heard, heard);
        EXPECT_TRUE(events().pointerIds().empty());
    }
}

TEST_F(UiInputChain, FingersAndTheMouseArePointersOfTheirOwn) {
    const Vector2 left{200, 300};
    const Vector2 right{600, 300};
    // Fingers 900 and 901 become pointers 1 and 2 in order of arrival, while the mouse keeps 0.
    Frame({MouseButton{0, true, left}, FingerDown{900, right}});
    Frame({FingerDown{901, {400, 300}}});
    EXPECT_EQ((std::vector<int>{0, 1, 2}), events().pointerIds());
    Frame({FingerUp{900, right}});
    // Both events share a frame and take effect in order: the mouse release still clicks Left,
    // then the focus loss lets go of finger 901 without a click.
    Frame({MouseButton{0, false, left}, FocusLost{}});
    Frame();
    EXPECT_EQ((Strings{"Left down #0", "Right down #1", "Button down #2", "Right up #1", "Right clicked",
                       "Left up #0", "Left clicked", "Button up #2"}),
              heard);
    EXPECT_TRUE(events().pointerIds().empty());
}

TEST_F(UiInputChain, PointersSetByAScriptAreLeftAlone) {
    // These two pointers bypass the input layer. They stay pressed while a finger taps, another is
    // held and focus is lost, and none of that may release them.
    events().SetPointer(-1, {400, 300}, true);
    events().SetPointer(7, {200, 300}, true);
    Frame({FingerDown{3, {400, 300}}, FingerUp{3, {400, 300}}});
    Frame({FingerDown{4, {600, 300}}});
    Frame({FocusLost{}});
    Frame();
    EXPECT_EQ((std::vector<int>{-1, 7}), events().pointerIds());
    heard.clear();
    events().SetPointer(-1, {400, 300}, false);
    // Removing a held pointer counts as a release over its button, so Left still clicks, unlike
    // when focus is lost.
    events().RemovePointer(7);
    Frame();
    EXPECT_EQ((Strings{"Button up #-1", "Button clicked", "Left up #7", "Left clicked"}), heard);
}

} // namespace
