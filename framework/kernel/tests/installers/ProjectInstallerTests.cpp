/*
 * Checks which bindings the project, ads, joystick and haptic installers make under given
 * settings, by reading the container's own description of its bindings. Two tests go through the
 * whole ProjectContext, set up by a written template or a set-up callback; the table tests hand a
 * bare container to one installer instead. In both ways the settings and assets have to be written
 * before the installer runs. Steps that an installer leaves out but notes are compared by number,
 * so the bound list and the unbound list together pin both outcomes of a condition.
 */
#include "CompositionFixture.h"

#include "foundation/behaviours/EngineEventProvider.h"
#include "foundation/signals/SignalHub.h"
#include "framework/kernel/controllers/PauseController.h"
#include "framework/kernel/controllers/SlowMotionController.h"
#include "framework/kernel/haptic/HapticServiceProjectInstaller.h"
#include "framework/kernel/haptic/IHapticService.h"
#include "framework/kernel/installers/AdsProjectInstaller.h"
#include "framework/kernel/installers/JoystickInstaller.h"
#include "framework/kernel/installers/OrvelCoreProjectInstaller.h"
#include "framework/kernel/save/properties/FrameworkSaveProperties.h"
#include "platform/di/Container.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/tween/Runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using OrvelCore::Game::Installers::ProjectContext::AdsProjectInstaller;
using OrvelCore::Game::Installers::ProjectContext::OrvelCoreProjectInstaller;
using OrvelCore::Game::Installers::SceneContext::JoystickInstaller;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

class ProjectInstallerTest : public CompositionTest::CompositionFixture {
protected:
    // Runs one installer on the container and returns the step numbers it noted as unbound. The
    // name must be the one the installer puts in its notes, because the notes are found by the
    // prefix "name step ": a note "AdsProjectInstaller step 2: ..." gives "2". A name that matches
    // no note gives an empty list.
    template <typename TInstaller>
    std::vector<std::string> UnboundOf(Di::Container& container, const std::string& name) {
        auto* installer = Engine::SceneObject::Create(name)->AddComponent<TInstaller>();
        installer->InstallBindings(container);
        return UnboundStepNumbers(container, name);
    }
};

TEST_F(ProjectInstallerTest, ProjectStepsBindInOrderAndSetFrameRateAndTweenCapacity) {
    // The context finds its installer through the reference 2, which is the id of the third
    // component. The template has to be written before the first instance() call, which hands out
    // the finished context.
    Write("Resources/ProjectContext", R"({"object": {"name": "ProjectContext", "components": [
        {"type": "ProjectContext", "fields": {"installerComponents": [{"ref": 2}]}},
        {"type": "OVProjectFacade"},
        {"type": "OrvelCoreProjectInstaller", "id": 2, "fields": {"_targetFrameRate": {"_commonValue": 30}}}]}})");
    Di::Container& project = Di::ProjectContext::instance().container();
    EXPECT_EQ(Engine::Time::targetFrameRate(), 30);
    // The template sets the frame rate alone, so these two capacities have to hold without any
    // value for them in the asset.
    EXPECT_EQ(Tween::Runner::shared().tweenCapacity(), 500);
    EXPECT_EQ(Tween::Runner::shared().sequenceCapacity(), 250);

    // The descriptions come in binding order, so moving a step in the installer changes this list
    // even when the set of bindings stays the same.
    const std::vector<std::string> bindings = project.DescribeBindings();
    const std::vector<std::string> expected{"DefaultRemoteConfigFetcher",
                                            "SlowMotionController",
                                            "EngineEventProvider",
                                            "MusicEnabledSaveProperty",
                                            "SoundsEnabledSaveProperty",
                                            "HapticEnabledSaveProperty",
                                            "JoystickVisibilityByUserSaveProperty",
                                            "GameComplexityTunerBiasSaveProperty",
                                            "BonusLevelsSaveData",
                                            "BoostersSaveData",
                                            "SignalHub",
                                            "PauseController"};
    // The equal size makes the indexing below valid and also catches a binding added without an
    // entry here.
    ASSERT_EQ(bindings.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // A description holds more than the class name, hence the substring match; the index
        // printed on failure tells which position is off.
        EXPECT_THAT(bindings[i], HasSubstr(expected[i])) << i;
    }
    // The scene containers reach this hub under the same id, "Project".
    EXPECT_EQ(project.Resolve<OrvelSignals::SignalHub>().id(), "Project");
    // The routine host is made on first request, kept across scene loads; the pause is standard.
    auto& host = project.Resolve<OrvelCore::Game::Misc::EngineEventProvider>();
    EXPECT_EQ(host.sceneObject()->scene(), &world.dontDestroyOnLoadScene());
    // Two requests give the same address, so the controller is shared and not made anew per
    // request.
    EXPECT_EQ(&project.Resolve<OrvelCore::Game::Controllers::SlowMotionController>(),
              &project.Resolve<OrvelCore::Game::Controllers::SlowMotionController>());
    EXPECT_NE(project.TryResolve<OrvelCore::Game::Controllers::PauseController>(), nullptr);
}

TEST_F(ProjectInstallerTest, ProjectConditionsFollowTheModulesAndTheirFlags) {
    struct Case {
        const char* name;
        // Each entry names the settings field, the module class and, where given, the module's
        // fields as JSON.
        std::vector<Module> modules;
        // Empty means that no core settings are written for the case, while "{}" writes settings
        // with no field set. The case without them stands first, before any round has written
        // some.
        std::string core;
        std::vector<std::string> unbound;
        // Bound by the app lifecycle steps 5 and 6.
        bool lifecycle = false;
    };
    const std::string upgradesOn = R"({"upgrades": {"enable": {"_commonValue": true}}})";
    // Steps 9 and 14 are noted in all three cases. The last case adds step 16 and is the one that
    // binds both lifecycle controllers.
    const std::vector<Case> cases{
        {"no settings", {}, "", {"9", "14"}},
        {"modules present, flags off",
         {{"_levels", "LevelsGCSModule"}, {"_userSettings", "UserSettingsGCSModule"}},
         "{}",
         {"9", "14"}},
        {"modules present, flags on",
         {{"_levels", "LevelsGCSModule", R"({"resetProgressOfLoopedLevels": {"_commonValue": true}})"},
          {"_downloadingContent", "DownloadingContentGCSModule"},
          {"_userSettings", "UserSettingsGCSModule", R"({"useOrvelPrivacyPolicy": {"_commonValue": true}})"}},
         upgradesOn,
         {"9", "14", "16"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteModules(c.modules);
        if (!c.core.empty()) {
            WriteCoreSettings(c.core);
        }
        // A new container each round, as the bindings and notes of the previous round would
        // otherwise be read again.
        Di::Container container("Project");
        EXPECT_THAT(UnboundOf<OrvelCoreProjectInstaller>(container, "OrvelCoreProjectInstaller"),
                    ElementsAreArray(c.unbound));
        for (const char* lifecycle :
             {"ResetProgressOfLoopedLevelsController", "DownloadingContentController"}) {
            const std::vector<std::string> bindings = container.DescribeBindings();
            // Looks for the class anywhere in the list, since the cases are about presence and not
            // position.
            const bool bound = std::any_of(bindings.begin(), bindings.end(), [&](const std::string& binding) {
                return binding.find(lifecycle) != std::string::npos;
            });
            // Compared with the flag in both directions, so a controller bound when its module or
            // flag is missing fails too.
            EXPECT_EQ(bound, c.lifecycle) << lifecycle;
        }
    }
}

TEST_F(ProjectInstallerTest, AdsConditionsFollowTheAdModules) {
    struct Case {
        const char* name;
        std::vector<Module> modules;
        // The classes bound, in binding order (the remote switch first when ads start through it).
        std::vector<std::string> bound;
    };
    // Each list starts with AdsController and has one starter, then the controllers of the ad
    // modules present. For interstitials the manual executor comes with the module, and the others
    // with their own setting: a no-touch timeout of 5 brings the no-touch executor, a mid-level
    // timeout of 30 the mid-level one.
    const std::vector<Case> cases{
        {"no ad modules", {}, {"AdsController", "AdsStarterViaInitializeController"}},
        {"start via remote configuration",
         {{"_commonAds", "CommonAdsGCSModule", R"({"startViaRemoteConfig": {"_commonValue": true}})"}},
         {"AdsController", "ShowAdsRC", "AdsStarterViaRemoteConfigController"}},
        {"interstitials at level end and after no touch",
         {{"_commonAds", "CommonAdsGCSModule"},
          {"_isAd", "IsAdGCSModule",
           R"({"levelEndAppearance": {"_commonValue": "AtLevelSwitch"}, "noTouchTimeout": {"_commonValue": 5}})"}},
         {"AdsController", "AdsStarterViaInitializeController", "InterstitialAdUnitController",
          "ManualInterstitialExecutor", "LevelEndInterstitialExecutor", "NoTouchInterstitialExecutor"}},
        {"interstitial mid-level only",
         {{"_isAd", "IsAdGCSModule", R"({"midLevel": {"timeout": {"_commonValue": 30}}})"}},
         {"AdsController", "AdsStarterViaInitializeController", "InterstitialAdUnitController",
          "ManualInterstitialExecutor", "MidLevelInterstitialTimeExecutor"}},
        {"banner, rewarded and in-play",
         {{"_bannerAd", "BannerAdGCSModule"}, {"_rvAd", "RvAdGCSModule"}, {"_inPlayAd", "InPlayAdGCSModule"}},
         {"AdsController", "AdsStarterViaInitializeController", "BannerAdUnitController",
          "RvAdUnitController", "InPlayAdUnitController"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteModules(c.modules);
        Di::Container container("Project");
        // Only the cheat panel's step is left to its own build.
        EXPECT_THAT(UnboundOf<AdsProjectInstaller>(container, "AdsProjectInstaller"),
                    ElementsAreArray({"2"}));
        const std::vector<std::string> bindings = container.DescribeBindings();
        ASSERT_EQ(bindings.size(), c.bound.size());
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            EXPECT_THAT(bindings[i], HasSubstr(c.bound[i]));
        }
    }
}

TEST_F(ProjectInstallerTest, JoystickStepsFollowTheControls) {
    struct Case {
        std::string controls;
        std::vector<std::string> bound;
        std::vector<std::string> unbound;
    };
    // The enable flag rules the other: with it off, asking for the joystick in the scene binds
    // nothing. With it on alone, the permission controller is bound without a joystick. No case
    // expects a note, so a step skipped by its condition is not reported as unbound.
    const std::vector<Case> cases{
        {"", {}, {}},
        {R"({"controls": {"enableJoystick": false, "bindJoystickInSceneContext": true}})", {}, {}},
        {R"({"controls": {"enableJoystick": true}})", {"JoystickEnablePermissionController"}, {}},
        {R"({"controls": {"enableJoystick": true, "bindJoystickInSceneContext": true}})",
         {"JoystickEnablePermissionController", "JoystickController", "JoystickPresenter"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controls);
        if (!c.controls.empty()) {
            WriteCoreSettings(c.controls);
        }
        Di::Container container("Scene");
        EXPECT_THAT(UnboundOf<JoystickInstaller>(container, "JoystickInstaller"),
                    ElementsAreArray(c.unbound));
        const std::vector<std::string> bindings = container.DescribeBindings();
        ASSERT_EQ(bindings.size(), c.bound.size());
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            EXPECT_THAT(bindings[i], HasSubstr(c.bound[i]));
        }
    }
}

TEST_F(ProjectInstallerTest, HapticInstallerAssetIsListedByPathAndBindsTheServiceEagerly) {
    Write("Resources/Installers/HapticServiceProjectInstaller",
          R"({"type": "HapticServiceProjectInstaller", "fields": {}})");
    // The callback has to be set before instance() is called. The listed path is relative to
    // Resources, so "Installers/HapticServiceProjectInstaller" is the file written above under
    // "Resources/Installers".
    Di::ProjectContext::SetSetUp([](Di::ProjectContext& project) {
        project.installerAssets = {"Installers/HapticServiceProjectInstaller"};
    });
    Di::Container& project = Di::ProjectContext::instance().container();
    // Exactly one binding: no other installer takes part, as this test writes no context template
    // and lists one asset.
    EXPECT_THAT(project.DescribeBindings(), ElementsAre(HasSubstr("IHapticService")));
    EXPECT_NE(project.TryResolve<OrvelCore::Game::API::IHapticService>(), nullptr);
}

} // namespace
