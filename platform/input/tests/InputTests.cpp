/*
 * Feeds input events to the InputSystem of a world, steps the world by a frame and compares what
 * the state then reports with expected values. Enqueue just queues: touches, keys, buttons and
 * axes change during Step, so a read after Enqueue but before Step still gives the old state. The
 * fixture drives its own world through Frame, while the table tests and the ordering test build
 * local worlds that rely on the screen size the fixture set. The touch table compares lines of
 * text made by Describe, so a mismatch prints in readable form.
 */
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/app/Screen.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

namespace {

using Input::FingerDown;
using Input::FingerMove;
using Input::FingerUp;
using Input::FocusLost;
using Input::InputEvent;
using Input::InputSystem;
using Input::Key;
using Input::KeyCode;
using Input::MouseButton;
using Input::MouseMove;

// Maps a phase to the word used in the expected lines; changing a word here means changing the
// tables below with it.
const char* PhaseName(Input::TouchPhase phase) {
    switch (phase) {
    case Input::TouchPhase::Began:
        return "Began";
    case Input::TouchPhase::Moved:
        return "Moved";
    case Input::TouchPhase::Stationary:
        return "Stationary";
    case Input::TouchPhase::Ended:
        return "Ended";
    case Input::TouchPhase::Canceled:
        return "Canceled";
    }
    // Reached just for a value outside the enumerators. Leaving out a default case lets the
    // compiler warn when a new phase is not handled.
    return "?";
}

// "fingerId phase x,y dx,dy" per touch, in the input state's order.
std::vector<std::string> Describe(const InputSystem& input) {
    std::vector<std::string> lines;
    for (const Input::Touch& touch : input.touches()) {
        std::ostringstream line;
        // Default stream formatting prints whole floats without a decimal point, so 190.0f becomes
        // "190" as the tables write it.
        line << touch.fingerId << ' ' << PhaseName(touch.phase) << ' ' << touch.position.x << ','
             << touch.position.y << ' ' << touch.deltaPosition.x << ',' << touch.deltaPosition.y;
        lines.push_back(line.str());
    }
    return lines;
}

// A world with a 100 x 200 screen: event positions count from the top-left, the state's from the
// bottom-left, so y becomes 200 - y.
class InputTests : public ::testing::Test {
protected:
    // The size is static state that the y flip depends on, so it must be set before the first
    // Step; the destructor resets it so that later tests do not inherit 100 x 200.
    InputTests() { Engine::Screen::SetSize(100, 200); }
    ~InputTests() override { Engine::Screen::Reset(); }

    // Queues the events in order and runs one frame of 1/60 second. Without arguments it runs a
    // frame with no new input, which is how a test sees one-frame states such as "down" expire.
    void Frame(const std::vector<InputEvent>& events = {}) {
        for (const InputEvent& event : events) {
            input.Enqueue(event);
        }
        world.Step(1.0f / 60.0f);
    }

    Engine::World world;
    // Declared after world because members are initialised in order of declaration and this one
    // calls into world.
    InputSystem& input = world.Service<InputSystem>();
};

// One scenario of the touch table. Both outer lists run in step, one entry per frame; an empty
// inner list in events is a frame without input, in touches a frame that shows no touch.
struct TouchCase {
    const char* name;
    // Per frame: the events fed before it, and the touches it shows.
    std::vector<std::vector<InputEvent>> events;
    std::vector<std::vector<std::string>> touches;
};

// Runs each scenario from the table below. In the drag, a move from 10,10 to 15,20 ends at 15,180,
// since 200 - 20 = 180, with delta 5,-10, since 180 - 190 = -10: down the screen is negative.
// Sending the same position again counts as Stationary. In the tap, press and release arrive
// together, yet Began shows first and Ended waits for the next frame, so a reader that polls once
// a frame sees both.
TEST_F(InputTests, TouchPhasesFrameByFrame) {
    const std::vector<TouchCase> cases = {
        {"a tap within one frame shows began, then ended",
         {{FingerDown{7, {10, 10}}, FingerUp{7, {10, 10}}}, {}, {}},
         {{"1 Began 10,190 0,0"}, {"1 Ended 10,190 0,0"}, {}}},
        {"press, hold, drag, lift",
         {{FingerDown{5, {10, 10}}},
          {},
          {FingerMove{5, {15, 20}}},
          {FingerMove{5, {15, 20}}},
          {FingerUp{5, {20, 20}}},
          {}},
         {{"1 Began 10,190 0,0"},
          {"1 Stationary 10,190 0,0"},
          {"1 Moved 15,180 5,-10"},
          {"1 Stationary 15,180 0,0"},
          {"1 Ended 20,180 5,0"},
          {}}},
        {"moving in the frame it began stays began, from where it ended up",
         {{FingerDown{1, {0, 0}}, FingerMove{1, {4, 0}}}, {FingerMove{1, {6, 0}}, FingerMove{1, {9, 0}}}},
         {{"1 Began 4,200 0,0"}, {"1 Moved 9,200 5,0"}}},
        {"two fingers take the lowest free ids; a lifted id is free once its touch is gone",
         {{FingerDown{100, {1, 1}}, FingerDown{200, {2, 2}}},
          {FingerUp{100, {1, 1}}},
          {FingerDown{300, {3, 3}}}},
         {{"1 Began 1,199 0,0", "2 Began 2,198 0,0"},
          {"1 Ended 1,199 0,0", "2 Stationary 2,198 0,0"},
          {"2 Stationary 2,198 0,0", "1 Began 3,197 0,0"}}},
        {"a finger lifted and put down again in one frame is a new touch",
         {{FingerDown{4, {1, 1}}}, {FingerUp{4, {1, 1}}, FingerDown{4, {5, 5}}}, {}},
         {{"1 Began 1,199 0,0"}, {"1 Ended 1,199 0,0", "2 Began 5,195 0,0"}, {"2 Stationary 5,195 0,0"}}},
        {"events of fingers that are not down are ignored; a repeated down moves",
         {{FingerMove{9, {1, 1}}, FingerUp{9, {1, 1}}, FingerDown{2, {1, 1}}}, {FingerDown{2, {3, 1}}}},
         {{"1 Began 1,199 0,0"}, {"1 Moved 3,199 2,0"}}},
        {"focus loss cancels the touches down, and those begun in the frame in the next",
         {{FingerDown{1, {1, 1}}}, {FingerDown{2, {2, 2}}, FocusLost{}}, {}, {FingerMove{1, {5, 5}}}},
         {{"1 Began 1,199 0,0"},
          {"1 Canceled 1,199 0,0", "2 Began 2,198 0,0"},
          {"2 Canceled 2,198 0,0"},
          {}}},
        {"the left mouse button is touch 0; other buttons make no touch",
         {{MouseButton{1, true, {50, 50}}, MouseButton{0, true, {10, 10}}},
          {MouseMove{{20, 10}}},
          {MouseButton{0, false, {20, 10}}, MouseMove{{30, 30}}},
          {}},
         {{"0 Began 10,190 0,0"}, {"0 Moved 20,190 10,0"}, {"0 Ended 20,190 0,0"}, {}}},
        {"a mouse click within one frame, next to a finger",
         {{FingerDown{3, {1, 1}}, MouseButton{0, true, {10, 10}}, MouseButton{0, false, {10, 10}}}, {}},
         {{"1 Began 1,199 0,0", "0 Began 10,190 0,0"}, {"1 Stationary 1,199 0,0", "0 Ended 10,190 0,0"}}},
    };
    for (const TouchCase& each : cases) {
        SCOPED_TRACE(each.name);
        // A fresh world per case, so that touches still down at the end of one scenario cannot
        // take finger ids in the next.
        Engine::World caseWorld;
        InputSystem& state = caseWorld.Service<InputSystem>();
        // Must stop the test on a mismatch, because the loop indexes touches with a frame number
        // bounded by events.
        ASSERT_EQ(each.events.size(), each.touches.size());
        for (std::size_t frame = 0; frame < each.events.size(); ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame + 1));
            for (const InputEvent& event : each.events[frame]) {
                state.Enqueue(event);
            }
            caseWorld.Step(1.0f / 60.0f);
            EXPECT_EQ(Describe(state), each.touches[frame]);
            // The count is a separate accessor from the touches() list that Describe walks, so
            // both are held to the same expectation.
            EXPECT_EQ(state.touchCount(), static_cast<int>(each.touches[frame].size()));
        }
    }
}

// Pins down when queued events become state: within Step, before the hooks of the Input phase run,
// even one added before the service was first asked for.
TEST_F(InputTests, StateChangesOnlyInTheInputPhaseBeforeItsOtherHooks) {
    // A hook registered before the input state exists still sees the frame's new state.
    Engine::World ordered;
    // Starts at -1, which no touch count can be, so a hook that did not run fails the check below.
    int seenInInput = -1;
    int seenInUpdate = -1;
    Engine::FrameHook early = ordered.AddHook(
        Engine::FramePhase::Input, [&] { seenInInput = ordered.Service<InputSystem>().touchCount(); });
    InputSystem& state = ordered.Service<InputSystem>();
    Engine::FrameHook queuesLate = ordered.AddHook(Engine::FramePhase::Update, [&] {
        seenInUpdate = state.touchCount();
        // Queues on the first frame alone; the second Step then has exactly one new finger to take
        // in.
        if (Engine::Time::frameCount() == 1) {
            state.Enqueue(FingerDown{1, {0, 0}});
        }
    });
    state.Enqueue(FingerDown{9, {0, 0}});
    // Before the first Step the event is counted as queued but has made no touch yet.
    EXPECT_EQ(state.touchCount(), 0);
    EXPECT_EQ(state.queuedCount(), 1u);
    ordered.Step(1.0f / 60.0f);
    EXPECT_EQ(seenInInput, 1);
    EXPECT_EQ(seenInUpdate, 1);
    // Queued during the frame: part of the next one.
    EXPECT_EQ(state.touchCount(), 1);
    ordered.Step(1.0f / 60.0f);
    // Finger 9 is still down from the first frame and finger 1, queued during that frame, has now
    // joined it.
    EXPECT_EQ(state.touchCount(), 2);
}

// Walks keys, mouse buttons and a finger through press, hold and release on one shared world, so
// the steps depend on their order: what one Frame leaves held is the starting point of the next.
TEST_F(InputTests, KeysAndButtonsHeldDownAndUp) {
    Frame({Key{KeyCode::Space, true}});
    EXPECT_TRUE(input.GetKey(KeyCode::Space));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.anyKeyDown());
    Frame({Key{KeyCode::Space, true}}); // a repeat while held
    EXPECT_TRUE(input.GetKey(KeyCode::Space));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(input.anyKeyDown());
    Frame({Key{KeyCode::Space, false}});
    EXPECT_FALSE(input.GetKey(KeyCode::Space));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));

    // Pressed and released within one frame: down and up, not held.
    Frame({Key{KeyCode::D, true}, Key{KeyCode::D, false}, Key{KeyCode::A, false}});
    EXPECT_TRUE(input.GetKeyDown(KeyCode::D));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::D));
    EXPECT_FALSE(input.GetKey(KeyCode::D));
    EXPECT_FALSE(input.GetKeyUp(KeyCode::A)); // never held
    // Down and up last a single frame, so a frame without events clears both.
    Frame();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::D));
    EXPECT_FALSE(input.GetKeyUp(KeyCode::D));
    EXPECT_FALSE(input.anyKeyDown());

    Frame({MouseButton{1, true, {30, 40}}});
    EXPECT_TRUE(input.GetMouseButton(1));
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_TRUE(input.anyKeyDown());
    // A button event carries a position that moves the mouse as well: 200 - 40 gives y 160.
    EXPECT_EQ(input.mousePosition(), Engine::Vector2(30, 160));
    Frame({MouseMove{{0, 200}}});
    EXPECT_EQ(input.mousePosition(), Engine::Vector2(0, 0));
    EXPECT_FALSE(input.GetMouseButtonDown(1));
    Frame({MouseButton{1, false, {0, 200}}});
    EXPECT_TRUE(input.GetMouseButtonUp(1));
    EXPECT_FALSE(input.GetMouseButton(1));

    // A finger that touches is a pointer going down too; held or moved, it is not.
    Frame({FingerDown{3, {5, 5}}});
    EXPECT_TRUE(input.anyKeyDown());
    Frame({FingerMove{3, {6, 6}}});
    EXPECT_FALSE(input.anyKeyDown());
}

// Losing focus acts as a release of whatever is held, so a key let go while the window is in the
// background does not stay stuck.
TEST_F(InputTests, FocusLossReleasesKeysAndButtons) {
    Frame({Key{KeyCode::W, true}, MouseButton{0, true, {1, 1}}, MouseButton{2, true, {1, 1}}});
    Frame({FocusLost{}});
    EXPECT_FALSE(input.GetKey(KeyCode::W));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::W));
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_TRUE(input.GetMouseButtonUp(2));
    // W alone would give 1; the axis falls back to 0 in the same frame as the release.
    EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
    // Buttons 0 and 2 were both down, but just the left one makes a touch, hence one touch and not
    // two.
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, Input::TouchPhase::Canceled);
    // The button's own release after the focus came back is no second release.
    Frame({MouseButton{0, false, {1, 1}}});
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    // The canceled touch is gone after its one frame, and the late release does not bring up an
    // Ended one.
    EXPECT_EQ(input.touchCount(), 0);
}

// Opposite directions cancel to 0, and two keys for the same direction still give 1, not 2. The
// letter and the arrow of a direction are interchangeable.
TEST_F(InputTests, AxesFromArrowsAndLetters) {
    struct AxisCase {
        std::vector<KeyCode> held;
        float horizontal;
        float vertical;
    };
    const std::vector<AxisCase> cases = {
        {{}, 0, 0},
        {{KeyCode::RightArrow}, 1, 0},
        {{KeyCode::A}, -1, 0},
        {{KeyCode::LeftArrow, KeyCode::D}, 0, 0},
        {{KeyCode::D, KeyCode::RightArrow}, 1, 0},
        {{KeyCode::W, KeyCode::LeftArrow}, -1, 1},
        {{KeyCode::DownArrow}, 0, -1},
        {{KeyCode::S, KeyCode::UpArrow}, 0, 0},
    };
    for (const AxisCase& each : cases) {
        // A new world per row keeps the keys held in one row out of the next.
        Engine::World caseWorld;
        InputSystem& state = caseWorld.Service<InputSystem>();
        for (KeyCode key : each.held) {
            state.Enqueue(Key{key, true});
        }
        caseWorld.Step(1.0f / 60.0f);
        SCOPED_TRACE(each.held.size());
        EXPECT_EQ(state.GetAxis("Horizontal"), each.horizontal);
        EXPECT_EQ(state.GetAxis("Vertical"), each.vertical);
    }
}

// Bad arguments give a neutral result and one logged error per call. The event for button 7 is
// dropped without a message, which is why the first error is the one about "Jump".
TEST_F(InputTests, MisuseLogsAndReadsNothing) {
    std::vector<std::string> errors;
    Log::ScopedSink sink([&](const Log::Entry& entry) { errors.push_back(entry.message); });
    Frame({MouseButton{7, true, {1, 1}}});
    EXPECT_FALSE(input.anyKeyDown());
    EXPECT_EQ(input.GetAxis("Jump"), 0.0f);
    EXPECT_FALSE(input.GetMouseButton(3));
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    // Stops here on a different count, since the lines below index the list.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("\"Jump\""), std::string::npos);
    EXPECT_NE(errors[1].find("mouse button 3"), std::string::npos);
    EXPECT_NE(errors[2].find("no touch 0"), std::string::npos);
}

// The free functions in namespace Input take no world, yet events queued through them reach the
// fixture's InputSystem, and they read back the state its Step produced.
TEST_F(InputTests, StaticAccessReadsTheCurrentWorld) {
    Input::Enqueue(FingerDown{1, {10, 20}});
    Input::Enqueue(Key{KeyCode::LeftArrow, true});
    world.Step(1.0f / 60.0f);
    // Asking for the service again gives the same object, not a second one.
    EXPECT_EQ(&world.Service<InputSystem>(), &input);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Engine::Vector2(10, 180));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
    EXPECT_TRUE(Input::anyKeyDown());
}

} // namespace
