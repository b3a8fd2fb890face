/*
 * Exercises the life of the pre-project context: how it is created, when it initialises, what its
 * bindings reach and how it fails. The event handlers and the installers append to one shared
 * list, so a single comparison shows how their steps interleave. Tests usually write a JSON
 * template, ask for the instance, which builds the context from that template, and then check the
 * list and the root container. The template therefore has to be in place before the first call to
 * instance().
 */
#include "../installers/CompositionFixture.h"

#include "framework/kernel/contexts/PreProjectContext.h"
#include "framework/kernel/lifecycle/FirstRunDateTimeController.h"
#include "framework/kernel/lifecycle/LastRunAppVersionController.h"
#include "framework/kernel/models/BonusLevelsModel.h"
#include "framework/kernel/save/properties/FrameworkSaveProperties.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/savefile/SaveFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using OrvelCore::Game::Contexts::PreProjectContext;
using OrvelCore::Game::SaveProperties::FirstRunDateTimeSaveProperty;
using OrvelCore::Game::SaveProperties::LastRunAppVersionSaveProperty;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Kept at namespace level because the installers are created away from the fixture and have no
// reference to it. The fixture's constructor clears it before each test.
std::vector<std::string> order;

// A project-context object that needs the pre-project bindings.
struct FirstRunConsumer {
    // Stays null until the container injects it; a test compares it with the pointer held by the
    // root container.
    FirstRunDateTimeSaveProperty* firstRun = nullptr;
    static void Describe(Engine::ClassInfo<FirstRunConsumer>& c) {
        c.Inject("firstRun", &FirstRunConsumer::firstRun);
    }
};

class ProjectConsumerInstaller : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override {
        order.push_back("project installer");
        // NonLazy has the consumer built while the project context starts, so its injection
        // already depends on the pre-project bindings being in the root by then.
        container.Bind<FirstRunConsumer>().AsSingle().NonLazy();
    }
};

// A Behaviour, so that a template can list it as a component, and an installer, so that the
// context can run it. It records its step before it throws, which proves that it was reached.
class ThrowingInstaller : public Engine::Behaviour, public Di::IInstaller {
public:
    static void Describe(Engine::ClassInfo<ThrowingInstaller, Engine::Behaviour>& c) {
        // Has to match the "type" text that WriteTemplate puts in the JSON.
        c.Name("ThrowingInstaller");
    }
    void InstallBindings(Di::Container&) override {
        order.push_back("throwing installer");
        throw std::runtime_error("broken installer");
    }
};

class PreProjectContextTest : public CompositionTest::CompositionFixture {
protected:
    PreProjectContextTest() {
        // The pre-project services read and write their values as the context is built.
        _saves = std::filesystem::temp_directory_path() /
                 ("ov-preproject-saves-" + std::to_string(::getpid()) + "-" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        // The directory name joins the process id and the test name, so test processes running
        // side by side don't share saves. Files left under the same name by a run that ended early
        // would otherwise be read as existing values.
        std::filesystem::remove_all(_saves);
        SaveFile::LayerSettings layer =
            SaveFile::LayerSettings::FromFile(SaveFile::LayerSettings::DefaultSettingsFile(), _saves);
        // A low iteration count and no fsync keep each save cheap. The files are deleted with the
        // fixture, so they don't have to survive a crash.
        layer.kdfIterations = 1000;
        layer.fsync = false;
        SaveFile::Configure(layer);
        order.clear();
        // WriteTemplate puts this component in each template, even where no installer list refers
        // to it, so the type must be known before a template is loaded.
        Engine::Register<ThrowingInstaller>();
        for (Di::ContextEvent* event : {&PreProjectContext::PreInstall, &PreProjectContext::PostInstall,
                                        &PreProjectContext::PreResolve, &PreProjectContext::PostResolve}) {
            // Each id is stored beside its event because the destructor needs both to unsubscribe.
            // The lambda copies the pointer, as the loop variable is gone by the time the event is
            // raised.
            _handlers.push_back({event, event->Add([event] { order.push_back(EventName(event)); })});
        }
    }
    ~PreProjectContextTest() override {
        // The events are static and outlive the fixture. A handler left behind would add its name
        // a second time in the next test and break the exact lists expected there.
        for (auto [event, id] : _handlers) {
            event->Remove(id);
        }
        std::filesystem::remove_all(_saves);
    }

    // Tells the events apart by address. Whatever is not one of the first three reads as
    // "PostResolve", so pass only the four events subscribed to in the constructor.
    static std::string EventName(const Di::ContextEvent* event) {
        if (event == &PreProjectContext::PreInstall) {
            return "PreInstall";
        }
        if (event == &PreProjectContext::PostInstall) {
            return "PostInstall";
        }
        return event == &PreProjectContext::PreResolve ? "PreResolve" : "PostResolve";
    }

    // A template at the path with the pre-project installer and the routine.
    void WriteTemplate(const std::string& path, const std::string& routine, const std::string& extra = "") {
        // The text in extra is spliced into the installer array right after the first reference,
        // so it must begin with a comma: `, {"ref": 3}` gives a list of components 2 and 3.
        // Without it component 3 is present on the object but is not run as an installer.
        Write("Resources/" + path, R"({"object": {"name": "PreProjectContextTemplate", "components": [
            {"type": "PreProjectContext", "fields": {"initializeRoutine": ")" +
                                       routine + R"(", "installerComponents": [{"ref": 2})" + extra + R"(]}},
            {"type": "OrvelCorePreProjectInstaller", "id": 2},
            {"type": "ThrowingInstaller", "id": 3}]}})");
    }

    void StartProjectWithConsumer() {
        // The set-up hook has to be in place before instance() below, because that call starts the
        // project context and runs the installers added here.
        Di::ProjectContext::SetSetUp([](Di::ProjectContext& project) {
            project.AddInstaller(std::make_unique<ProjectConsumerInstaller>());
        });
        Di::ProjectContext::instance();
    }

    Log::Capture log;

private:
    std::vector<std::pair<Di::ContextEvent*, std::uint64_t>> _handlers;
    std::filesystem::path _saves;
};

TEST_F(PreProjectContextTest, WithoutATemplateItIsABareObjectThatRaisesItsEventsAndBindsNothing) {
    PreProjectContext& context = PreProjectContext::instance();
    EXPECT_EQ(context.sceneObject()->name(), "PreProjectContext");
    EXPECT_EQ(context.sceneObject()->scene(), &world.dontDestroyOnLoadScene());
    EXPECT_FALSE(context.initialized());
    // Raised by hand so that the check after Initialize can show the flag being cleared.
    PreProjectContext::ValidateOnNextRun = true;

    context.Initialize();
    EXPECT_TRUE(context.initialized());
    EXPECT_FALSE(PreProjectContext::ValidateOnNextRun);
    // All four events are raised even though there is no installer to run between them.
    EXPECT_THAT(order, ElementsAre("PreInstall", "PostInstall", "PreResolve", "PostResolve"));
    EXPECT_TRUE(Di::Container::root().DescribeBindings().empty());

    // A later scene's runner finds it initialised.
    PreProjectContext::instance().Initialize();
    // Still the four entries from the first call: a repeated Initialize raises no event.
    EXPECT_EQ(order.size(), 4u);
    EXPECT_EQ(&PreProjectContext::instance(), &context);
}

TEST_F(PreProjectContextTest, ItsBindingsGoToTheRootAndReachProjectObjectsWhateverTheRoutine) {
    // Manual used to leave project objects without the pre-project bindings unless a scene runner
    // came first; the project context's pre-install now initialises it in every case.
    for (const std::string routine : {"OnProjectPreInstall", "Manual"}) {
        SCOPED_TRACE(routine);
        order.clear();
        // Drops the bindings of the previous pass. Otherwise the "Manual" pass could find the
        // services bound by the first pass and succeed without installing anything.
        Di::Container::ResetRoot();
        // A world of its own for each pass, so that instance() builds a new context from the
        // template just written.
        Engine::World each;
        WriteTemplate("PreProjectContext", routine);
        PreProjectContext& context = PreProjectContext::instance();
        EXPECT_FALSE(context.initialized());
        StartProjectWithConsumer();
        EXPECT_TRUE(context.initialized());
        // The pre-project context goes through all four of its events before the first project
        // installer runs, which is what lets project objects inject its services.
        EXPECT_THAT(order, ElementsAre("PreInstall", "PostInstall", "PreResolve", "PostResolve",
                                       "project installer"));
        auto* consumer = Di::ProjectContext::instance().container().TryResolve<FirstRunConsumer>();
        ASSERT_NE(consumer, nullptr);
        // Equal pointers show that the consumer received the root's own object and not a second
        // one made for the project container.
        EXPECT_EQ(consumer->firstRun, Di::Container::root().TryResolve<FirstRunDateTimeSaveProperty>());
        EXPECT_NE(Di::Container::root().TryResolve<LastRunAppVersionSaveProperty>(), nullptr);
        EXPECT_EQ(context.sceneObject()->name(), "PreProjectContextTemplate");
        each.Shutdown();
    }
}

TEST_F(PreProjectContextTest, OnInstantiateInitialisesAtOnceAndTheOldPathIsTheFallback) {
    WriteTemplate("PreProjectCompositionRoot", "OnInstantiate");
    PreProjectContext& context = PreProjectContext::instance();
    // No call to Initialize comes before this check: with this routine instance() has done the
    // work before it returns.
    EXPECT_TRUE(context.initialized());
    EXPECT_NE(Di::Container::root().TryResolve<FirstRunDateTimeSaveProperty>(), nullptr);
    // One matcher in ElementsAre demands exactly one entry, so a further reported step fails the
    // test just as a missing one does.
    EXPECT_THAT(Unbound(Di::Container::root(), "OrvelCorePreProjectInstaller step "),
                ElementsAre(HasSubstr("5: ExportUserDataController")));
    // The first-run and last-run services did their work as the context was built.
    auto& lastRun =
        Di::Container::root().Resolve<OrvelCore::Game::Controllers::LastRunAppVersionController>();
    EXPECT_FALSE(lastRun.isLastRunAppVersionLower());
    EXPECT_NE(Di::Container::root().Resolve<FirstRunDateTimeSaveProperty>().value(),
              OrvelCore::Tools::DateTime::min());
    EXPECT_NE(Di::Container::root().TryResolve<OrvelCore::Game::Controllers::FirstRunDateTimeController>(),
              nullptr);
    auto& bonus = Di::Container::root().Resolve<OrvelCore::Game::Models::BonusLevelsModel>();
    // Two resolves give the same address, so the model is shared and not created for each request.
    EXPECT_EQ(&bonus, &Di::Container::root().Resolve<OrvelCore::Game::Models::BonusLevelsModel>());
}

TEST_F(PreProjectContextTest, AThrowingInstallerReachesTheCallerAndTheContextIsNotInstalledAgain) {
    WriteTemplate("PreProjectContext", "Manual", R"(, {"ref": 3})");
    PreProjectContext& context = PreProjectContext::instance();
    EXPECT_THROW(context.Initialize(), std::runtime_error);
    // A failed install still counts as initialised. That makes the second Initialize below do
    // nothing instead of running the installers again over bindings already made.
    EXPECT_TRUE(context.initialized());
    EXPECT_FALSE(context.installing());
    // "PostInstall" and the resolve events are missing because the exception leaves before they
    // are raised.
    EXPECT_THAT(order, ElementsAre("PreInstall", "throwing installer"));
    context.Initialize();
    EXPECT_EQ(order.size(), 2u);
    // The root container the context installs into is not ended by the failure.
    EXPECT_FALSE(Di::Container::root().disposed());
}

TEST_F(PreProjectContextTest, SecondInstanceAndTemplateWithoutTheComponentAreSetUpFaults) {
    // Puts the component in the world without going through instance(), so the later request finds
    // one that it did not create.
    Engine::SceneObject::Create("Stray")->AddComponent<PreProjectContext>();
    try {
        PreProjectContext::instance();
        // FAIL returns from the test, so the second half runs only if the first one threw as
        // expected.
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Tried to create multiple instances of PreProjectContext!");
    }

    // Starts the second case in a world without the stray component, which would otherwise raise
    // the duplicate error again.
    Engine::World other;
    Write("Resources/PreProjectContext", R"({"object": {"name": "Empty"}})");
    try {
        PreProjectContext::instance();
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"PreProjectContext\""));
    }
    // The rejected template must not leave an instance behind for later callers to pick up.
    EXPECT_FALSE(PreProjectContext::HasInstance());
    other.Shutdown();
}

TEST_F(PreProjectContextTest, InitializeOnLoadFollowsTheStartUpSettings) {
    for (const bool onLoad : {false, true}) {
        Engine::World each;
        Write("Resources/Settings/GameCoreStartupSettings",
              std::string(
                  R"({"type": "GameCoreStartupSettings", "fields": {"initializeOnLoadPreProjectContext": )") +
                  (onLoad ? "true" : "false") + "}}");
        // The capture lives as long as the fixture, so messages from before this pass would
        // otherwise count in the check below.
        log.Clear();
        PreProjectContext::InitializeOnLoad();
        // The setting decides both results: with false there is neither an instance nor a log
        // line, with true there are both.
        EXPECT_EQ(PreProjectContext::HasInstance(), onLoad);
        EXPECT_EQ(log.Contains(Log::Level::Info, "[PreProjectContext] InitializeOnLoad"), onLoad);
        each.Shutdown();
    }
}

} // namespace
