/*
 * Follows pointer input from the raycast to the handlers it reaches, covering hit order, clicks,
 * drags, several pointers, authored calls, colliders and the input layer. Most tests put triggers
 * on objects, move pointers frame by frame and compare the log in heard, which all triggers share,
 * so it shows the order of events across objects too. Raycast checks skip the pointers and ask for
 * the hits at a point directly. Positions are pixels on an 800 by 600 screen, with y growing
 * upwards except in raw window input.
 */
#include "platform/ui/tests/UiFixture.h"

#include "platform/engine/assets/AuthoredCalls.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/PhysicsRaycaster.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/RectMask2D.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::SceneObject;
using Engine::Vector2;
using UI::EventSystem;
using UI::EventTriggerType;
using UI::Image;

class UiEvents : public UiTests::UiFixture {
protected:
    // Graphics are found through their canvas's raycaster, so every canvas that should take hits
    // in these tests is made here.
    UI::Canvas& RaycastCanvas(const char* name, int order = 0) {
        UI::Canvas& canvas = MakeCanvas(name, order);
        canvas.sceneObject()->AddComponent<UI::GraphicRaycaster>();
        return canvas;
    }
    Image& MakeImage(const char* name, SceneObject& parent, Vector2 size = {100, 100},
                     Vector2 position = {0, 0}) {
        return *MakeRect(name, parent, size, position).sceneObject()->AddComponent<Image>();
    }
    // The names of the objects under a screen point, front to back.
    std::vector<std::string> HitsAt(Vector2 point) {
        // Queries the event system without running a frame or touching any tracked pointer, so the
        // answer reflects the scene as it stands at the call.
        UI::PointerEventData data;
        data.position = point;
        std::vector<UI::RaycastResult> hits;
        events().RaycastAll(data, hits);
        std::vector<std::string> names;
        for (const auto& hit : hits) {
            names.push_back(hit.gameObject->name());
        }
        return names;
    }
    // A trigger on the object noting its events as "<object> <event>".
    UI::EventTrigger& Listen(SceneObject& object) {
        // The trigger listens to press, click and drag kinds alike, so its object can handle all
        // of them for itself and for children without handlers.
        auto* trigger = object.AddComponent<UI::EventTrigger>();
        const std::string who = object.name();
        const std::pair<EventTriggerType, const char*> kinds[] = {
            {EventTriggerType::PointerDown, "down"},   {EventTriggerType::PointerUp, "up"},
            {EventTriggerType::PointerClick, "click"}, {EventTriggerType::BeginDrag, "begin"},
            {EventTriggerType::Drag, "drag"},          {EventTriggerType::EndDrag, "end"}};
        for (const auto& [kind, label] : kinds) {
            // The names are captured by value, because the locals are gone by the time an event
            // arrives.
            trigger->AddListener(kind, [this, who, what = std::string(label)](UI::PointerEventData& data) {
                heard.push_back(who + " " + what +
                                (data.pointerId >= 0 ? " #" + std::to_string(data.pointerId) : ""));
            });
        }
        return *trigger;
    }
    // An event arises from the change since this pointer's last state, so each step needs its own
    // frame; two calls to SetPointer before one frame would not make two steps.
    void Pointer(Vector2 at, bool pressed, int id = -1) {
        events().SetPointer(id, at, pressed);
        Frame();
    }
    EventSystem& events() { return world.Service<EventSystem>(); }

    std::vector<std::string> heard;
};

TEST_F(UiEvents, RaycastsGoFrontToBackByCanvasThenDrawOrderWithGroupsMasksAndAlpha) {
    UI::Canvas& low = RaycastCanvas("Low", 0);
    UI::Canvas& high = RaycastCanvas("High", 1);
    MakeImage("LowBack", *low.sceneObject(), {400, 400});
    MakeImage("LowFront", *low.sceneObject(), {100, 100});
    Image& highImage = MakeImage("HighImage", *high.sceneObject(), {50, 50});
    Frame();
    const Vector2 centre(400, 300);
    // The canvas with the higher order comes first; within a canvas the later sibling is in front.
    EXPECT_EQ((std::vector<std::string>{"HighImage", "LowFront", "LowBack"}), HitsAt(centre));

    // A group that lets rays through removes everything below it; not a raycast target neither.
    auto* group = high.sceneObject()->AddComponent<UI::CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ((std::vector<std::string>{"LowFront", "LowBack"}), HitsAt(centre));
    // Restored before the next switch is tried, so that raycastTarget alone has to explain the
    // same result.
    group->blocksRaycasts = true;
    highImage.raycastTarget = false;
    EXPECT_EQ((std::vector<std::string>{"LowFront", "LowBack"}), HitsAt(centre));

    // A mask hides what lies outside it from rays too.
    auto& window = MakeRect("Window", *high.sceneObject(), {20, 20});
    window.sceneObject()->AddComponent<UI::RectMask2D>();
    MakeImage("Masked", *window.sceneObject(), {200, 200});
    // HighImage is still no raycast target, so Masked stands alone in front. The window reaches
    // from x 390 to 410.
    EXPECT_EQ((std::vector<std::string>{"Masked", "LowFront", "LowBack"}), HitsAt(centre));
    // At x 430 the point lies inside the masked image, which spans 300 to 500, but outside its
    // window.
    EXPECT_EQ((std::vector<std::string>{"LowFront", "LowBack"}), HitsAt(centre + Vector2(30, 0)));

    // The alpha test reads the sprite: transparent on its left half.
    auto texture = std::make_shared<Engine::Texture2D>(2, 1);
    texture->SetPixel(0, 0, Engine::Color::clear());
    texture->SetPixel(1, 0, Engine::Color::white());
    auto sprite = Engine::Sprite::WholeTexture(texture);
    // Covers x 350 to 450 and y 350 to 450, above LowFront, so only LowBack lies behind the points
    // tested.
    Image& shaped = MakeImage("Shaped", *high.sceneObject(), {100, 100}, {0, 100});
    shaped.SetSprite(sprite.get());
    shaped.alphaHitTestMinimumThreshold = 0.5f;
    // At 375 the ray meets the clear pixel, whose alpha 0 is below the threshold of 0.5, and
    // passes on; 425 falls on the opaque one.
    EXPECT_EQ((std::vector<std::string>{"LowBack"}), HitsAt({375, 400}));
    EXPECT_EQ((std::vector<std::string>{"Shaped", "LowBack"}), HitsAt({425, 400}));
}

TEST_F(UiEvents, AClickNeedsTheReleaseOverThePressedObject) {
    UI::Canvas& canvas = RaycastCanvas("Canvas");
    Image& left = MakeImage("Left", *canvas.sceneObject(), {100, 100}, {-100, 0});
    Image& right = MakeImage("Right", *canvas.sceneObject(), {100, 100}, {100, 0});
    Listen(*left.sceneObject());
    Listen(*right.sceneObject());
    Frame();
    Pointer({300, 300}, true);
    // Moved by 5 pixels, too little for a drag, and still over the object that was pressed.
    Pointer({305, 300}, false);
    EXPECT_EQ((std::vector<std::string>{"Left down", "Left up", "Left click"}), heard);
    heard.clear();
    // Letting go does not take the pointer away: it still rests over Left.
    EXPECT_TRUE(events().IsPointerOverGameObject(-1));

    // Pressed on the left, released over the right: no click. Far enough to be a drag, too.
    Pointer({300, 300}, true);
    // Left covers x 250 to 350 and Right 450 to 550. The pressed object keeps the gesture, so the
    // drag, the release and the end go to Left and Right hears nothing, although the pointer is
    // over it. The release comes before the end of the drag.
    Pointer({500, 300}, true);
    Pointer({500, 300}, false);
    EXPECT_EQ((std::vector<std::string>{"Left down", "Left begin", "Left drag", "Left up", "Left end"}),
              heard);
    heard.clear();

    // Over nothing.
    Pointer({10, 10}, true);
    Pointer({10, 10}, false);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(events().IsPointerOverGameObject(-1));
}

TEST_F(UiEvents, DragsStartPastTheThresholdAndGoToTheNearestHandlingParent) {
    UI::Canvas& canvas = RaycastCanvas("Canvas");
    // The list has no graphic of its own. Rays hit Item, which has no handlers, so the events
    // climb to this parent.
    auto& list = MakeRect("List", *canvas.sceneObject(), {300, 300});
    Listen(*list.sceneObject());
    MakeImage("Item", *list.sceneObject(), {100, 100});
    Frame();
    Pointer({400, 300}, true);
    Pointer({409, 300}, true); // 9 px: not yet
    EXPECT_EQ((std::vector<std::string>{"List down"}), heard);
    // The distance counts from the press at 400, not from the last step, and exactly 10 pixels is
    // enough. The drag begins and gives its first drag event in the same frame.
    Pointer({410, 300}, true);
    Pointer({420, 300}, true);
    Pointer({420, 300}, false);
    // No click at the end, though 420 is still over Item: the drag has taken its place.
    EXPECT_EQ((std::vector<std::string>{"List down", "List begin", "List drag", "List drag", "List up",
                                        "List end"}),
              heard);
}

TEST_F(UiEvents, TwoPointersAreTrackedApart) {
    UI::Canvas& canvas = RaycastCanvas("Canvas");
    Image& left = MakeImage("Left", *canvas.sceneObject(), {100, 100}, {-100, 0});
    Image& right = MakeImage("Right", *canvas.sceneObject(), {100, 100}, {100, 0});
    Listen(*left.sceneObject());
    Listen(*right.sceneObject());
    Frame();
    // Both pointers change before a single frame, so one frame has to handle two presses on
    // different objects.
    events().SetPointer(0, {300, 300}, true);
    events().SetPointer(1, {500, 300}, true);
    Frame();
    events().SetPointer(1, {500, 300}, false);
    Frame();
    events().SetPointer(0, {300, 300}, false);
    // Pointer 1 was released a frame earlier, so taking it away adds no event.
    events().RemovePointer(1);
    Frame();
    EXPECT_EQ((std::vector<std::string>{"Left down #0", "Right down #1", "Right up #1", "Right click #1",
                                        "Left up #0", "Left click #0"}),
              heard);
    // A released pointer stays known until it is removed, so 0 is still listed.
    EXPECT_EQ(std::vector<int>{0}, events().pointerIds());
}

TEST_F(UiEvents, ButtonsClickWhileInteractableAndListenersMayLeaveMidClick) {
    UI::Canvas& canvas = RaycastCanvas("Canvas");
    Image& image = MakeImage("Button", *canvas.sceneObject());
    auto* button = image.sceneObject()->AddComponent<UI::Button>();
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference, and filled in below
    // before any click reads it.
    UI::ListenerHandle second;
    button->onClick.AddListener([&] {
        calls.push_back("first");
        // Removes a listener whose turn has not come in the running call: it must be skipped,
        // while the third still runs. Later clicks repeat the removal with a handle that is
        // already gone, which must change nothing.
        button->onClick.RemoveListener(second);
    });
    second = button->onClick.AddListener([&] { calls.push_back("second"); });
    const UI::ListenerHandle third = button->onClick.AddListener([&] { calls.push_back("third"); });
    Frame();
    auto click = [&] {
        Pointer({400, 300}, true);
        Pointer({400, 300}, false);
    };
    click();
    EXPECT_EQ((std::vector<std::string>{"first", "third"}), calls);
    // Leaves just the first listener for the checks below.
    button->onClick.RemoveListener(third);
    calls.clear();

    // Pressed: tinted; a group that is not interactable stops clicks and shows the disabled tint.
    Pointer({400, 300}, true);
    // The tint changes with the press itself; the release brings back white.
    EXPECT_EQ(button->colors.pressedColor, image.tint());
    Pointer({400, 300}, false);
    EXPECT_EQ(Engine::Color::white(), image.tint());
    calls.clear();
    auto* group = canvas.sceneObject()->AddComponent<UI::CanvasGroup>();
    // The group sits on the canvas, so the button must heed its parents' state as well as its own.
    group->interactable = false;
    click();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(button->colors.disabledColor, image.tint());
    // Switched back before the button's own flag is tried, so each of the two has to stop the
    // click alone.
    group->interactable = true;
    button->SetInteractable(false);
    click();
    EXPECT_TRUE(calls.empty());
    button->SetInteractable(true);
    click();
    // Only the first listener is left, and a single entry shows that the blocked clicks were
    // dropped rather than kept for later.
    EXPECT_EQ(std::vector<std::string>{"first"}, calls);
}

TEST_F(UiEvents, AHitNobodyHandlesSwallowsTheEvent) {
    UI::Canvas& canvas = RaycastCanvas("Canvas");
    Image& below = MakeImage("Below", *canvas.sceneObject(), {300, 300});
    Listen(*below.sceneObject());
    // Blocker lies in front of Below and neither it nor its parents listen. The event climbs
    // through parents but does not move on to the next hit.
    MakeImage("Blocker", *canvas.sceneObject(), {100, 100});
    Frame();
    Pointer({400, 300}, true);
    Pointer({400, 300}, false);
    EXPECT_TRUE(heard.empty());
    // Blocker ends at x 450 and Below at 550, so this point reaches Below directly.
    Pointer({520, 300}, true);
    Pointer({520, 300}, false);
    EXPECT_EQ((std::vector<std::string>{"Below down", "Below up", "Below click"}), heard);
}

// The target of authored calls: notes what it is called with where the test reads it.
class CallNotes : public Engine::Component {
public:
    // Must be set before any authored call runs, since the calls write through it unchecked.
    std::vector<std::string>* heard = nullptr;
};

TEST_F(UiEvents, AuthoredEntriesRunBeforeCodeListenersWithTheEventAndSkipDestroyedTargets) {
    // Names have to be registered before an entry can add them. This form takes the event as well;
    // the one below takes just the target.
    Engine::AuthoredCalls::Register<CallNotes, UI::PointerEventData>(
        "Note", [](CallNotes& notes, UI::PointerEventData& event) {
            notes.heard->push_back(notes.name() + " noted #" + std::to_string(event.pointerId));
        });
    Engine::AuthoredCalls::Register<CallNotes>(
        "Tap", [](CallNotes& notes) { notes.heard->push_back(notes.name() + " tapped"); });
    UI::Canvas& canvas = RaycastCanvas("Canvas");
    Image& image = MakeImage("Target", *canvas.sceneObject());
    // The calls may aim anywhere: here at notes on the trigger's object and on another one.
    auto* own = image.sceneObject()->AddComponent<CallNotes>();
    auto* other = SceneObject::Create("Other")->AddComponent<CallNotes>();
    for (CallNotes* notes : {own, other}) {
        notes->heard = &heard;
    }
    UI::EventTrigger& trigger = Listen(*image.sceneObject());
    // The entries are filled before they go into the trigger, because the braced list copies them.
    UI::EventTrigger::Entry down{EventTriggerType::PointerDown, {}};
    EXPECT_TRUE(down.callback.Add(*other, "Tap"));
    UI::EventTrigger::Entry click{EventTriggerType::PointerClick, {}};
    EXPECT_TRUE(click.callback.Add(*own, "Note"));
    // Two calls in one entry run in the order they were added: the trigger's own object first,
    // then the other.
    EXPECT_TRUE(click.callback.Add(*other, "Note"));
    EXPECT_FALSE(click.callback.Add(*own, "Vanish")) << "an unknown name adds nothing";
    trigger.triggers = {down, click};
    Frame();

    // Pointer id 4 makes it visible that the event itself reaches the calls. The listeners were
    // added before the entries were set, yet the authored calls must come first.
    Pointer({400, 300}, true, 4);
    Pointer({400, 300}, false, 4);
    EXPECT_EQ((std::vector<std::string>{"Other tapped", "Target down #4", "Target up #4", "Target noted #4",
                                        "Other noted #4", "Target click #4"}),
              heard);

    heard.clear();
    // Takes away the target of one call in each entry. Those calls drop out without stopping the
    // rest, so the click entry still runs the call on the trigger's own object.
    world.DestroyImmediate(other->sceneObject());
    Pointer({400, 300}, true, 4);
    Pointer({400, 300}, false, 4);
    EXPECT_EQ(
        (std::vector<std::string>{"Target down #4", "Target up #4", "Target noted #4", "Target click #4"}),
        heard);
}

TEST_F(UiEvents, CollidersBehindTheUiTakeHitsNearestFirstAndOnlyWhereNoUiCoversThem) {
    // A camera 10 units before the origin looking along +z, and two boxes on its axis.
    SceneObject* eye = SceneObject::Create("Camera");
    eye->transform()->SetPosition({0, 0, -10});
    eye->AddComponent<Engine::Camera>();
    auto* rays = eye->AddComponent<UI::PhysicsRaycaster>();
    SceneObject* near = nullptr;
    // Far is made first, so nearest first cannot simply be the order of creation.
    for (const auto& [name, z] : {std::pair{"Far", 5.0f}, std::pair{"Near", 0.0f}}) {
        SceneObject* box = SceneObject::Create(name);
        // Each turn overwrites it, so the box at z 0 must stay last in the list for the name to
        // fit.
        near = box;
        box->transform()->SetPosition({0, 0, z});
        box->AddComponent<Physics::BoxCollider>()->SetSize({2, 2, 2});
    }
    UI::Canvas& canvas = RaycastCanvas("Hud");
    // A panel over the left part of the screen, and one over the centre that lets rays through.
    MakeImage("Left", *canvas.sceneObject(), {200, 600}, {-300, 0});
    Image& glass = MakeImage("Glass", *canvas.sceneObject(), {100, 100});
    // The panel is drawn over the centre but takes no rays, so the boxes behind it can be hit.
    glass.raycastTarget = false;
    Frame();

    EXPECT_EQ((std::vector<std::string>{"Near", "Far"}), HitsAt({400, 300}));
    EXPECT_EQ((std::vector<std::string>{"Left"}), HitsAt({100, 300}));
    EXPECT_TRUE(HitsAt({700, 300}).empty()); // beside the boxes
    // Switched off, or limited to a shorter reach, the raycaster finds less.
    rays->maxDistance = 10.0f;
    EXPECT_EQ((std::vector<std::string>{"Near"}), HitsAt({400, 300}));
    rays->SetEnabled(false);
    EXPECT_TRUE(HitsAt({400, 300}).empty());
    rays->SetEnabled(true);

    // Events reach the nearest collider's object; the UI panel keeps them from what lies behind it.
    Listen(*near);
    Pointer({400, 300}, true);
    Pointer({400, 300}, false);
    EXPECT_EQ((std::vector<std::string>{"Near down", "Near up", "Near click"}), heard);
    // The pointer still rests on the box that took the click, but only hits on the UI count here.
    EXPECT_FALSE(events().IsPointerOverGameObject());
}

TEST_F(UiEvents, TheInputLayersMouseAndFingersArePointers) {
    UI::Canvas& canvas = RaycastCanvas("Hud");
    Listen(*MakeImage("Left", *canvas.sceneObject(), {200, 600}, {-300, 0}).sceneObject());
    Listen(*MakeImage("Right", *canvas.sceneObject(), {200, 600}, {300, 0}).sceneObject());
    Frame();

    // Window positions count from the top left; the mouse's left button is touch 0.
    Input::Enqueue(Input::MouseButton{0, true, {100, 200}});
    // The device's own finger id, 77, is not passed on: with the mouse holding 0, the finger
    // becomes pointer 1.
    Input::Enqueue(Input::FingerDown{77, {700, 200}});
    Frame();
    // The mouse goes first while the finger stays down, to show that the finger keeps its number 1
    // and is not moved to 0.
    Input::Enqueue(Input::MouseButton{0, false, {100, 200}});
    Frame();
    Input::Enqueue(Input::FingerUp{77, {700, 200}});
    Frame();
    EXPECT_EQ((std::vector<std::string>{"Left down #0", "Right down #1", "Left up #0", "Left click #0",
                                        "Right up #1", "Right click #1"}),
              heard);
    // One frame beyond the release, which needed the pointer for its up and click. Pointers set by
    // hand stay listed until removed; these go by themselves.
    Frame();
    EXPECT_TRUE(events().pointerIds().empty()); // lifted fingers leave
}

} // namespace
