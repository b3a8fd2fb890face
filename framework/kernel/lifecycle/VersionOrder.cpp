#include "framework/kernel/lifecycle/VersionOrder.h"

#include "foundation/tools/AppVersion.h"

#include <algorithm>
#include <array>
#include <string>

namespace OrvelCore::Game::Controllers {

namespace {

// Major, minor and build; a missing number is 0. A text with fewer than three numbers is read as
// AppVersion reads it for what it has, without the complaint about what it lacks.
std::array<int, 3> Numbers(std::string_view version) {
    const std::size_t dots = static_cast<std::size_t>(std::count(version.begin(), version.end(), '.'));
    std::string padded(version);
    for (std::size_t missing = dots; missing < 2; ++missing) {
        padded += ".0";
    }
    std::array<int, 3> numbers{};
    Misc::AppVersion::ParseVersion(padded, numbers[0], numbers[1], numbers[2]);
    for (int& number : numbers) {
        number = std::max(number, 0);
    }
    return numbers;
}

} // namespace

int CompareVersions(std::string_view a, std::string_view b) {
    const std::array<int, 3> first = Numbers(a);
    const std::array<int, 3> second = Numbers(b);
    for (std::size_t index = 0; index < first.size(); ++index) {
        if (first[index] != second[index]) {
            return first[index] > second[index] ? Misc::AppVersion::HIGHER : Misc::AppVersion::LOWER;
        }
    }
    return Misc::AppVersion::EQUAL;
}

} // namespace OrvelCore::Game::Controllers
