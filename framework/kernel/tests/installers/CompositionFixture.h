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

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace CompositionTest {

// A fresh assets root per test (settings and templates are written into it), a fresh static root
// container and a world.
class CompositionFixture : public testing::Test {
protected:
    CompositionFixture() {
        OrvelCore::Game::GameSettings::EnsureSettingsTypesRegistered();
        OrvelCore::Game::Installers::RegisterInstallerTypes();
        Di::RegisterContextTypes();
        Di::Container::ResetRoot();
        _root = std::filesystem::temp_directory_path() /
                ("ov-composition-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "Resources");
        Engine::Assets::SetRoot(_root);
        Engine::Resources::SetRoot({});
    }
    ~CompositionFixture() override {
        Di::ProjectContext::SetSetUp(nullptr);
        Tween::Runner::shared().KillAll();
    }
    void TearDown() override {
        world.Shutdown();
        Di::Container::ResetRoot();
        Engine::Assets::SetRoot({});
        Engine::Resources::SetRoot({});
        std::filesystem::remove_all(_root);
    }

    // Writes an authored file at the path below the assets root (".json" added).
    void Write(const std::string& assetPath, const std::string& content) {
        const std::filesystem::path file = _root / (assetPath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
        Engine::Assets::SetRoot(_root); // forget what was loaded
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
    void WriteCoreSettings(const std::string& fields) {
        Write("Resources/Settings/GameCoreSettings",
              R"({"type": "GameCoreSettings", "fields": )" + fields + "}");
    }

    // The steps noted as unbound whose text starts with the prefix.
    static std::vector<std::string> Unbound(const Di::Container& container, const std::string& prefix) {
        std::vector<std::string> steps;
        for (const std::string& step : container.unboundSteps()) {
            if (step.rfind(prefix, 0) == 0) {
                steps.push_back(step.substr(prefix.size()));
            }
        }
        return steps;
    }
    // The step numbers ("5", "11 Soft", ...) of the installer's unbound steps, in note order.
    static std::vector<std::string> UnboundStepNumbers(const Di::Container& container,
                                                       const std::string& installer) {
        std::vector<std::string> numbers;
        for (const std::string& step : Unbound(container, installer + " step ")) {
            numbers.push_back(step.substr(0, step.find(':')));
        }
        return numbers;
    }
    static bool Contains(const std::vector<std::string>& list, const std::string& text) {
        return std::find(list.begin(), list.end(), text) != list.end();
    }

    Engine::World world;

private:
    std::filesystem::path _root;
};

} // namespace CompositionTest
