/*
 * Checks how a project context gets its installers from an authored template, from asset paths and
 * from code, and in which order they run. The fixture writes JSON files to a temporary folder and
 * makes it the assets root. A test then creates a world, may set a set-up function, and calls
 * ProjectContext::instance(), which loads the template and runs the installers. The installers
 * append a line to the shared list "installed", which the order checks read.
 */
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/di/ContextTypes.h"
#include "platform/di/Installer.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Shared by all tests of the process, so SetUp empties it.
std::vector<std::string> installed;

struct Hub {
    std::string id;
};

// An installer component with an injected member, which it needs before its install step.
class HubUserInstaller : public Engine::Behaviour, public Di::IInstaller {
public:
    std::string label;
    Hub* hub = nullptr;

    static void Describe(Engine::ClassInfo<HubUserInstaller, Engine::Behaviour>& c) {
        c.Field("label", &HubUserInstaller::label);
        // Optional, so the installer also runs where no Hub is bound; the null member then shows
        // as "without hub" in the log.
        c.InjectOptional("hub", &HubUserInstaller::hub);
    }
    // Called here, where the static type is HubUserInstaller, so that Inject sees the class whose
    // Describe names the hub member.
    void InjectInstaller(Di::Container& container) override { container.Inject(*this); }
    void InstallBindings(Di::Container&) override {
        installed.push_back(label + (hub != nullptr ? " with " + hub->id : std::string(" without hub")));
    }
};

class AssetInstaller : public Engine::Asset, public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override {
        // Logs before binding; the Hub bound next is what a later installer can have injected.
        installed.push_back("asset " + name());
        container.Bind<Hub>().FromValue(Hub{"asset hub"});
    }
};

class CodeInstaller : public Di::IInstaller {
public:
    void InstallBindings(Di::Container&) override { installed.push_back("code"); }
};

class AuthoredInstallerTest : public ::testing::Test {
protected:
    void SetUp() override {
        installed.clear();
        // The types have to be registered before a template or asset file that names them is
        // loaded.
        Di::RegisterContextTypes();
        Engine::ComponentRegistry::Register<HubUserInstaller>("HubUserInstaller");
        Engine::AssetRegistry::Register<AssetInstaller>("AssetInstaller");
        // The process id keeps test processes that run side by side out of each other's folders.
        _root = fs::temp_directory_path() / ("ov-authored-installers-" + std::to_string(::getpid()));
        fs::create_directories(_root / "Resources" / "Installers");
        Write("Resources/Installers/Shared.json", R"({"type": "AssetInstaller", "fields": {}})");
        Engine::Assets::SetRoot(_root);
        Engine::Resources::SetRoot({});
    }
    void TearDown() override {
        // The set-up function is a static that outlives the test's world; left in place, it would
        // act on the next test's project context.
        Di::ProjectContext::SetSetUp(nullptr);
        Engine::Assets::SetRoot(_previousAssetsRoot);
        fs::remove_all(_root);
    }
    void Write(const std::string& path, const std::string& text) { std::ofstream(_root / path) << text; }

    // The process-wide assets root as the test found it, given back afterwards.
    const std::filesystem::path _previousAssetsRoot = Engine::Assets::root();
    fs::path _root;
};

// The list names ref 2 before ref 3 although component 3 stands first in the file, so the expected
// order comes from the list and not from the object. The component missing from the list doesn't
// run at all.
TEST_F(AuthoredInstallerTest, ProjectTemplateRunsListedComponentsThenAssetsThenCodeEachInjectedFirst) {
    Write("Resources/ProjectContext.json", R"({"object": {"name": "ProjectContext", "components": [
        {"type": "ProjectContext", "fields": {"installerComponents": [{"ref": 2}, {"ref": 3}],
                                              "installerAssets": ["Installers/Shared"]}},
        {"type": "HubUserInstaller", "id": 3, "fields": {"label": "second"}},
        {"type": "HubUserInstaller", "id": 2, "fields": {"label": "first"}},
        {"type": "HubUserInstaller", "fields": {"label": "not listed"}}]}})");
    Engine::World world;
    Di::ProjectContext::SetSetUp(
        [](Di::ProjectContext& context) { context.AddInstaller(std::make_unique<CodeInstaller>()); });
    Di::ProjectContext& project = Di::ProjectContext::instance();
    // No installer before the two components binds a Hub, so both log "without hub"; the asset
    // that binds one comes after them.
    EXPECT_THAT(installed, ElementsAre("first without hub", "second without hub", "asset Shared", "code"));
    EXPECT_EQ(project.sceneObject()->scene(), &world.dontDestroyOnLoadScene());
    // Two components, one asset and one code installer; the code one is last, at index 3.
    EXPECT_EQ(project.installers().size(), 4u);
    EXPECT_EQ(Di::Context::InstallerName(*project.installers()[3]), "(anonymous namespace)::CodeInstaller");
}

// Listed components run before assets, so the set-up function takes the component off the list and
// adds it by code, which places it after the asset. Its hub is then the one that the asset bound,
// which shows that injection happens just before an installer's own turn and not for all of them
// up front.
TEST_F(AuthoredInstallerTest, InstallerIsInjectedFromWhatEarlierInstallersBound) {
    Write("Resources/ProjectContext.json", R"({"object": {"name": "ProjectContext", "components": [
        {"type": "ProjectContext", "fields": {"installerComponents": [{"ref": 2}]}},
        {"type": "HubUserInstaller", "id": 2, "fields": {"label": "late"}}]}})");
    Engine::World world;
    Di::ProjectContext::SetSetUp([](Di::ProjectContext& context) {
        context.installerAssets = {"Installers/Shared"};
        auto* user = context.sceneObject()->GetComponent<HubUserInstaller>();
        context.installerComponents.clear();
        context.AddInstaller(*user);
    });
    Di::ProjectContext::instance();
    EXPECT_THAT(installed, ElementsAre("asset Shared", "late with asset hub"));
}

// The template is valid and gets instantiated, but its root carries no context.
TEST_F(AuthoredInstallerTest, TemplateWithoutAProjectContextOnItsRootIsAnErrorNamingThePath) {
    Write("Resources/ProjectContext.json", R"({"object": {"name": "NotAContext"}})");
    Engine::World world;
    try {
        Di::ProjectContext::instance();
        FAIL() << "expected a set-up fault";
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("\"ProjectContext\""));
    }
    EXPECT_FALSE(Di::ProjectContext::hasInstance());
    // The rejected copy must not stay behind in the scene.
    EXPECT_TRUE(world.activeScene().rootObjects().empty());
}

// No template file is written here and no set-up function is set, so the context has no
// installers, yet it still counts as run.
TEST_F(AuthoredInstallerTest, WithoutATemplateTheProjectContextIsABareObject) {
    Engine::World world;
    Di::ProjectContext& project = Di::ProjectContext::instance();
    EXPECT_EQ(project.sceneObject()->name(), "ProjectContext");
    EXPECT_TRUE(project.installers().empty());
    EXPECT_TRUE(project.hasRun());
}

// The set-up function merely stores the path; the fault comes up when the context runs and finds
// no asset there.
TEST_F(AuthoredInstallerTest, PathWithoutAnInstallerAssetFailsTheRun) {
    Engine::World world;
    Di::ProjectContext::SetSetUp(
        [](Di::ProjectContext& context) { context.installerAssets = {"Installers/None"}; });
    EXPECT_THROW(Di::ProjectContext::instance(), std::logic_error);
}

} // namespace
