/*
 * Exercises the modules that hang below a character's view: moving, speeds, the path agent's
 * speed, waiting animations, emojis and standing on a point. The fixture builds a character with
 * an animator and an upgrade config; a test then adds a module on a child object, fills its fields
 * and injected pointers by hand, and calls Construct where the module needs its upgrade model.
 * Time passes when a test steps the world, so delays and tweens are checked at chosen moments.
 * Upgrade models live in the shared source, where a test can change a level and announce it to the
 * module.
 */
#include "foundation/animation/AnimatorParameterApplier.h"
#include "framework/kernel/balance/IUpgradeModelSource.h"
#include "framework/kernel/config/UpgradePropertyDataConfig.h"
#include "framework/kernel/controllers/PopUpsController.h"
#include "framework/kernel/models/UpgradePropertyModel.h"
#include "framework/kernel/settings/modules/PopUpsGCSModule.h"
#include "framework/test_support/SaveFolderTest.h"
#include "framework/test_support/TestUpgradeSource.h"
#include "idle_arcade/IdleArcadeTypes.h"
#include "idle_arcade/character_modules/CharacterMovingModule.h"
#include "idle_arcade/character_modules/EmojiModule.h"
#include "idle_arcade/character_modules/MainCharacterSpeedModule.h"
#include "idle_arcade/character_modules/MoveToStandOnPointCharacterModule.h"
#include "idle_arcade/character_modules/PathAgentSpeedUpgradeModule.h"
#include "idle_arcade/character_modules/WaitingAnimationCharacterModule.h"
#include "idle_arcade/characters/CharacterView.h"
#include "idle_arcade/characters/MainCharacterView.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/render/RenderTypes.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavAgent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace OrvelSDK::Modules::IdleArcade::Characters;
using Engine::Vector2;
using Engine::Vector3;
using OrvelCore::Game::Configs::AssetRef;
using OrvelCore::Game::Configs::DataConfigs::UpgradePropertyDataConfig;
using OrvelCore::Game::Misc::AnimatorParameterApplier;
using OrvelCore::Game::Models::UpgradePropertyModel;

// A player's character: its view with an animator holding the blend, waiting and idle parameters,
// and the upgrade of a ratio that rises by 0.25 a level from 0 at level 1 (1 at level 5).
class CharacterModules : public FrameworkTesting::SaveFolderTest {
protected:
    CharacterModules()
        : SaveFolderTest("character-modules") {}

    void SetUp() override {
        SaveFolderTest::SetUp();
        OrvelSDK::Modules::IdleArcade::RegisterIdleArcadeTypes();
        // A fixed seed makes random draws, such as a random delay, repeat from run to run.
        Engine::Random::InitState(7);
        body = Engine::SceneObject::Create("Castaway");
        view = body->AddComponent<MainCharacterView>();
        animator = body->AddComponent<Engine::Animator>();
        animator->AddParameter("Speed", Engine::AnimatorParameterType::Float);
        animator->AddParameter("Wait", Engine::AnimatorParameterType::Trigger);
        ratio.id = "SpeedRatio";
        ratio.maxLevel = 5;
        ratio.valueConfig = {Engine::Json::Parse(R"({"formula": "Plus", "start": 0, "step": 0.25})"),
                             "Upgrade.json"};
    }
    void TearDown() override {
        // The world goes first, so modules that listen to an upgrade model are destroyed while
        // that model still exists. Clearing the models before it would leave those modules holding
        // dead ones.
        world.Shutdown();
        source.models.clear();
        SaveFolderTest::TearDown();
    }

    // The name and type have to match a parameter that SetUp added to the animator: "Speed" as a
    // float or "Wait" as a trigger.
    AnimatorParameterApplier* Parameter(const std::string& name, AnimatorParameterApplier::ValueType type) {
        return body->AddComponent<AnimatorParameterApplier>(
            AnimatorParameterApplier::Settings{.name = name, .valueType = type, .animator = animator});
    }
    // A module on a child of the view, constructed as its context constructs it.
    template <typename T>
    T* Module(const std::string& name) {
        // The new object is parented to the body because a module looks upward in the hierarchy
        // for its character. Fields are still unset here, so the caller fills them before it calls
        // Construct.
        T* module = Engine::SceneObject::Create(name, body->transform())->AddComponent<T>();
        return module;
    }
    // Builds a speed module ready for use. A null config leaves the config reference unset, which
    // is how a test gets the case of an upgrade without its config.
    MainCharacterSpeedModule* SpeedModule(bool upgrade, const UpgradePropertyDataConfig* config) {
        auto* speed = Module<MainCharacterSpeedModule>("Speed");
        speed->_enableSpeedUpgrade = upgrade;
        if (config != nullptr) {
            // The cast only takes off the const that the parameter added: the configs passed in
            // are themselves non-const objects, and the reference is built from a non-const
            // pointer.
            speed->_speedRatioUpgradeConfig =
                AssetRef<UpgradePropertyDataConfig>(const_cast<UpgradePropertyDataConfig*>(config));
        }
        // The controller and the fields above have to be in place before Construct, which looks up
        // the upgrade model through them and logs an error if it finds none.
        speed->upgradesController = &source;
        speed->Construct();
        return speed;
    }

    Engine::World world;
    Engine::SceneObject* body = nullptr;
    MainCharacterView* view = nullptr;
    Engine::Animator* animator = nullptr;
    UpgradePropertyDataConfig ratio;
    FrameworkTesting::TestUpgradeSource source;
};

TEST_F(CharacterModules, SetMovingChangesOnlyADifferentStateWhileStartAndStopAlwaysAnnounce) {
    auto* moving = Module<LocomotionCharacterMovingModule>("Moving");
    moving->_ratio = Parameter("Speed", AnimatorParameterApplier::ValueType::Float);
    int starts = 0;
    int stops = 0;
    moving->onStartMoving.On([&] { ++starts; });
    moving->onStopMoving.On([&] { ++stops; });
    // At half scale one second of RunFor adds 0.5 to the game time, which tells a scaled time
    // stamp from an unscaled one.
    Engine::Time::SetTimeScale(0.5f);
    world.RunFor(1.0f);

    moving->SetMoving(true);
    moving->SetMoving(true);
    EXPECT_EQ(starts, 1) << "the second SetMoving(true) changes nothing";
    EXPECT_TRUE(moving->isMoving);
    EXPECT_NEAR(moving->startMovingTime, 0.5f, 0.02f) << "in scaled game time";
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f) << "moving shows the running ratio";

    moving->StartMoving();
    EXPECT_EQ(starts, 2) << "StartMoving announces whatever the state";
    // The second run brings the game time from 0.5 to 1.0, the value the stop below is stamped
    // with.
    world.RunFor(1.0f);
    moving->SetMoving(false);
    EXPECT_EQ(stops, 1);
    EXPECT_NEAR(moving->stopMovingTime, 1.0f, 0.02f);
    EXPECT_FLOAT_EQ(moving->currentRatio(), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
    moving->StopMoving();
    EXPECT_EQ(stops, 2);

    // Without its own announcements it keeps the state and the blend but says nothing.
    moving->_autoSendStartAndStopMovingEvents = false;
    // The character stands still at this point, so this is a real change of state. The count
    // staying at 2 therefore comes from the switched-off flag and not from a repeated state.
    moving->SetMoving(true);
    EXPECT_TRUE(moving->isMoving);
    EXPECT_EQ(starts, 2);
    EXPECT_FLOAT_EQ(moving->currentRatio(), 1.0f);
    // The time scale is global to the engine, so it is put back for the tests that run after this
    // one in the same process.
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(CharacterModules, SpeedsComeFixedOrBetweenTheirBoundsByTheUpgradeRatio) {
    // A negative customRatio or customLevel means that its setter is not called. Zero can't serve
    // for that, since a custom ratio of 0 is a real value and the last case uses it.
    struct Case {
        const char* name;
        bool upgrade;
        float customRatio;
        int customLevel;
        float running;
        float walking;
    };
    // A speed is its lower bound plus the ratio times the span: running goes from 5 to 8 and
    // walking from 3 to 4.5. Level 3 gives the ratio 2 * 0.25 = 0.5, so running is 5 + 0.5 * 3 =
    // 6.5 and walking is 3 + 0.5 * 1.5 = 3.75.
    const Case cases[] = {
        {"fixed", false, -1.0f, -1, 5.0f, 3.0f},
        {"fixed whatever the ratio", false, 1.0f, -1, 5.0f, 3.0f},
        {"upgraded at the current level 1", true, -1.0f, -1, 5.0f, 3.0f},
        {"upgraded at level 3", true, -1.0f, 3, 6.5f, 3.75f},
        {"upgraded to the top level", true, -1.0f, 5, 8.0f, 4.5f},
        {"a custom ratio of 1.5 is kept at 1", true, 1.5f, -1, 8.0f, 4.5f},
        {"a custom ratio wins over a custom level", true, 0.0f, 5, 5.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new module for each case keeps the custom ratio or level of one case from reaching the
        // next.
        MainCharacterSpeedModule* speed = SpeedModule(c.upgrade, &ratio);
        if (c.customRatio >= 0.0f) {
            speed->SetCustomSpeedRatio(c.customRatio);
        }
        // The level is set after the ratio, so the last case shows that the ratio wins by rank and
        // not by being set last.
        if (c.customLevel >= 0) {
            speed->SetCustomUpgradeLevel(c.customLevel);
        }
        EXPECT_FLOAT_EQ(speed->runningSpeed(), c.running);
        EXPECT_FLOAT_EQ(speed->walkingSpeed(), c.walking);
    }
}

TEST_F(CharacterModules, TheSpeedModuleAnnouncesEachSetterAndEachChangeOfTheUpgrade) {
    MainCharacterSpeedModule* speed = SpeedModule(true, &ratio);
    int changes = 0;
    speed->onChange.On([&] { ++changes; });
    // Each of the four calls up to the reset of the level announces one change, and the resets
    // count like the setters. At the maximum level the ratio is 1, hence the running speed of 8.
    speed->SetCustomSpeedRatio(0.5f);
    EXPECT_FLOAT_EQ(speed->speedRatio(), 0.5f);
    speed->ResetCustomSpeedRatio();
    speed->SetCustomUpgradeLevelToMax();
    EXPECT_FLOAT_EQ(speed->runningSpeed(), 8.0f);
    speed->ResetCustomUpgradeLevel();
    EXPECT_EQ(changes, 4);
    speed->speedRatioUpgradeModel()->DispatchChange(0);
    EXPECT_EQ(changes, 5) << "the model's change is forwarded";

    // Once the module is gone, the model's changes reach nothing.
    UpgradePropertyModel* model = speed->speedRatioUpgradeModel();
    // The model pointer is fetched before this, as the module can't be asked for it afterwards.
    // The step lets the destruction take effect, and a subscription left behind would then raise
    // the count to 6 or call into a dead module.
    Engine::Destroy(speed->sceneObject());
    world.Step(0.02f);
    model->DispatchChange(0);
    EXPECT_EQ(changes, 5);
}

TEST_F(CharacterModules, AnUpgradedSpeedWithoutItsModelIsNamedAndFallsBackToTheFixedSpeeds) {
    UpgradePropertyDataConfig unknown;
    unknown.id = "Unknown";
    for (const UpgradePropertyDataConfig* config :
         {static_cast<const UpgradePropertyDataConfig*>(nullptr),
          static_cast<const UpgradePropertyDataConfig*>(&unknown)}) {
        // A capture made inside the loop starts empty on each pass, so the error of the null
        // config can't satisfy the check for the unknown one.
        Log::Capture log;
        MainCharacterSpeedModule* speed = SpeedModule(true, config);
        EXPECT_TRUE(log.Contains(Log::Level::Error, "MainCharacterSpeedModule on 'Speed'"));
        EXPECT_FLOAT_EQ(speed->runningSpeed(), 5.0f);
        EXPECT_FLOAT_EQ(speed->walkingSpeed(), 3.0f);
    }
    Log::Capture quiet;
    SpeedModule(false, nullptr);
    EXPECT_EQ(quiet.Count(Log::Level::Error), 0u) << "without the upgrade no config is needed";
}

TEST_F(CharacterModules, ThePathAgentsTopSpeedFollowsItsUpgradeAndNothingIsSetWithoutAgentOrModel) {
    auto* agent = body->AddComponent<Navigation::NavAgent>();
    // A start value below the upgrade's minimum shows that Construct itself writes the speed,
    // without waiting for a first change.
    agent->maxSpeed = 1.0f;
    auto* module = Module<PathAgentSpeedUpgradeModule>("AgentSpeed");
    module->_upgradeConfig = AssetRef<UpgradePropertyDataConfig>(&ratio);
    module->upgradesController = &source;
    module->Construct();
    EXPECT_FLOAT_EQ(agent->maxSpeed, 2.0f) << "level 1: the minimum";
    UpgradePropertyModel& model = *source.models.at("SpeedRatio");
    // The new level goes into the model's save data and is then announced by hand. Level 3 means a
    // ratio of 0.5, which puts the speed at 2.5, half a unit above the minimum.
    model.saveData().value()->SetLevelAndMilestone(3, 0);
    model.DispatchChange(0);
    EXPECT_FLOAT_EQ(agent->maxSpeed, 2.5f);

    UpgradePropertyDataConfig unknown;
    unknown.id = "Unknown";
    struct Case {
        const char* name;
        const UpgradePropertyDataConfig* config;
        bool withAgent;
        const char* error;
    };
    const Case cases[] = {
        {"no model", &unknown, true, "has no upgrade model"},
        {"no config", nullptr, true, "has no upgrade model"},
        {"no agent", &ratio, false, "finds no path agent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject* other = Engine::SceneObject::Create(std::string("Visitor ") + c.name);
        // Each failing case gets a character of its own, because the body of the fixture already
        // has an agent that the module would find.
        other->AddComponent<CharacterView>();
        Navigation::NavAgent* otherAgent =
            c.withAgent ? other->AddComponent<Navigation::NavAgent>() : nullptr;
        auto* failing = Engine::SceneObject::Create("AgentSpeed", other->transform())
                            ->AddComponent<PathAgentSpeedUpgradeModule>();
        if (c.config != nullptr) {
            failing->_upgradeConfig =
                AssetRef<UpgradePropertyDataConfig>(const_cast<UpgradePropertyDataConfig*>(c.config));
        }
        failing->upgradesController = &source;
        Log::Capture log;
        failing->Construct();
        EXPECT_TRUE(log.Contains(Log::Level::Error, c.error));
        EXPECT_TRUE(log.Contains(Log::Level::Error, "'AgentSpeed'"));
        // Nothing in this test sets the speed of this agent, so 1 is what a new agent starts with,
        // and a failed Construct has to leave it alone. The case without an agent has nothing to
        // compare.
        if (otherAgent != nullptr) {
            EXPECT_FLOAT_EQ(otherAgent->maxSpeed, 1.0f);
        }
    }
}

TEST_F(CharacterModules, ThreeWaitingLoopsPlayThreeTimesAndALaterRunGoesOnWithWhatIsLeft) {
    auto* waiting = Module<SimpleWaitingAnimationCharacterModule>("Waiting");
    waiting->_waiting = Parameter("Wait", AnimatorParameterApplier::ValueType::Trigger);
    waiting->_loops = 3;
    const int wait = Engine::Animator::StringToHash("Wait");
    int played = 0;
    // Steps at 60 frames a second and looks at the trigger after every frame. Resetting it at once
    // makes each firing count exactly once; a trigger left set would be counted again on each
    // later frame.
    auto runFor = [&](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            world.Step(1.0f / 60.0f);
            if (animator->IsTriggerSet(wait)) {
                ++played;
                animator->ResetTrigger(wait);
            }
        }
    };
    waiting->Run();
    runFor(0.45f);
    EXPECT_EQ(played, 0) << "the start delay is at least 0.5 s";
    runFor(30.0f);
    EXPECT_EQ(played, 3);
    EXPECT_FALSE(waiting->running());
    // The field itself is the counter of what is left, not a setting that a new Run starts over
    // from. To play again, a caller has to set it anew.
    EXPECT_EQ(waiting->_loops, 0);

    waiting->Run();
    runFor(10.0f);
    EXPECT_EQ(played, 3) << "no loops are left";
}

TEST_F(CharacterModules, AnEmojiWithoutItsListEntryOrItsPopUpIsLoggedAndGivesNothing) {
    // The emoji settings list "Happy" with a sprite; the pool's settings have no pop-up for it.
    Engine::RegisterRenderTypes();
    std::filesystem::create_directories(base / "Settings");
    std::ofstream(base / "Settings/EmojiIconsSettings.json")
        << R"({"type": "EmojiIconsSettings", "fields": {"_emojis": [{"id": "Happy", "icon": "Happy"}]}})";
    std::ofstream(base / "Happy.json")
        << R"({"type": "Sprite", "fields": {"_rect": {"x": 0, "y": 0, "width": 4, "height": 4}}})";
    // Both roots point into the test's own folder, so the settings and the sprite written above
    // are the ones that get loaded.
    Engine::Resources::SetRoot(base);
    Engine::Assets::SetRoot(base);
    OrvelCore::Game::GameSettings::PopUpsGCSModule noPopUps;
    OrvelCore::Game::Controllers::PopUpsController pool;
    pool.settings = &noPopUps;
    pool.Construct();
    auto* emoji = Module<EmojiModule>("Emoji");
    emoji->popUpsController = &pool;

    struct Case {
        const char* id;
        const char* error;
    };
    // The two ids stop at different stages: "Sad" fails the search in the list, while "Happy"
    // passes it and fails when the pool is asked for the pop-up.
    const Case cases[] = {
        {"Sad", "Not such emoji in list."},
        {"Happy", "EmojiModule on 'Emoji' cannot show the \"Emoji\" pop-up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Log::Capture log;
        // A failed Show still returns a handle, an inactive one, so callers test IsActive instead
        // of expecting an exception.
        EXPECT_FALSE(emoji->Show(c.id).IsActive());
        EXPECT_TRUE(log.Contains(Log::Level::Error, c.error));
        EXPECT_TRUE(emoji->currentId().empty()) << "nothing is shown";
        EXPECT_EQ(emoji->popUpView(), nullptr);
    }
    // The roots are shared by the whole process, and without this reset later tests would look for
    // assets in this test's folder.
    Engine::Resources::SetRoot({});
    Engine::Assets::SetRoot({});
}

TEST_F(CharacterModules, TheStandOnPointMoveEndsOnThePointLookingAlongItsDirection) {
    auto* stand = Module<MoveToStandOnPointCharacterModule>("Stand");
    Engine::SceneObject* point = Engine::SceneObject::Create("Spot");
    point->transform()->SetPosition(Vector3(2, 0, 3));
    // A turn of 90 degrees about Y takes the forward axis from +Z to +X, which is the direction
    // checked at the end of the move.
    point->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    Tween::Tweener move = stand->MoveAndLookInItsDirection(*point->transform(), 0.5f, Tween::Ease::Linear);
    EXPECT_TRUE(move.IsActive());
    world.RunFor(0.25f);
    EXPECT_NEAR(body->transform()->position().x, 1.0f, 0.1f) << "halfway with a linear ease";
    // Together with the first 0.25 s this makes 0.55 s, a little more than the 0.5 s of the move,
    // so it has surely ended.
    world.RunFor(0.3f);
    EXPECT_NEAR(Engine::Magnitude(body->transform()->position() - Vector3(2, 0, 3)), 0.0f, 1e-3f);
    EXPECT_GT(Engine::Dot(body->transform()->forward(), Vector3(1, 0, 0)), 0.999f);

    stand->MoveAndLookAtPosition(Vector3(0, 0, 0), Vector3(2, 5, -10), 0.2f, Tween::Ease::OutQuad);
    world.RunFor(0.3f);
    // From (2, 0, 3) to (2, 5, -10) the offset is (0, 5, -13), and without its height it points
    // straight along -Z. Measured from the destination (0, 0, 0) instead, the direction would be
    // (2, 0, -10) and the dot product about 0.98, below the bound.
    const Vector3 facing = body->transform()->forward();
    EXPECT_NEAR(Engine::Magnitude(body->transform()->position()), 0.0f, 1e-3f);
    // Turned from where it started, (2, 0, 3), toward the point at height 0.
    EXPECT_GT(Engine::Dot(facing, Vector3(0, 0, -1)), 0.999f) << "looking level";
}

} // namespace
