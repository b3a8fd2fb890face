#pragma once

#include "framework/kernel/installers/InstallerTypes.h"
#include "framework/kernel/settings/Settings.h"
#include "framework/levels_economy/tests/support/SaveFolderFixture.h"
#include "platform/di/Container.h"
#include "platform/di/ContextTypes.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Resources.h"
#include "platform/tween/Runner.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace EconomyTests {

// A save folder with an assets root of its own, where a test writes the central settings and their
// modules; a fresh static root container.
class SettingsFixture : public SaveFolderFixture {
protected:
    void SetUp() override {
        SaveFolderFixture::SetUp();
        OrvelCore::Game::GameSettings::EnsureSettingsTypesRegistered();
        OrvelCore::Game::Installers::RegisterInstallerTypes();
        Di::RegisterContextTypes();
        Di::Container::ResetRoot();
        _previousAssetsRoot = Engine::Assets::root();
        _previousResourcesRoot = Engine::Resources::root();
        std::filesystem::create_directories(base / "Assets" / "Resources");
        Engine::Assets::SetRoot(base / "Assets");
        Engine::Resources::SetRoot({});
    }
    void TearDown() override {
        Di::ProjectContext::SetSetUp(nullptr);
        Tween::Runner::shared().KillAll();
        world.Shutdown();
        Di::Container::ResetRoot();
        Engine::Assets::SetRoot(_previousAssetsRoot);
        Engine::Resources::SetRoot(_previousResourcesRoot);
        SaveFolderFixture::TearDown();
    }

    // Writes an authored file at the path below the assets root (".json" added).
    void Write(const std::string& assetPath, const std::string& content) {
        const std::filesystem::path file = base / "Assets" / (assetPath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
        Engine::Assets::SetRoot(base / "Assets"); // forget what was loaded
        Engine::Resources::SetRoot({});
    }

    // GameCoreNewSettings with the given modules: {field, class, fields JSON}.
    struct Module {
        std::string field;
        std::string type;
        std::string fields = "{}";
    };
    void WriteModules(const std::vector<Module>& modules) {
        std::string list;
        for (const Module& module : modules) {
            Write("Resources/Settings/Modules/" + module.type,
                  R"({"type": ")" + module.type + R"(", "fields": )" + module.fields + "}");
            list += (list.empty() ? "" : ", ") +
                    ("\"" + module.field + "\": \"Resources/Settings/Modules/" + module.type + "\"");
        }
        Write("Resources/Settings/GameCoreNewSettings",
              R"({"type": "GameCoreNewSettings", "fields": {)" + list + "}}");
    }

private:
    std::filesystem::path _previousAssetsRoot;
    std::filesystem::path _previousResourcesRoot;
};

} // namespace EconomyTests
