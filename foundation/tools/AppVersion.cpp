/*
 * Splits version texts into three numbers, serves those of the running application and compares
 * any two texts. The application's version is read and parsed on first use by whichever getter is
 * called first, then kept in static members.
 */
#include "foundation/tools/AppVersion.h"

#include "platform/engine/app/Application.h"
#include "platform/log/Log.h"

#include <array>
#include <charconv>
#include <vector>

namespace OrvelCore::Game::Misc {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

// Empty pieces are kept: "1..2" gives "1", "" and "2", and an empty text gives one empty piece.
// The pieces are views into the text, which must outlive them.
std::vector<std::string_view> SplitAtDots(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', start)) {
        pieces.push_back(text.substr(start, dot - start));
        start = dot + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// A decimal integer with an optional sign and white space around it.
bool TryParseInteger(std::string_view text, int& number) {
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) {
        return false;
    }
    text = text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
    // std::from_chars accepts a minus but no plus, so the plus is dropped here. Without the check
    // below, "+-5" would pass as -5.
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') {
            return false;
        }
    }
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be used up: "12a" stops early and fails, as does a number too large for
    // int.
    if (error != std::errc{} || end != text.data() + text.size()) {
        return false;
    }
    number = parsed;
    return true;
}

} // namespace

bool AppVersion::_isInitialized = false;
int AppVersion::_major = 0;
int AppVersion::_minor = 0;
int AppVersion::_build = 0;
std::string AppVersion::_cachedFullVersion;

int AppVersion::major() {
    Initialize();
    return _major;
}

int AppVersion::minor() {
    Initialize();
    return _minor;
}

int AppVersion::build() {
    Initialize();
    return _build;
}

const std::string& AppVersion::version() {
    Initialize();
    return _cachedFullVersion;
}

bool AppVersion::Initialize() {
    if (!_isInitialized) {
        // Set before parsing, so a version that cannot be parsed is reported once and not tried
        // again.
        _isInitialized = true;
        _cachedFullVersion = Engine::Application::version();
        ParseVersion(_cachedFullVersion, _major, _minor, _build);
    }
    return true;
}

// Stops at the first bad piece, which becomes 0, while missing or unreached ones stay -1: "1.x.3"
// gives 1, 0, -1. Pieces after the third are ignored.
bool AppVersion::ParseVersion(std::string_view versionStr, int& major, int& minor, int& build) {
    const std::vector<std::string_view> pieces = SplitAtDots(versionStr);
    const std::array<int*, 3> numbers{&major, &minor, &build};
    const std::array<std::string_view, 3> names{"major", "minor", "build"};
    for (int* number : numbers) {
        *number = -1;
    }
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        if (index >= pieces.size()) {
            Log::Error(Log::Format("Can't parse _{0}_ version number", names[index]));
            return false;
        }
        if (!TryParseInteger(pieces[index], *numbers[index])) {
            *numbers[index] = 0;
            Log::Error(Log::Format("Can't parse _{0}_ version number", names[index]));
            return false;
        }
    }
    return true;
}

// Compares as numbers, so "1.10.0" is above "1.9.0". Parse failures do not stop it: "1.2" becomes
// 1, 2, -1 and ranks below "1.2.0".
int AppVersion::Compare(std::string_view versionA, std::string_view versionB) {
    std::array<int, 3> a{};
    std::array<int, 3> b{};
    ParseVersion(versionA, a[0], a[1], a[2]);
    ParseVersion(versionB, b[0], b[1], b[2]);
    for (std::size_t index = 0; index < a.size(); ++index) {
        if (a[index] != b[index]) {
            return a[index] > b[index] ? HIGHER : LOWER;
        }
    }
    return EQUAL;
}

} // namespace OrvelCore::Game::Misc
