#include "../controllers/TestLevel.h"
#include "CompositionFixture.h"

#include "foundation/signals/SignalHub.h"
#include "framework/kernel/controllers/InitializeInOrderController.h"
#include "framework/kernel/controllers/RoutineRunner.h"
#include "framework/kernel/installers/OrvelCoreProjectInstaller.h"
#include "framework/kernel/installers/OrvelCoreSceneInstaller.h"
#include "framework/kernel/models/LevelProgressModel.h"
#include "framework/levels_economy/currencies/PlayerCurrencyCollectModels.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/core/SceneObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using OrvelCore::Game::Installers::ProjectContext::OrvelCoreProjectInstaller;
using OrvelCore::Game::Installers::SceneContext::OrvelCoreSceneInstaller;
using OrvelCore::Game::Levels::Level;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class GameSceneInstaller : public OrvelCoreSceneInstaller {
protected:
    std::string currSceneName() const override { return "GameScene"; }
    void BindSeasonStepProgressDisplayBuilder(Di::Container&) override {}
};

// Binds the level the ordered start-up needs, as the level's installers will.
class TestLevelInstaller : public Di::IInstaller {
public:
    explicit TestLevelInstaller(Level* level)
        : _level(level) {}
    void InstallBindings(Di::Container& container) override { container.Bind<Level>().FromInstance(_level); }

private:
    Level* _level;
};

class SceneInstallerTest : public CompositionTest::CompositionFixture {
protected:
    SceneInstallerTest() {
        Di::ProjectContext::SetSetUp([](Di::ProjectContext& project) {
            auto* installer = project.sceneObject()->AddComponent<OrvelCoreProjectInstaller>();
            project.AddInstaller(*installer);
        });
    }

    // Runs a scene context with the game's scene installer in the scene of that name.
    Di::SceneContext& RunScene(Engine::Scene& scene) {
        world.SetActiveScene(scene);
        Di::SceneContext* context = nullptr;
        {
            Engine::World::ActivationBatch batch(world);
            Engine::SceneObject* object = Engine::SceneObject::Create("SceneContext");
            context = object->AddComponent<Di::SceneContext>();
            context->autoRun = false;
            context->AddInstaller(*object->AddComponent<GameSceneInstaller>());
            context->AddInstaller(
                std::make_unique<TestLevelInstaller>(OrvelCore::Game::Levels::CreateTestLevel()));
        }
        context->Run();
        return *context;
    }

    std::vector<std::string> SceneUnbound() {
        Engine::Scene& scene = world.CreateScene("GameScene");
        world.MarkLoaded(scene);
        Di::SceneContext& context = RunScene(scene);
        std::vector<std::string> steps = UnboundStepNumbers(context.container(), "OrvelCoreSceneInstaller");
        world.RemoveScene(scene);
        return steps;
    }
};

TEST_F(SceneInstallerTest, SceneStepsBindTheNameHubsRoutinesStartUpAndTutorialFlagInOrder) {
    Engine::Scene& scene = world.CreateScene("GameScene");
    world.MarkLoaded(scene);
    Di::SceneContext& context = RunScene(scene);
    Di::Container& container = context.container();
    const std::vector<std::string> bindings = container.DescribeBindings();
    const std::vector<std::string> expected{"std::",
                                            "SignalHub -> OrvelSignals::SignalHub with id \"Project\"",
                                            "SignalHub",
                                            "SceneLoader",
                                            "RoutineRunner",
                                            "InitializeInOrderController",
                                            "IsTutorialActiveRuntimeProperty",
                                            "Level"};
    ASSERT_EQ(bindings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_THAT(bindings[i], HasSubstr(expected[i])) << bindings[i];
    }
    EXPECT_EQ(container.Resolve<std::string>("CurrSceneName"), "GameScene");
    auto& project = Di::ProjectContext::instance().container().Resolve<OrvelSignals::SignalHub>();
    auto& sceneHub = container.Resolve<OrvelSignals::SignalHub>();
    EXPECT_EQ(sceneHub.id(), "Scene");
    EXPECT_EQ(sceneHub.parent(), &project);
    EXPECT_EQ(&container.Resolve<OrvelSignals::SignalHub>("Project"), &project);
    // The scene's controllers talk on the scene hub and start their routines on the run's host.
    auto& runner = container.Resolve<OrvelCore::Game::Controllers::RoutineRunner>();
    EXPECT_EQ(runner.hub, &sceneHub);
    EXPECT_NE(runner.uep.get(), nullptr);
    // Everything the condition-free steps name but this build lacks is listed.
    EXPECT_THAT(UnboundStepNumbers(container, "OrvelCoreSceneInstaller"),
                ElementsAreArray({"4", "5", "6", "9", "10", "11", "25", "26", "27", "28"}));
}

TEST_F(SceneInstallerTest, TheSceneHubLeavesTheProjectHubWhenTheSceneUnloads) {
    auto& project = Di::ProjectContext::instance().container().Resolve<OrvelSignals::SignalHub>();
    for (int load = 0; load < 2; ++load) {
        Engine::Scene& scene = world.CreateScene("GameScene");
        world.MarkLoaded(scene);
        RunScene(scene);
        EXPECT_EQ(project.subs().size(), 1u);
        world.RemoveScene(scene);
        EXPECT_THAT(project.subs(), IsEmpty()) << "load " << load;
    }
}

TEST_F(SceneInstallerTest, CurrencyColumnsFollowEachModule) {
    Write("Templates/Coin", R"({"object": {"name": "Coin"}})");
    struct Case {
        const char* name;
        std::vector<Module> modules;
        std::vector<std::string> currencySteps;
    };
    const std::vector<Case> cases{
        {"no currency", {}, {}},
        {"soft pool by its template alone",
         {{"_softCurrency", "SoftCurrencyGCSModule",
           R"({"enablePool3D": false, "template3D": "Templates/Coin"})"}},
         {"11 Soft", "11 Soft"}},
        {"hard pool by its flag alone",
         {{"_hardCurrency", "HardCurrencyGCSModule",
           R"({"enablePool3D": false, "template3D": "Templates/Coin"})"}},
         {"11 Hard"}},
        {"energy with pool, scatter and donate buttons",
         {{"_energyCurrency", "EnergyCurrencyGCSModule",
           R"({"enablePool3D": true, "enableScatter": true, "enableDonateButtons": true})"}},
         {"11 Energy", "11 Energy", "11 Energy", "11 Energy", "11 Energy"}},
        {"soft magnet; ticket with the rewarded module",
         {{"_softCurrency", "SoftCurrencyGCSModule", R"({"enableMagnet": true})"},
          {"_ticketCurrency", "TicketCurrencyGCSModule"},
          {"_rvAd", "RvAdGCSModule"}},
         {"11 Soft", "11 Soft", "11 Ticket", "11 Ticket"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteModules(c.modules);
        std::vector<std::string> currency;
        for (const std::string& step : SceneUnbound()) {
            if (step.rfind("11 ", 0) == 0) {
                currency.push_back(step);
            }
        }
        EXPECT_THAT(currency, ElementsAreArray(c.currencySteps));
    }
}

TEST_F(SceneInstallerTest, EachCurrencyModulePresentBindsItsPlayerModelOnce) {
    using namespace OrvelCore::Game::Currencies;
    WriteModules({{"_softCurrency", "SoftCurrencyGCSModule", R"({"currencyName": "Coins"})"},
                  {"_xpCurrency", "XPCurrencyGCSModule", R"({"currencyName": "Stars"})"}});
    Engine::Scene& scene = world.CreateScene("GameScene");
    world.MarkLoaded(scene);
    Di::Container& container = RunScene(scene).container();
    auto& soft = container.Resolve<PlayerSoftCurrencyCollectModel>();
    EXPECT_EQ(&soft, &container.Resolve<PlayerSoftCurrencyCollectModel>());
    EXPECT_EQ(soft.name(), "Coins");
    EXPECT_EQ(container.Resolve<PlayerXPCurrencyCollectModel>().name(), "Stars");
    EXPECT_EQ(container.TryResolve<PlayerHardCurrencyCollectModel>(), nullptr);
    world.RemoveScene(scene);
}

TEST_F(SceneInstallerTest, TapCatcherTypeChoosesTheCastCatcher) {
    struct Case {
        std::string fields;
        std::vector<std::string> expected; // texts of the cast and swipe steps
    };
    const std::vector<Case> cases{
        {R"({"enableCast": true, "type": "Ray"})", {"12: RayCastEventCatcher"}},
        {R"({"enableCast": true, "type": "Sphere", "radius": 0.5})",
         {"12: SphereCastEventCatcher with radius 0.5"}},
        {R"({"enableCast": true, "type": 2, "enableSwipe": true})", {"13: SwipeEventCatcher"}},
        {R"({"enableCast": false, "type": "Ray"})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        WriteModules({{"_tapCatcher", "TapCatcherGCSModule", c.fields}});
        Engine::Scene& scene = world.CreateScene("GameScene");
        world.MarkLoaded(scene);
        Di::SceneContext& context = RunScene(scene);
        std::vector<std::string> found;
        for (const std::string& step : Unbound(context.container(), "OrvelCoreSceneInstaller step ")) {
            if (step.rfind("12:", 0) == 0 || step.rfind("13:", 0) == 0) {
                found.push_back(step);
            }
        }
        ASSERT_EQ(found.size(), c.expected.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_THAT(found[i], HasSubstr(c.expected[i]));
        }
        world.RemoveScene(scene);
    }
}

TEST_F(SceneInstallerTest, FeatureStepsFollowTheirSettings) {
    WriteModules(
        {{"_levels", "LevelsGCSModule",
          R"({"enableSeasons": {"_commonValue": true}, "enableLevelProgress": {"_commonValue": true}})"},
         {"_userSettings", "UserSettingsGCSModule", R"({"availableHaptic": {"_commonValue": true}})"},
         {"_popUps", "PopUpsGCSModule"},
         {"_boosters", "BoostersGCSModule", R"({"enable": {"_commonValue": true}})"},
         {"_gameComplexityTuner", "GameComplexityTunerGCSModule", R"({"enable": {"_commonValue": true}})"}});
    WriteCoreSettings(R"({"controls": {"enableSlideControl": true}, "themes": {"useThemes": true},
        "bonusLevels": {"enable": {"_commonValue": true}}, "upgrades": {"enable": {"_commonValue": true}},
        "revive": {"enable": {"_commonValue": true}},
        "internetConnectionCheck": {"enable": {"_commonValue": true}, "blockGameWhenNoConnection": {"_commonValue": true}}})");
    EXPECT_THAT(SceneUnbound(),
                ElementsAreArray({"4",  "5",  "6",  "9",  "10", "11", "14", "15", "16", "17", "18",
                                  "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29"}));
    // Modules present with their flags off leave the steps out.
    WriteModules({{"_levels", "LevelsGCSModule"},
                  {"_userSettings", "UserSettingsGCSModule"},
                  {"_boosters", "BoostersGCSModule"},
                  {"_gameComplexityTuner", "GameComplexityTunerGCSModule"}});
    WriteCoreSettings(R"({"internetConnectionCheck": {"enable": {"_commonValue": true}}})");
    EXPECT_THAT(SceneUnbound(), ElementsAreArray({"4", "5", "6", "9", "10", "11", "25", "26", "27", "28"}));
}

TEST_F(SceneInstallerTest, LevelProgressBindsOneModelPerSceneWhenTheLevelsModuleAsks) {
    using OrvelCore::Game::Models::LevelProgressModel;
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        WriteModules({{"_levels", "LevelsGCSModule",
                       std::string(R"({"enableLevelProgress": {"_commonValue": )") +
                           (enabled ? "true" : "false") + "}}"}});
        Engine::Scene& scene = world.CreateScene("GameScene");
        world.MarkLoaded(scene);
        Di::Container& container = RunScene(scene).container();
        LevelProgressModel* model = container.TryResolve<LevelProgressModel>();
        EXPECT_EQ(model != nullptr, enabled);
        if (model != nullptr) {
            EXPECT_EQ(model, &container.Resolve<LevelProgressModel>());
            EXPECT_FLOAT_EQ(model->progress(), 0.0f);
        }
        world.RemoveScene(scene);
    }
}

} // namespace
