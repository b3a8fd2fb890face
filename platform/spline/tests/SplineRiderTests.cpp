/*
 * Drives riders along a path by stepping an Engine::World and checks where they end up and what
 * they report. The fixture owns the world, the path and one list of strings, heard. Its trigger
 * callbacks and the arrival callbacks added by MakeRider append to that list, so comparing it
 * checks both which reports came and in what order. Frame times and speeds are chosen so that each
 * step covers a known share of the path. The last test works without the fixture and fills both
 * components from JSON.
 */
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/test_support/VectorExpectations.h"
#include "platform/log/Log.h"
#include "platform/reactive/ScopedSubscription.h"
#include "platform/spline/SplinePath.h"
#include "platform/spline/SplineRider.h"
#include "platform/spline/SplineTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Engine::Vector3;
using EngineTesting::ExpectNear;
using Spline::SplineRider;

// A straight path of length 10 along x with a trigger group {0.5 "sell", 1 "end"}, and what its
// riders report.
class SplineRiders : public ::testing::Test {
protected:
    // The path is 10 units long, so percent 0.5 lies at x = 5, and a speed of v over a step of dt
    // moves a rider by v * dt / 10 in percent.
    SplineRiders() {
        path = Engine::SceneObject::Create("Path")->AddComponent<Spline::SplinePath>();
        path->SetType(Spline::CurveType::Linear);
        path->SetPoints({Vector3(0.0f), Vector3(10, 0, 0)});
        path->triggerGroups.push_back({"main", {{"sell", 0.5, true}, {"end", 1.0, true}}});
        for (int trigger = 0; trigger < 2; ++trigger) {
            // The trigger index is captured by value because the loop variable is gone by the time
            // the callback runs.
            subscriptions.emplace_back(
                path->OnTrigger(0, trigger, [this, trigger](SplineRider* const& rider) {
                    heard.push_back(rider->name() + (trigger == 0 ? ":sell" : ":end"));
                }));
        }
    }

    // Gives back a rider at percent 0 that is already on the path. The name matters: it is the
    // prefix of its entries in heard, which tells riders on the same path apart.
    SplineRider* MakeRider(const std::string& name, float speed, Spline::Wrap wrap = Spline::Wrap::Clamp) {
        auto* rider = Engine::SceneObject::Create(name)->AddComponent<SplineRider>();
        rider->path = path;
        rider->followSpeed = speed;
        rider->wrap = wrap;
        subscriptions.emplace_back(rider->onEndReached.Subscribe(
            [this](SplineRider* const& r) { heard.push_back(r->name() + ":arrived"); }));
        return rider;
    }

    // Members are destroyed in reverse order: the subscriptions go first, while the list their
    // callbacks write to and the world still exist. Keep the world first and the subscriptions
    // last.
    Engine::World world;
    Spline::SplinePath* path = nullptr;
    std::vector<std::string> heard;
    std::vector<Reactive::ScopedSubscription> subscriptions;
};

TEST_F(SplineRiders, ReportTheTriggersTheyPassInPathOrderThenTheEndNamingTheRider) {
    SplineRider* slow = MakeRider("Slow", 20.0f);
    SplineRider* fast = MakeRider("Fast", 200.0f);
    world.Step(0.1f); // slow to 0.2, fast to the end past both triggers
    // Slow was created first but stops at 0.2, short of the trigger at 0.5, so all three entries
    // are Fast's. The arrival comes after the trigger at 1.0 although both lie at the same place.
    EXPECT_EQ(heard, (std::vector<std::string>{"Fast:sell", "Fast:end", "Fast:arrived"}));
    ExpectNear(Vector3(2, 0, 0), slow->transform()->position());
    ExpectNear(Vector3(10, 0, 0), fast->transform()->position());
    heard.clear();
    // Slow moves 20 / 3 = 6.67 units, from 0.2 to about 0.87, which lies between the two triggers.
    world.Step(1.0f / 3.0f); // the longest frame: slow passes 0.5 only; fast stays at the end, silent
    EXPECT_EQ(heard, (std::vector<std::string>{"Slow:sell"}));
    EXPECT_DOUBLE_EQ(fast->percent(), 1.0);
    // Arriving with Clamp leaves follow on; the rider is merely held at 1.0.
    EXPECT_TRUE(fast->follow);
}

TEST_F(SplineRiders, JumpsReportNothingAndAResumedRiderDoesNotReportItsStartAgain) {
    SplineRider* boat = MakeRider("Boat", 5.0f);
    boat->Advance(0.4);
    EXPECT_DOUBLE_EQ(boat->percent(), 0.4);
    // Goes from 0.4 to 0.8 across the trigger at 0.5, and the next line reaches the end; neither
    // may add to heard.
    boat->Advance(0.4);
    boat->SetPercent(1.0);
    boat->Restart(0.5); // resumed at the selling point
    EXPECT_TRUE(heard.empty());
    ExpectNear(Vector3(5, 0, 0), boat->transform()->position());
    // Moves 0.5 units, from 0.5 to 0.55. The trigger lying exactly on the step's starting point
    // does not count as passed.
    world.Step(0.1f);
    EXPECT_TRUE(heard.empty());
    EXPECT_NEAR(boat->percent(), 0.55, 1e-6);
}

TEST_F(SplineRiders, ATimeScaleOfZeroHoldsThemAndSpeedChangesApplyMidPath) {
    SplineRider* rider = MakeRider("Boat", 10.0f);
    Engine::Time::SetTimeScale(0.0f);
    world.Step(0.1f);
    EXPECT_DOUBLE_EQ(rider->percent(), 0.0);
    Engine::Time::SetTimeScale(2.0f);
    world.Step(0.1f); // 2 units
    // The scale of 2 still holds: 5 * 0.1 * 2 = 1 unit, which takes the percent from 0.2 to 0.3.
    // Distance already covered is not recomputed with the new speed.
    rider->followSpeed = 5.0f;
    world.Step(0.1f); // 1 more
    EXPECT_NEAR(rider->percent(), 0.3, 1e-6);
    rider->follow = false;
    world.Step(0.1f);
    EXPECT_NEAR(rider->percent(), 0.3, 1e-6);
}

TEST_F(SplineRiders, AReportThatMovesTheRiderDropsTheRestOfTheStep) {
    SplineRider* rider = MakeRider("Boat", 100.0f);
    // Subscribed after the fixture's own listener on this trigger, hence "Boat:sell" before
    // "restart" in the expected list.
    Reactive::ScopedSubscription restart = path->OnTrigger(0, 0, [&](SplineRider* const& r) {
        heard.push_back("restart");
        r->Restart(0.0);
    });
    // 100 * 0.1 = 10 units, the whole path, so without the restart this step would also report the
    // end trigger and the arrival.
    world.Step(0.1f);
    // The other subscriber of the same trigger still hears it; the end trigger and the arrival do not.
    EXPECT_EQ(heard, (std::vector<std::string>{"Boat:sell", "restart"}));
    // The distance left over when the restart happened is not added to the new position.
    EXPECT_DOUBLE_EQ(rider->percent(), 0.0);
}

TEST_F(SplineRiders, ARiderStoppedAtTheEndAndRestartedByALaterListenerRidesOn) {
    SplineRider* shark = MakeRider("Shark", 200.0f);
    path->SetClosed(true);
    path->SetType(Spline::CurveType::CatmullRom);
    path->SetPoints({Vector3(0.0f), Vector3(10, 0, 0), Vector3(10, 0, 10), Vector3(0, 0, 10)});
    // The order of these two subscriptions is the point of the test: the first listener switches
    // follow off, and the second must have the last word.
    Reactive::ScopedSubscription turnOff =
        shark->onEndReached.Subscribe([](SplineRider* const& r) { r->follow = false; });
    Reactive::ScopedSubscription swimAgain = shark->onEndReached.Subscribe([](SplineRider* const& r) {
        r->Restart(0.0);
        r->follow = true;
    });
    world.Step(1.0f / 3.0f); // 67 units: a whole lap
    // Only arrivals are counted, since the triggers on the lap write to heard as well.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "Shark:arrived"), 1);
    EXPECT_TRUE(shark->follow);
    // 200 * 0.05 = 10 units, one side of the square, which is well over a tenth of the lap.
    world.Step(0.05f);
    EXPECT_GT(shark->percent(), 0.1);
}

TEST_F(SplineRiders, LoopingRidersReportTheEndOnceALapAndKeepTheOvershoot) {
    SplineRider* rider = MakeRider("Loop", 6.0f, Spline::Wrap::Loop);
    path->triggerGroups[0].triggers.push_back({"start", 0.0, true});
    rider->SetPercent(0.9);
    world.Step(1.0f / 3.0f); // 2 units: 0.9 -> 1.1
    EXPECT_EQ(heard, (std::vector<std::string>{"Loop:end", "Loop:arrived"}));
    EXPECT_NEAR(rider->percent(), 0.1, 1e-6);
    ExpectNear(Vector3(1, 0, 0), rider->transform()->position());
    // 0.1 + 1.25 = 1.35, which wraps to 0.35: Advance drops whole laps too.
    rider->Advance(1.25);
    EXPECT_NEAR(rider->percent(), 0.35, 1e-6);

    // Backwards: the triggers passed in reverse order (the start is the end), no arrival.
    heard.clear();
    rider->followSpeed = -6.0f;
    world.Step(1.0f / 3.0f); // 0.35 -> 0.15
    // Moving back over the start reports the trigger at 1.0, because on a loop both percents mark
    // the same point.
    world.Step(1.0f / 3.0f); // -> -0.05: wraps to 0.95
    EXPECT_EQ(heard, (std::vector<std::string>{"Loop:end"}));
    heard.clear();
    world.Step(1.0f / 3.0f); // 0.95 -> 0.75
    world.Step(1.0f / 3.0f); // -> 0.55
    world.Step(1.0f / 3.0f); // -> 0.35, past 0.5
    EXPECT_EQ(heard, (std::vector<std::string>{"Loop:sell"}));
}

TEST_F(SplineRiders, FollowAnUnevenLoopAtTheirSpeed) {
    path->SetType(Spline::CurveType::CatmullRom);
    path->SetClosed(true);
    // The gaps between neighbouring points range from 1 to about 7 units, so a rider that moved
    // evenly from point to point in time would change speed visibly.
    path->SetPoints({Vector3(0.0f), Vector3(1, 0, 0), Vector3(8, 0, 1), Vector3(9, 0, 6), Vector3(2, 0, 5)});
    SplineRider* rider = MakeRider("Shark", 3.0f, Spline::Wrap::Loop);
    // Puts the rider on the path before its position is read, so the first measured distance is a
    // real step.
    rider->Restart(0.0);
    Vector3 previous = rider->transform()->position();
    for (int frame = 0; frame < 150; ++frame) {
        world.Step(0.02f);
        const Vector3 now = rider->transform()->position();
        // Each frame should cover 3 * 0.02 = 0.06 units. The one percent of tolerance leaves room
        // for the straight distance being slightly shorter than the curve.
        EXPECT_NEAR(Engine::Distance(previous, now) / 0.02f, 3.0f, 0.03f) << frame;
        // A dot product above 0.9 keeps the facing within about 26 degrees of the actual movement.
        EXPECT_GT(Engine::Dot(rider->transform()->forward(), Engine::Normalized(now - previous)), 0.9f);
        previous = now;
    }
}

TEST_F(SplineRiders, RefuseNonFiniteValuesAndPathsOfFewerThanTwoPointsNamingTheRider) {
    SplineRider* rider = MakeRider("Boat", 1.0f);
    // A known good state, x = 2.5, that every refused call below must leave untouched.
    rider->SetPercent(0.25);
    Log::Capture log;
    rider->SetPercent(std::numeric_limits<double>::quiet_NaN());
    rider->Advance(std::numeric_limits<double>::infinity());
    EXPECT_EQ(log.Count(Log::Level::Error), 2u);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "SplineRider Boat: the percent nan is not a finite number"));
    rider->followSpeed = std::numeric_limits<float>::infinity();
    world.Step(0.1f);
    world.Step(0.1f);
    EXPECT_EQ(log.Count(Log::Level::Error), 3u); // once while it lasts
    EXPECT_TRUE(
        log.Contains(Log::Level::Error, "SplineRider Boat: the follow speed inf is not a finite number"));
    // The speed is made finite again so that the next errors can only come from the path.
    rider->followSpeed = 1.0f;
    path->SetPoints({Vector3(1.0f)});
    world.Step(0.1f);
    world.Step(0.1f);
    rider->Restart();
    // Two more than before: the two steps and the explicit Restart together add two errors, not
    // three.
    EXPECT_EQ(log.Count(Log::Level::Error), 5u);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "SplineRider Boat: the path Path has fewer than two points"));
    EXPECT_DOUBLE_EQ(rider->percent(), 0.25);
    ExpectNear(Vector3(2.5f, 0, 0), rider->transform()->position());
    // An unknown group yields a subscription that is already disposed, so the caller can hold it
    // like any other.
    EXPECT_TRUE(path->OnTrigger(1, 0, [](SplineRider* const&) {}).disposed());
    EXPECT_TRUE(log.Contains(Log::Level::Error, "SplinePath Path has no trigger 0 in group 1"));
}

TEST(SplineTypes, ComponentsAreKnownByNameAndReadTheirAuthoredFields) {
    Spline::RegisterSplineTypes();
    // Registering a second time must be harmless.
    Spline::RegisterSplineTypes();
    EXPECT_NE(Engine::ComponentRegistry::Find("SplinePath"), nullptr);
    EXPECT_NE(Engine::ComponentRegistry::Find("SplineRider"), nullptr);
    Engine::World world;
    auto* path = Engine::SceneObject::Create("Path")->AddComponent<Spline::SplinePath>();
    Engine::ReadContext context("Path.json");
    Engine::FieldsOf<Spline::SplinePath>().Read(Engine::Json::Parse(R"({
        "points": [[0, 0, 0], [0, 0, 4]], "closed": false, "type": "Linear",
        "triggerGroups": [{"name": "boats", "triggers": [{"percent": 0.5, "enabled": false}]}]})"),
                                                *path, context);
    auto* rider = path->sceneObject()->AddComponent<SplineRider>();
    Engine::FieldsOf<SplineRider>().Read(
        Engine::Json::Parse(R"({"followSpeed": 2.5, "wrap": "Loop", "applyRotation": false})"), *rider,
        context);
    // Both reads share one context, so this covers the fields of the path and of the rider.
    EXPECT_EQ(context.errorCount(), 0);
    EXPECT_NEAR(path->length(), 4.0f, 1e-5f);
    ASSERT_EQ(path->triggerGroups.size(), 1u);
    EXPECT_FALSE(path->triggerGroups[0].triggers[0].enabled);
    EXPECT_EQ(rider->wrap, Spline::Wrap::Loop);
    EXPECT_EQ(rider->followSpeed, 2.5f);
}

} // namespace
