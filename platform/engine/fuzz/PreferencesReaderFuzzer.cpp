// Feeds arbitrary bytes to the preferences reader as the preferences file of a new run, then reads
// values of every kind. A damaged file or entry is logged and set aside; anything else escaping, or a
// sanitizer report, is a finding.
#include "platform/engine/app/Application.h"
#include "platform/engine/prefs/Preferences.h"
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
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ov-fuzz-preferences-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        root = pattern;
        Engine::Application::SetDataPaths(root / "data", root / "cache");
    }
    ~Setup() {
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }

    Log::ScopedSink quiet;
    std::filesystem::path root;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    // A fresh folder each time: damaged files are kept aside beside the file.
    const std::filesystem::path folder = setup.root / "data";
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    {
        std::ofstream out(folder / std::string(Engine::Preferences::fileName),
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Engine::Preferences::Reload();
    for (const char* key : {"a", "b", "CheatAndDebug/Console", ""}) {
        (void)Engine::Preferences::HasKey(key);
        (void)Engine::Preferences::GetInt(key);
        (void)Engine::Preferences::GetFloat(key);
        (void)Engine::Preferences::GetString(key);
    }
    return 0;
}
