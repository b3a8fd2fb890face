/*
 * Tests a chain of followers that trail a followee, each moving toward the one before it. The
 * fixture writes the distance and speed as a settings file into a temporary folder, and the
 * controller under test takes its numbers from there. Tests place followers on the X axis, advance
 * the controller by a chosen time step and compare positions with values worked out by hand. The
 * settings have to be written before the controller is made.
 */
#include "foundation/signals/SignalHub.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/test_support/SettingsComposition.h"
#include "idle_arcade/IdleArcadeTypes.h"
#include "idle_arcade/follow/RunFollower.h"
#include "idle_arcade/follow/SnakeRunFollowController.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace OrvelSDK::Modules::IdleArcade::Follow;
using Engine::Vector3;

// Makes UpdateInternal reachable with a chosen step.
class SteppedSnake : public SnakeRunFollowController {
public:
    // Goes past the enable flag, which FixedTick respects: the first test moves its follower
    // without ever setting it.
    void Step(float dt) { UpdateInternal(dt); }
};

class RunFollow : public FrameworkTesting::SettingsComposition<::testing::Test> {
protected:
    RunFollow() {
        OrvelSDK::Modules::IdleArcade::RegisterIdleArcadeTypes();
        // Leftovers of an earlier run with the same process id and test name are cleared before
        // the composition starts on the folder.
        std::filesystem::remove_all(root);
        StartComposition(root);
    }
    ~RunFollow() override {
        // The composition and its world end first, and only then is the folder they read from
        // deleted.
        EndComposition(world);
        std::filesystem::remove_all(root);
    }

    void Settings(float distance, float speed) {
        Write("Resources/Settings/SnakeRunFollowSettings",
              R"({"type": "SnakeRunFollowSettings", "fields": {"distance": )" + std::to_string(distance) +
                  R"(, "speed": )" + std::to_string(speed) + "}}");
    }

    RunFollower* Follower(const std::string& name, const Vector3& position) {
        auto* object = Engine::SceneObject::Create(name);
        object->transform()->SetPosition(position);
        return object->AddComponent<RunFollower>();
    }

    // The process id and the test name keep tests that run in parallel out of each other's files.
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("ov-idle-arcade-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Engine::World world;
};

TEST_F(RunFollow, SnakeFollowersCloseInAtSpeedBeyondTheDistanceAndSlowWithinIt) {
    struct Case {
        std::string name;
        float distance;
        float speed;
        float start; // the follower's x, the followee at 0
        float expected;
    };
    const std::vector<Case> cases{
        // Beyond: 2 units per second for half a second.
        {"beyond the distance", 1.0f, 2.0f, 4.0f, 3.0f},
        // Within: the share of the distance left (0.5) times speed and step closes half of what is left.
        {"within the distance", 1.0f, 2.0f, 0.5f, 0.25f},
        // At the target the factor is 0 / 0 or 1 / 0: nothing moves, nothing turns NaN.
        {"at the target without a distance", 0.0f, 0.0f, 0.0f, 0.0f},
        {"at the target without a distance, with a speed", 0.0f, 2.0f, 0.0f, 0.0f},
        {"at the target within the distance", 1.0f, 2.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings(c.distance, c.speed);
        auto* followee = Engine::SceneObject::Create("Castaway")->transform();
        followee->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
        RunFollower* follower = Follower("Visitor", Vector3(c.start, 0, 0));
        // A new controller for each case, made after the settings were rewritten, so that no case
        // runs with the numbers or followers of the one before.
        SteppedSnake snake;
        snake.followee = followee;
        snake.AddFollower(*follower);
        snake.Step(0.5f);
        const Vector3 position = follower->transform()->position();
        EXPECT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
        EXPECT_NEAR(position.x, c.expected, 1e-5f);
        const Engine::Quaternion rotation = follower->transform()->rotation();
        EXPECT_TRUE(std::isfinite(rotation.w()));
    }
}

TEST_F(RunFollow, EachFollowerFollowsTheOneBeforeItAndOnlyWhileEnabled) {
    Settings(1.0f, 2.0f);
    auto* followee = Engine::SceneObject::Create("Castaway")->transform();
    followee->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    RunFollower* first = Follower("First", Vector3(4, 0, 0));
    RunFollower* second = Follower("Second", Vector3(8, 0, 0));
    SteppedSnake snake;
    snake.followee = followee;
    snake.AddFollower(*first);
    snake.AddFollower(*second);
    // Adding a follower that is already in the chain is ignored; a second entry would make it move
    // twice in a step.
    snake.AddFollower(*first);
    ASSERT_EQ(snake.followers().size(), 2u);

    // The enable flag is still off here, so the tick must not move anyone.
    snake.FixedTick();
    EXPECT_EQ(first->transform()->position(), Vector3(4, 0, 0));
    snake.enable = true;
    snake.Step(0.5f);
    // The first closes 1 unit; the second 1 unit toward where the first now is.
    EXPECT_NEAR(first->transform()->position().x, 3.0f, 1e-5f);
    // The second starts at 8 and heads for the first, far more than the distance of 1 away, so it
    // covers the full 2 * 0.5 = 1 unit.
    EXPECT_NEAR(second->transform()->position().x, 7.0f, 1e-5f);
    // Turned by the same factor toward the followee's rotation.
    const Engine::Quaternion turned =
        Engine::Quaternion::Lerp(Engine::Quaternion::identity(), Engine::Quaternion::Euler(0, 90, 0), 0.25f);
    // The factor is 0.25 because the first closed 1 of the 4 units between it and the followee,
    // and it began without any rotation.
    EXPECT_LT(Engine::Quaternion::Angle(first->transform()->rotation(), turned), 0.1f);

    snake.RemoveFollower(*first);
    ASSERT_EQ(snake.followers().size(), 1u);
    // With the first gone, the second follows the followee directly and goes from 7 to 6; the
    // chain closes up without being added anew.
    snake.Step(0.5f);
    EXPECT_NEAR(second->transform()->position().x, 6.0f, 1e-5f);
}

} // namespace
