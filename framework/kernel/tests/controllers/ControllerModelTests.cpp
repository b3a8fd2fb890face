/*
 * Checks the controller base classes through the life a container gives them: construction,
 * injection, Construct, ordered Initialize, Tick and Dispose. Probe controllers write each step to
 * a shared list, and the tests compare that list with the exact expected sequence. Other tests
 * cover which hub and level a controller receives and the error raised when the level is missing.
 * The last group covers controllers switched by state, first driven directly and then bound in a
 * container.
 */
#include "TestLevel.h"

#include "foundation/di/ContainerExtensions.h"
#include "framework/kernel/controllers/ControllerInternal.h"
#include "framework/kernel/controllers/ControllerInternalSwitchableByState.h"
#include "framework/kernel/controllers/ControllerSwitchableByState.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using OrvelCore::Game::Controllers::ControllerInternal;
using OrvelCore::Game::Controllers::ControllerInternalSwitchableByState;
using OrvelCore::Game::Controllers::ControllerSwitchableByState;
using OrvelCore::Game::Controllers::CoreController;
using OrvelCore::Game::Levels::Level;
using OrvelCore::Tools::Extensions::ContainerExtensions;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Shared by all probe types, since the container creates the probes and they know nothing of the
// fixture. SetUp clears it.
std::vector<std::string> life;

// An empty dependency that lets Probe show that a member of its own is injected along with those
// of its base.
class Settings {};

// Records each step of its life; checks in Construct that every member is already set.
template <int Id>
class Probe : public ControllerInternal, public Di::IInitializable, public Di::ITickable {
public:
    static void Describe(Engine::ClassInfo<Probe, ControllerInternal, Di::IInitializable, Di::ITickable>& c) {
        // Only settings is declared here. The hub and level that Construct checks come from the
        // base class.
        c.Inject("settings", &Probe::settings);
    }

    Settings* settings = nullptr;

    Probe() { Record("ctor"); }
    void Construct() override {
        // If one of the three is still null the entry is the plain "construct", so an injection
        // that comes too late shows up as a mismatch in the expected list.
        Record(hub != nullptr && level != nullptr && settings != nullptr ? "construct, members set"
                                                                         : "construct");
    }
    void Initialize() override { Record("initialize"); }
    void Tick() override { Record("tick"); }
    void Dispose() override {
        // Keeps a repeated Dispose from adding a second entry. Probe sets no flag itself, so this
        // guard depends on the base Dispose being called below.
        if (disposed()) {
            return;
        }
        ControllerInternal::Dispose();
        Record("dispose");
    }

private:
    // The template argument tells the probes apart: a tick of Probe<2> is stored as "2 tick".
    void Record(const std::string& step) { life.push_back(std::to_string(Id) + " " + step); }
};

class ControllerModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        life.clear();
        container.Bind<OrvelSignals::SignalHub>().FromInstance(&sceneHub);
        container.Bind<Level>().FromInstance(level);
        container.Bind<Settings>().AsSingle();
    }

    // Members are initialised in declaration order, so the world exists before the test level is
    // created in it. The container comes last and is therefore destroyed first, while the hub and
    // world are still there.
    Engine::World world;
    OrvelSignals::SignalHub sceneHub{"Scene"};
    Level* level = OrvelCore::Game::Levels::CreateTestLevel();
    Di::Container container{"GameScene"};
};

TEST_F(ControllerModelTest, LifeRunsInOrderWithInitializationByOrderAndTiesInBindingOrder) {
    // The probe bound first gets the highest order, so the sequences differ: construction and
    // ticks go 1, 2, 3, initialisation goes 2, 3, 1, and disposal reverses the binding order to 3,
    // 2, 1.
    ContainerExtensions::BindDefault<Probe<1>>(container).WithInitializationOrder(10000);
    ContainerExtensions::BindDefault<Probe<2>>(container);
    ContainerExtensions::BindDefault<Probe<3>>(container);
    container.Start();
    container.Tick();
    container.Dispose();
    EXPECT_THAT(life, ElementsAre("1 ctor", "1 construct, members set", "2 ctor", "2 construct, members set",
                                  "3 ctor", "3 construct, members set", "2 initialize", "3 initialize",
                                  "1 initialize", "1 tick", "2 tick", "3 tick", "3 dispose", "2 dispose",
                                  "1 dispose"));
    // The container still hands out the bound object after its own disposal, which lets the test
    // read the flag.
    EXPECT_TRUE(container.Resolve<Probe<1>>().disposed());
}

TEST_F(ControllerModelTest, LazyOrClassOnlyBindingsAreNotStartedOrDisposed) {
    // Without NonLazy nothing asks for this probe, so not even its constructor runs.
    container.BindList<Di::InterfacesOf<Probe<1>>>().To<Probe<1>>().AsSingle();
    // Built at the start because of NonLazy, but bound only as its class. The container has no
    // interface binding through which to initialise or dispose it, so the list ends after
    // Construct.
    container.Bind<Probe<2>>().AsSingle().NonLazy();
    container.Start();
    container.Dispose();
    EXPECT_THAT(life, ElementsAre("2 ctor", "2 construct, members set"));
    EXPECT_FALSE(container.Resolve<Probe<2>>().disposed());
}

TEST_F(ControllerModelTest, TheLevelReadsAsNullOnceTheEngineDestroysIt) {
    ContainerExtensions::BindDefault<Probe<1>>(container);
    container.Start();
    Probe<1>& controller = container.Resolve<Probe<1>>();
    EXPECT_EQ(controller.level.get(), level);

    // Takes effect within the call, so the checks below need no frame to pass.
    Engine::DestroyImmediate(level->sceneObject());
    EXPECT_EQ(controller.level, nullptr);
    // The reference compares equal to null but still reports that its object was destroyed.
    EXPECT_TRUE(controller.level.isDestroyed());
}

TEST_F(ControllerModelTest, HubResolvesToTheContextsDefaultHub) {
    OrvelSignals::SignalHub projectHub("Project");
    Di::Container project("ProjectContext");
    project.Bind<OrvelSignals::SignalHub>().FromInstance(&projectHub);
    Di::Container scene("GameScene", &project);
    // The scene also knows the project's hub, but under an id. A controller that asks for a hub
    // without an id must not be given this one.
    scene.Bind<OrvelSignals::SignalHub>().WithId("Project").FromInstance(&projectHub);
    scene.Bind<OrvelSignals::SignalHub>().FromInstance(&sceneHub);

    // The same class gets a different hub depending on the container that creates it, with no
    // change to the class itself.
    EXPECT_EQ(project.Instantiate<OrvelCore::Game::Controllers::InSceneController>().hub, &projectHub);
    EXPECT_EQ(scene.Instantiate<OrvelCore::Game::Controllers::InSceneController>().hub, &sceneHub);
}

// Does without the fixture because that binds a Level in SetUp, and the missing Level is the point
// here.
TEST(ControllerModelFailureTest, MissingLevelFailsTheStartNamingMemberClassAndContext) {
    OrvelSignals::SignalHub hub("Scene");
    Di::Container container("LoadScene");
    container.Bind<OrvelSignals::SignalHub>().FromInstance(&hub);
    container.Bind<Settings>().AsSingle();
    ContainerExtensions::BindDefault<Probe<7>>(container);
    try {
        container.Start();
        FAIL() << "the start should fail";
    } catch (const Di::ResolveError& error) {
        // The message has to name four things: the type not found, the member that wanted it, the
        // class that owns the member and the container that was asked.
        EXPECT_THAT(error.what(), HasSubstr("OrvelCore::Game::Levels::Level"));
        EXPECT_THAT(error.what(), HasSubstr("'level'"));
        EXPECT_THAT(error.what(), HasSubstr("Probe<7>"));
        EXPECT_THAT(error.what(), HasSubstr("'LoadScene'"));
    }
}

// Counts the calls that reach the two hooks, so the tests can compare them with the counters kept
// by the base class.
class Switchable : public ControllerSwitchableByState {
public:
    int activations = 0;
    int deactivations = 0;

protected:
    void ActivateInternal() override { ++activations; }
    void DeactivateInternal() override { ++deactivations; }
};

TEST(ControllerSwitchableByStateTest, MultipleCallsAreDeniedOnlyWhileDenyMultipleCallIsSet) {
    struct Case {
        bool denyMultipleCall;
        int expectedActivations;
        int expectedDeactivations;
    };
    // With denial on, the Deactivate of a controller that is not active is refused, the first
    // Activate runs and the second is refused: 1 and 0. With denial off all three calls run: 2
    // activations and 1 deactivation.
    for (const Case& testCase : {Case{true, 1, 0}, Case{false, 2, 1}}) {
        Switchable controller;
        controller.denyMultipleCall = testCase.denyMultipleCall;
        controller.Deactivate();
        EXPECT_EQ(controller.deactivateCount(), testCase.expectedDeactivations);
        controller.Activate();
        controller.Activate();
        EXPECT_EQ(controller.activateCount(), testCase.expectedActivations);
        EXPECT_EQ(controller.activations, testCase.expectedActivations);
        EXPECT_EQ(controller.deactivations, testCase.expectedDeactivations);
        EXPECT_TRUE(controller.isActive());
    }
}

TEST(ControllerSwitchableByStateTest, StatesAreListedOnceWithAWarningForDuplicates) {
    Switchable controller;
    EXPECT_FALSE(controller.isActive());
    EXPECT_EQ(controller.priority(), 0);
    EXPECT_FALSE(controller.HasActivationState("Play"));
    EXPECT_FALSE(controller.HasDeactivationState("Play"));

    Log::Capture log;
    // The second "Play" gives the one expected warning and doesn't stop "MiniGame" after it from
    // being added.
    controller.AddActivationStates({"Play", "Play", "MiniGame"});
    // "Play" is already an activation state, yet this adds no warning: the two lists are checked
    // separately.
    controller.AddDeactivationStates({"Play"});
    EXPECT_EQ(log.Count(Log::Level::Warning), 1U);
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "Already has state Play"));
    EXPECT_TRUE(controller.HasActivationState("Play"));
    EXPECT_TRUE(controller.HasActivationState("MiniGame"));
    // State names are compared with case.
    EXPECT_FALSE(controller.HasActivationState("play"));
    EXPECT_TRUE(controller.HasDeactivationState("Play"));
    EXPECT_FALSE(controller.HasDeactivationState("MiniGame"));
}

TEST(ControllerSwitchableByStateTest, BoundByDefaultItIsResolvableAsSwitchableAndGetsLevelAndHub) {
    Engine::World world;
    OrvelSignals::SignalHub hub("Scene");
    Level* level = OrvelCore::Game::Levels::CreateTestLevel();
    Di::Container container("GameScene");
    container.Bind<OrvelSignals::SignalHub>().FromInstance(&hub);
    container.Bind<Level>().FromInstance(level);
    ContainerExtensions::BindDefault<ControllerInternalSwitchableByState>(container);
    container.Start();
    std::vector<OrvelCore::Game::API::ISwitchableByState*> switchables =
        container.ResolveAll<OrvelCore::Game::API::ISwitchableByState>();
    ASSERT_EQ(switchables.size(), 1U);
    auto& controller = container.Resolve<ControllerInternalSwitchableByState>();
    // The controller's address is converted to the interface type for the comparison, so equality
    // means that both lookups found the same object.
    EXPECT_EQ(switchables[0], &controller);
    EXPECT_EQ(controller.level.get(), level);
    EXPECT_EQ(controller.hub, &hub);
    container.Dispose();
    EXPECT_TRUE(controller.disposed());
}

} // namespace
