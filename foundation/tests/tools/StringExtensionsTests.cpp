/*
 * Runs two string helpers over tables of input and expected text: one puts a space before inner
 * capitals and trims the ends, the other raises the first character.
 */
#include "foundation/tools/StringExtensions.h"

#include <gtest/gtest.h>

namespace {

using namespace OrvelCore::Tools;

TEST(StringExtensionsSplitCamelCase, SpacesCapitalsAndTrims) {
    // A capital in first place gets no space, so "ABC" gains two and "X" none. Padding is removed
    // at both ends, and "Über" must come through with its multi-byte first letter intact.
    const std::pair<const char*, const char*> cases[] = {
        {"HelloWorld", "Hello World"},
        {"ABC", "A B C"},
        {"levelNumber", "level Number"},
        {"  Padded  ", "Padded"},
        {"lower", "lower"},
        {"", ""},
        {"X", "X"},
        {"Über", "Über"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(StringExtensions::SplitCamelCase(input), expected) << input;
    }
}

TEST(StringExtensionsCapitalizeFirstLetter, UpperCasesOnlyTheFirstCharacter) {
    // Characters after the first keep their case, a leading digit stays as it is, and empty input
    // gives empty output.
    const std::pair<const char*, const char*> cases[] = {
        {"hello world", "Hello world"}, {"Hello", "Hello"}, {"", ""}, {"1st", "1st"}, {"a", "A"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(StringExtensions::CapitalizeFirstLetter(input), expected) << input;
    }
}

} // namespace
