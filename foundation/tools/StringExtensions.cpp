/*
 * Builds changed copies of a text, leaving the input as it is. Letters are recognised by their
 * ASCII range, so the result does not depend on the locale and other bytes pass through.
 */
#include "foundation/tools/StringExtensions.h"

namespace OrvelCore::Tools::StringExtensions {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

} // namespace

std::string SplitCamelCase(std::string_view input) {
    std::string spaced;
    // Twice the input size covers the worst case, a text made of capitals alone.
    spaced.reserve(input.size() * 2);
    for (const char character : input) {
        if (character >= 'A' && character <= 'Z') {
            spaced.push_back(' ');
        }
        spaced.push_back(character);
    }
    // Trimming also removes the space inserted before a leading capital.
    const std::size_t first = spaced.find_first_not_of(WhiteSpace);
    if (first == std::string::npos) {
        return {};
    }
    return spaced.substr(first, spaced.find_last_not_of(WhiteSpace) - first + 1);
}

std::string CapitalizeFirstLetter(std::string_view str) {
    std::string capitalized(str);
    if (!capitalized.empty() && capitalized.front() >= 'a' && capitalized.front() <= 'z') {
        capitalized.front() = static_cast<char>(capitalized.front() - 'a' + 'A');
    }
    return capitalized;
}

} // namespace OrvelCore::Tools::StringExtensions
