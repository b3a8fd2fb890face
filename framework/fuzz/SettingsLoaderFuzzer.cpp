// Feeds arbitrary bytes to the settings loader: the bytes are a settings file, loaded as whatever
// class it names and as the game's core settings, among the game's own settings files (references to
// other files resolve to them). Refusing the file or any field is fine (it is logged); anything else
// escaping, or a sanitizer report, is a finding.
#include "framework/kernel/settings/GameCoreSettings.h"
#include "framework/kernel/settings/Settings.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Setup {
    Setup()
        : quiet([](const Log::Entry&) {}) {
        std::string pattern = (std::filesystem::temp_directory_path() / "ov-fuzz-settings-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        root = pattern;
        // The game's authored settings, for the files a fuzzed one refers to.
        std::error_code error;
        std::filesystem::copy(std::filesystem::path(OV_SOURCE_DIR) / "GameCore", root,
                              std::filesystem::copy_options::recursive, error);
        Engine::Assets::SetRoot(root);
        OrvelCore::Game::GameSettings::EnsureSettingsTypesRegistered();
    }
    ~Setup() {
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }

    Log::ScopedSink quiet;
    std::filesystem::path root;
    // Loaded assets belong to the world.
    Engine::World world;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    {
        std::ofstream out(setup.root / "Fuzz.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Engine::Assets::UnloadAll();
    (void)Engine::Assets::Load<Engine::Asset>("Fuzz");
    Engine::Assets::UnloadAll();
    (void)Engine::Assets::Load<OrvelCore::Game::GameSettings::GameCoreSettings>("Fuzz");
    Engine::Assets::UnloadAll();
    return 0;
}
