/*
 * Drives the joystick controller by handing pointer events straight to the catcher and ticking by
 * hand, without the input layer. A typical test changes the settings, calls MakeJoystick, then
 * Down, Move and Tick, and checks the joystick's public state and the signals gathered in `heard`.
 * Settings that Construct reads have to be changed before MakeJoystick. A release takes effect at
 * once, while the tests tick after a move before they look at directions.
 */
#include "JoystickFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using Engine::Vector2;
using Engine::Vector3;
using JoystickTests::JoystickSettings;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Stiffness = JoystickSettings::Stiffness;

// Compares by component within 1e-4. A failure is reported at the lines of this helper, so `what`
// is the part that tells which table row went wrong.
void ExpectNear(Vector2 expected, Vector2 actual, const std::string& what) {
    EXPECT_NEAR(expected.x, actual.x, 1e-4f) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-4f) << what;
}
void ExpectNear(Vector3 expected, Vector3 actual, const std::string& what) {
    EXPECT_NEAR(expected.x, actual.x, 1e-4f) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-4f) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-4f) << what;
}

class JoystickTest : public JoystickTests::JoystickFixture {};

// ResetSettings goes back to a default-constructed object instead of loading the asset again, so
// the other tests rely on the two agreeing. Some fields are compared with literals, which also
// pins the numbers used in this file: radius 40 and activation offset 5.
TEST_F(JoystickTest, TheShippedSettingsAreTheDefaults) {
    ASSERT_NE(settings, nullptr);
    const JoystickSettings defaults;
    EXPECT_EQ(settings->visibility, JoystickSettings::Visibility::User);
    EXPECT_EQ(settings->useLastDirection, defaults.useLastDirection);
    EXPECT_EQ(settings->defaultDirection, Vector2(0, -1));
    EXPECT_EQ(settings->origin, defaults.origin);
    EXPECT_EQ(settings->angleMinMax, Vector2(-180, 180));
    EXPECT_EQ(settings->radius, 40.0f);
    EXPECT_EQ(settings->offsetToEnable, 5.0f);
    EXPECT_EQ(settings->rotateScreenToWorld, Vector3(90, 0, 0));
    EXPECT_TRUE(settings->IsStiffnessNone());
    EXPECT_EQ(settings->deviationExtremes, Vector2(0, 1));
    EXPECT_TRUE(settings->activateAtStart);
    EXPECT_TRUE(settings->followWhenOutside);
}

// One row per rule, each with a fresh joystick. With the shipped radius of 40, a finger 20 units
// away gives 20 / 40 = 0.5. At canvas scale 2 the radius covers 80 pixels, so 40 pixels give the
// same 0.5 while the deviation stays in pixels, 40. Directions are worked out below the activation
// offset too: 3 / 40 = 0.075 with the joystick still inactive.
TEST_F(JoystickTest, DirectionsAndDeflectionFollowTheFingerByTheSettings) {
    struct Case {
        const char* what;
        std::function<void(JoystickSettings&)> configure;
        float canvasScale;
        Vector2 finger; // from the down point at (400, 300)
        Vector2 screenDirection;
        Vector3 worldDirection;
        float deviationNormalized;
        float deviation;
        bool active;
    };
    // Sine and cosine of 45 degrees are equal, so this one value serves as both components of a
    // direction on the sector's edge.
    const float s45 = std::sin(45.0f * 3.14159265f / 180.0f);
    const auto none = [](JoystickSettings&) {};
    const Case cases[] = {
        {"default, 20 units right", none, 1.0f, {20, 0}, {0.5f, 0}, {0.5f, 0, 0}, 0.5f, 20.0f, true},
        {"up maps to world forward", none, 1.0f, {0, 20}, {0, 0.5f}, {0, 0, 0.5f}, 0.5f, 20.0f, true},
        {"radius in canvas units", none, 2.0f, {40, 0}, {0.5f, 0}, {0.5f, 0, 0}, 0.5f, 40.0f, true},
        {"under the activation offset", none, 1.0f, {3, 0}, {0.075f, 0}, {0.075f, 0, 0}, 0.075f, 3.0f, false},
        {"on the down point", none, 1.0f, {0, 0}, {0, 0}, {0, 0, 0}, 0.0f, 0.0f, false},
        {"below the lower extreme",
         [](JoystickSettings& s) {
             // The finger is 4 / 40 = 0.1 out, under the lower extreme 0.2, so both the normalized
             // and the pixel deviation drop to 0.
             s.deviationExtremes = {0.2f, 0.9f};
         },
         1.0f,
         {0, 4},
         {0, 0},
         {0, 0, 0},
         0.0f,
         0.0f,
         false},
        {"above the upper extreme",
         [](JoystickSettings& s) {
             // Here 38 / 40 = 0.95 lies over the upper extreme 0.9 and counts as full deflection.
             // The deviation is reported as the whole radius, 40, not as the 38 pixels measured.
             s.deviationExtremes = {0.2f, 0.9f};
         },
         1.0f,
         {0, 38},
         {0, 1},
         {0, 0, 1},
         1.0f,
         40.0f,
         true},
        {"semi: the world direction stays unit",
         [](JoystickSettings& s) { s.stiffness = Stiffness::Semi; },
         1.0f,
         {20, 0},
         {0.5f, 0},
         {1, 0, 0},
         0.5f,
         20.0f,
         true},
        {"full: unit as soon as off the point",
         [](JoystickSettings& s) { s.stiffness = Stiffness::Full; },
         1.0f,
         {0, 6},
         {0, 1},
         {0, 0, 1},
         1.0f,
         40.0f,
         true},
        {"clamped: right falls on the sector's right edge",
         [](JoystickSettings& s) {
             s.clampAngles = true;
             // Angles count from straight up, positive to the right. A finger to the right stands
             // at 90 degrees and is brought back to 45, which gives (s45, s45). The length is
             // kept: 40 / 40 = 1.
             s.angleMinMax = {-45, 45};
         },
         1.0f,
         {40, 0},
         {s45, s45},
         {s45, 0, s45},
         1.0f,
         40.0f,
         true},
        {"clamped: left falls on the left edge",
         [](JoystickSettings& s) {
             s.clampAngles = true;
             // The mirror of the row above: -90 degrees is brought to -45, so just the sign of x
             // changes.
             s.angleMinMax = {-45, 45};
         },
         1.0f,
         {-40, 0},
         {-s45, s45},
         {-s45, 0, s45},
         1.0f,
         40.0f,
         true},
        {"clamped: inside the sector stays",
         [](JoystickSettings& s) {
             s.clampAngles = true;
             s.angleMinMax = {-45, 45};
         },
         1.0f,
         {0, 40},
         {0, 1},
         {0, 0, 1},
         1.0f,
         40.0f,
         true},
        {"another screen-to-world rotation",
         [](JoystickSettings& s) {
             // The extra 90 degrees about y turns the result, so up on the screen becomes world +x
             // where the shipped rotation gives +z.
             s.rotateScreenToWorld = {90, 90, 0};
         },
         1.0f,
         {0, 20},
         {0, 0.5f},
         {0.5f, 0, 0},
         0.5f,
         20.0f,
         true},
    };
    for (const Case& c : cases) {
        // The rows share one settings object, so a change made by the row before has to be undone
        // before this row's own change is applied.
        ResetSettings();
        c.configure(*settings);
        canvas->SetScaleFactor(c.canvasScale);
        MakeJoystick();
        Down({400, 300});
        Move(Vector2(400, 300) + c.finger);
        Tick();
        ExpectNear(c.screenDirection, joystick->screenDirection, c.what);
        ExpectNear(c.worldDirection, joystick->worldDirection, c.what);
        EXPECT_NEAR(joystick->deviationNormalized, c.deviationNormalized, 1e-4f) << c.what;
        EXPECT_NEAR(joystick->deviation, c.deviation, 1e-3f) << c.what;
        EXPECT_EQ(joystick->active, c.active) << c.what;
        // lastScreenDirection is the unit screen direction reversed: (0.5, 0) at deflection 0.5
        // gives (-1, 0). With no deflection there is no direction to compare, so the floor of 1e-6
        // avoids dividing by zero and the factor 0 makes both sides zero.
        ExpectNear(-joystick->screenDirection / std::max(joystick->deviationNormalized, 1e-6f),
                   joystick->lastScreenDirection * (c.deviationNormalized > 0 ? 1.0f : 0.0f), c.what);
        Up(Vector2(400, 300) + c.finger);
        heard.clear();
    }
}

// A press is recorded in `down` at once, but the "down" signal waits until the finger passes the
// offset of 5 pixels. The first use moves 4 and is heard just as "up"; the second moves 6 and
// gives "down", then one "drag" per tick.
TEST_F(JoystickTest, ActivationNeedsTheOffsetAndEveryReleaseEndsTheUse) {
    MakeJoystick();
    Down({100, 100});
    EXPECT_TRUE(joystick->down);
    EXPECT_FALSE(joystick->active);
    Move({104, 100});
    Tick();
    EXPECT_THAT(heard, IsEmpty()) << "4 pixels do not activate";
    Up({104, 100});
    EXPECT_THAT(heard, ElementsAre("up"));
    EXPECT_FALSE(joystick->down);

    heard.clear();
    Down({100, 100});
    Move({106, 100});
    Tick();
    Tick();
    EXPECT_THAT(heard, ElementsAre("down", "drag", "drag"));
    EXPECT_TRUE(joystick->active);
    Up({300, 300}, 7); // another finger's release ends it too
    EXPECT_FALSE(joystick->active);
    // A tick after the release must not add another "drag".
    Tick();
    EXPECT_THAT(heard, ElementsAre("down", "drag", "drag", "up"));
}

// The finger is 100 pixels from the down point, 100 / 40 = 2.5 radii. The point is pulled after it
// until one radius is left between them, 400 - 40 = 360. The unclamped value still tells the
// distance before the pull.
TEST_F(JoystickTest, AFingerBeyondTheRadiusDragsTheDownPointAlong) {
    MakeJoystick();
    Down({400, 300});
    Move({400, 400});
    Tick();
    EXPECT_EQ(joystick->downPosition, Vector2(400, 360));
    EXPECT_FLOAT_EQ(joystick->deviationNormalizedUnclamped, 2.5f);
    EXPECT_FLOAT_EQ(joystick->deviationNormalized, 1.0f);
    EXPECT_THAT(heard, ElementsAre("down", "down", "drag")) << "activation, then the moved point";

    // The joystick already exists, so this also shows that the switch is read while it runs. The
    // finger is now 140 pixels out and the point stays at 360.
    settings->followWhenOutside = false;
    Move({400, 500});
    Tick();
    EXPECT_EQ(joystick->downPosition, Vector2(400, 360));
}

TEST_F(JoystickTest, TheReleaseReachesTheJoystickBeforeOtherListeners) {
    MakeJoystick();
    // Starts as true so that a listener which is never called fails the test as well.
    bool downWhenHeard = true;
    catcher->onUp.On([&](const UI::PointerEventData&) { downWhenHeard = joystick->down; });
    Down({100, 100});
    Up({100, 100});
    EXPECT_FALSE(downWhenHeard);
}

TEST_F(JoystickTest, ConstructionReadsTheStateListsAndTheStartSwitch) {
    // The trailing comma leaves an empty last piece, which becomes a state of its own. These three
    // settings are set before MakeJoystick because Construct reads them.
    settings->activateOnState = "Play,MiniGame,";
    settings->deactivateOnState = "End";
    settings->activateAtStart = false;
    MakeJoystick();
    EXPECT_FALSE(joystick->isActive());
    EXPECT_TRUE(joystick->HasActivationState("Play"));
    EXPECT_TRUE(joystick->HasActivationState("MiniGame"));
    EXPECT_TRUE(joystick->HasActivationState("")) << "empty pieces are kept";
    EXPECT_TRUE(joystick->HasDeactivationState("End"));
    EXPECT_EQ(permission.joystick(), joystick.get());
    Down({100, 100});
    EXPECT_FALSE(joystick->down) << "an inactive joystick does not listen";
    joystick->Activate();
    // Activation itself puts the default direction in place, before a finger has touched anything.
    EXPECT_EQ(joystick->lastScreenDirection, Vector2(0, -1));
    Down({100, 100});
    EXPECT_TRUE(joystick->down);
}

// Dragging 40 pixels right leaves (-1, 0) as the last direction. The next press alone, with no
// move or tick, decides whether it stays or goes back to the default (0, -1).
TEST_F(JoystickTest, ANewTouchKeepsOrResetsTheLastDirection) {
    for (bool useLast : {true, false}) {
        ResetSettings();
        settings->useLastDirection = useLast;
        MakeJoystick();
        Down({100, 100});
        Move({140, 100});
        Tick();
        Up({140, 100});
        EXPECT_EQ(joystick->lastScreenDirection, Vector2(-1, 0));
        Down({100, 100});
        EXPECT_EQ(joystick->lastScreenDirection, useLast ? Vector2(-1, 0) : Vector2(0, -1)) << useLast;
        Up({100, 100});
    }
}

TEST_F(JoystickTest, PermissionOwnersSwitchItOffTogether) {
    MakeJoystick();
    int dialog = 0;
    int tutorial = 0;
    permission.Disable(&dialog);
    permission.Disable(&tutorial);
    // Owners are kept as a set and not counted: the tutorial disables twice, and its single Enable
    // further down is enough to release its hold.
    permission.Disable(&tutorial);
    EXPECT_FALSE(joystick->enabled);
    permission.Enable(&dialog);
    EXPECT_FALSE(joystick->enabled);
    Down({100, 100});
    EXPECT_FALSE(joystick->down) << "downs are refused while disabled";
    Up({100, 100});
    permission.Enable(&tutorial);
    EXPECT_TRUE(joystick->enabled);
    permission.Enable("never disabled");
    EXPECT_TRUE(joystick->enabled);
}

// Covers two ways of switching off, each with the joystick active and merely pressed. Moving 50
// pixels passes the offset of 5 and moving 2 does not. Either way listeners get exactly one "up",
// so whatever they began on a press is closed.
TEST_F(JoystickTest, SwitchingOffDropsAHeldPointerWithOneRelease) {
    struct Case {
        const char* what;
        bool activeFirst;
        std::function<void()> switchOff;
    };
    const Case cases[] = {
        {"disabled while active", true, [this] { permission.Disable(this); }},
        {"disabled while only down", false, [this] { permission.Disable(this); }},
        {"deactivated while active", true, [this] { joystick->Deactivate(); }},
        {"deactivated while only down", false, [this] { joystick->Deactivate(); }},
    };
    for (const Case& c : cases) {
        MakeJoystick();
        Down({100, 100});
        Move(c.activeFirst ? Vector2(150, 100) : Vector2(102, 100));
        Tick();
        heard.clear();
        c.switchOff();
        EXPECT_THAT(heard, ElementsAre("up")) << c.what;
        EXPECT_FALSE(joystick->down) << c.what;
        EXPECT_FALSE(joystick->active) << c.what;
        // Taken after the switch-off, so the check is that later moves leave the direction alone,
        // whatever value it was left with.
        const Vector3 heldDirection = joystick->worldDirection;
        Move({300, 100});
        Tick();
        EXPECT_THAT(heard, ElementsAre("up")) << c.what << ": it never steers on";
        EXPECT_EQ(joystick->worldDirection, heldDirection) << c.what << ": no longer updated";
        Up({300, 100});
        // The permission controller outlives the loop pass, so a hold left by this row would keep
        // the next joystick disabled. For the Deactivate rows there is no hold to lift.
        permission.Enable(this);
        heard.clear();
    }
}

TEST_F(JoystickTest, SetEnabledFalseReleasesAnActiveJoystick) {
    // Without a permission controller the joystick is switched directly, and it still has to
    // release the pointer it holds.
    MakeJoystick(false);
    Down({100, 100});
    Move({150, 100});
    Tick();
    heard.clear();
    joystick->SetEnabled(false);
    EXPECT_THAT(heard, ElementsAre("up"));
    EXPECT_FALSE(joystick->active);
}

} // namespace
