#pragma once

#include "framework/kernel/installers/InstallerTypes.h"
#include "framework/kernel/settings/Settings.h"
#include "platform/di/Container.h"
#include "platform/di/ContextTypes.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/World.h"
#include "platform/tween/Runner.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace FrameworkTesting {

// What a test of the game's composition (settings, installers, contexts) starts from, on top of the
// fixture it extends: the settings and installer types registered, a fresh static root container and an
// assets root of the test's own, where it writes the central settings, their modules and templates.
// StartComposition at the start; EndComposition at the end shuts the test's world down between the
// project set-up and tweens it drops and the root container it resets, and puts back the assets roots
// that were set before.
template <typename Fixture>
class SettingsComposition : public Fixture {
protected:
    using Fixture::Fixture;

    void StartComposition(const std::filesystem::path& assetsRoot) {
        OrvelCore::Game::GameSettings::EnsureSettingsTypesRegistered();
        OrvelCore::Game::Installers::RegisterInstallerTypes();
        Di::RegisterContextTypes();
        Di::Container::ResetRoot();
        _previousAssetsRoot = Engine::Assets::root();
        _previousResourcesRoot = Engine::Resources::root();
        _assetsRoot = assetsRoot;
        std::filesystem::create_directories(_assetsRoot / "Resources");
        UseAssetsRoot();
    }
    void EndComposition(Engine::World& testWorld) {
        Di::ProjectContext::SetSetUp(nullptr);
        Tween::Runner::shared().KillAll();
        testWorld.Shutdown();
        Di::Container::ResetRoot();
        Engine::Assets::SetRoot(_previousAssetsRoot);
        Engine::Resources::SetRoot(_previousResourcesRoot);
    }

    // Writes an authored file at the path below the assets root (".json" added).
    void Write(const std::string& assetPath, const std::string& content) {
        const std::filesystem::path file = _assetsRoot / (assetPath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
        UseAssetsRoot(); // forget what was loaded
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
    void WriteCoreSettings(const std::string& fields) {
        Write("Resources/Settings/GameCoreSettings",
              R"({"type": "GameCoreSettings", "fields": )" + fields + "}");
    }

private:
    void UseAssetsRoot() {
        Engine::Assets::SetRoot(_assetsRoot);
        Engine::Resources::SetRoot({});
    }

    std::filesystem::path _assetsRoot;
    std::filesystem::path _previousAssetsRoot;
    std::filesystem::path _previousResourcesRoot;
};

} // namespace FrameworkTesting
