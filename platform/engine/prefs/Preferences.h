#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The preferences store: small int, float and string values under string keys, kept across runs in
// "Preferences.json" in the application's persistent data folder. Each key holds one value of one
// kind; reading it as another kind gives the default. Every change is written through at once, the
// file being replaced atomically, so a crash never leaves it half-written. A damaged file (or anything
// at the path that is not a regular file of a sane size) is logged and kept aside under a ".damaged-"
// name, and the store starts empty; damaged entries of a readable file are skipped, and a copy of the
// file is kept aside. Non-finite floats are stored as text and read back. A write that fails is
// tried again on the first use after a short interval and by Save.
class Preferences {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the values when something changed since the last write (changes write through already;
    // this retries a write that failed). The application calls it when it quits or is paused.
    static void Save();

    // Forgets the values held in memory; the next access reads the file again, as a new run would.
    static void Reload();

    static constexpr std::string_view fileName = "Preferences.json";
};

} // namespace Engine
