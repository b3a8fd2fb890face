#pragma once

#include <string>
#include <string_view>

namespace OrvelCore::Game::Misc {

// The application's version as the engine reports it ("1.4.2"), read once and split into major,
// minor and build numbers, and the comparison of version texts.
class AppVersion {
public:
    static constexpr int EQUAL = 0;
    static constexpr int HIGHER = 1;
    static constexpr int LOWER = -1;

    AppVersion() = delete;

    static int major();
    static int minor();
    static int build();
    static const std::string& version();

    // Reads and parses the engine's version on the first call only; returns true.
    static bool Initialize();

    // Splits the text at every "." and reads the first three pieces as decimal integers. Every number
    // starts at -1; the first piece that is missing or no integer is logged as an error, a piece that
    // is no integer reads as 0, and the parse ends there with false. Pieces after the third are
    // ignored.
    static bool ParseVersion(std::string_view versionStr, int& major, int& minor, int& build);

    // HIGHER when versionA is the newer, LOWER when it is the older, EQUAL otherwise; major, then
    // minor, then build decide (numbers that could not be read take the values ParseVersion gives).
    static int Compare(std::string_view versionA, std::string_view versionB);

private:
    static bool _isInitialized;
    static int _major;
    static int _minor;
    static int _build;
    static std::string _cachedFullVersion;
};

} // namespace OrvelCore::Game::Misc
