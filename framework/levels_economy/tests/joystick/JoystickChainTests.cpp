#include "JoystickFixture.h"

#include "platform/engine/core/FrameHook.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Engine::Vector2;
using Engine::Vector3;
using ::testing::ElementsAre;

// The whole road of a touch: scripted finger events into the input layer, its touches handed to the
// UI event system each frame, the event system's pointer events to the catcher,
// the catcher's signals to the joystick, ticked once per frame as its container ticks it.
class JoystickChainTest : public JoystickTests::JoystickFixture {
protected:
    JoystickChainTest() {
        input = &world.Service<Input::InputSystem>();
        MakeJoystick();
        ticks = world.AddHook(
            Engine::FramePhase::Update, [this] { joystick->Tick(); }, Engine::HookOrder::Ticks);
    }
    // Window coordinates count from the top-left of the 800 x 600 screen.
    void Finger(Input::InputEvent event) {
        input->Enqueue(event);
        world.Step(1.0f / 60.0f);
    }

    Input::InputSystem* input = nullptr;
    Engine::FrameHook ticks;
};

TEST_F(JoystickChainTest, AScriptedTouchSteersTheJoysticksWorldDirection) {
    Finger(Input::FingerDown{11, {400, 300}});
    EXPECT_TRUE(joystick->down);
    EXPECT_EQ(catcher->pointerCount(), 1);
    EXPECT_EQ(joystick->downPosition, Vector2(400, 300));

    Finger(Input::FingerMove{11, {420, 300}}); // 20 pixels right
    EXPECT_TRUE(joystick->active);
    EXPECT_NEAR(joystick->worldDirection.x, 0.5f, 1e-4f);
    EXPECT_NEAR(joystick->worldDirection.z, 0.0f, 1e-4f);

    Finger(Input::FingerMove{11, {400, 280}}); // 20 pixels up the screen: world forward
    EXPECT_NEAR(joystick->worldDirection.x, 0.0f, 1e-4f);
    EXPECT_NEAR(joystick->worldDirection.z, 0.5f, 1e-4f);
    EXPECT_NEAR(joystick->deviation, 20.0f, 1e-3f);

    Finger(Input::FingerUp{11, {400, 280}});
    EXPECT_FALSE(joystick->down);
    EXPECT_FALSE(joystick->active);
    EXPECT_EQ(catcher->pointerCount(), 0);
    EXPECT_EQ(heard.front(), "down");
    EXPECT_EQ(heard.back(), "up");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "drag"), 2) << "a drag for each frame of use";
}

TEST_F(JoystickChainTest, AFingerLiftedBehindABlockingDialogStillStopsTheJoystick) {
    Finger(Input::FingerDown{3, {400, 300}});
    Finger(Input::FingerMove{3, {440, 300}});
    ASSERT_TRUE(joystick->active);
    int dialog = 0;
    catcher->blockers.push_back(&dialog);
    Finger(Input::FingerUp{3, {440, 300}});
    EXPECT_FALSE(joystick->active) << "the joystick does not steer on behind the dialog";
    EXPECT_EQ(catcher->pointerCount(), 0);
    heard.clear();
    Finger(Input::FingerDown{4, {100, 100}});
    Finger(Input::FingerMove{4, {200, 100}});
    EXPECT_TRUE(heard.empty()) << "a press made under the dialog is swallowed";
    Finger(Input::FingerUp{4, {200, 100}});
    EXPECT_TRUE(heard.empty());
}

} // namespace
