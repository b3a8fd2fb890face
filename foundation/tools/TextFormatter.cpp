/*
 * Writes amounts, speeds and durations as short display texts. An amount is divided by its power
 * of 1000, written by NumberText, cut to the wanted decimals by DotFormat and given the suffix for
 * that power. Overloads without a culture pass on the current one. Decimals are cut, not rounded,
 * so a shown amount does not exceed the real one through its decimals.
 */
#include "foundation/tools/TextFormatter.h"

#include "foundation/tools/NumberText.h"
#include "foundation/tools/TimeSpan.h"

#include <algorithm>
#include <cmath>

namespace OrvelCore::Tools::TextFormatter {
namespace {

constexpr int LastSuffix = static_cast<int>(SuffixCount) - 1;

// The five plain suffixes and four groups of 26 letters make 109 entries, exactly filling the
// array; a change here needs SuffixCount changed with it.
std::array<std::string, SuffixCount> BuildSuffixes() {
    std::array<std::string, SuffixCount> suffixes{"", "K", "M", "G", "T"};
    std::size_t index = 5;
    for (const char group : {'A', 'B', 'C', 'D'}) {
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            suffixes[index++] = std::string{group, letter};
        }
    }
    return suffixes;
}

// log10 and powers of ten in the amount's own precision: the single form rounds the exact results to
// single precision.
template <typename Number>
Number Log10(Number amount) {
    return static_cast<Number>(std::log10(static_cast<double>(amount)));
}

template <typename Number>
Number PowerOfTen(int exponent) {
    return static_cast<Number>(std::pow(10.0, static_cast<double>(exponent)));
}

// The thousands group of a positive finite amount, log10(amount) / 3 cut toward zero (at most 102 for
// a double, 12 for a single value).
template <typename Number>
int ThousandsGroup(Number amount) {
    return static_cast<int>(std::trunc(Log10(amount) / Number{3}));
}

template <typename Number>
std::string ShortNumber(Number amount, int digits, int skipThousand, const Culture& culture) {
    // Zero, negative amounts and NaN all fail this comparison and give 0, which also keeps them
    // away from the logarithm.
    if (!(amount > 0)) {
        return "0";
    }
    // Infinity has to be handled before the group is computed, as its logarithm cannot be
    // converted to an int.
    if (std::isinf(amount)) {
        return culture.positiveInfinitySymbol;
    }
    const int group = ThousandsGroup(amount);
    // For 1234567 the logarithm is about 6.09, so the group is 2 and the mantissa 1.234567; with
    // two decimals the result is 1.23M. The power stays finite, at most 10^306 for doubles and
    // 10^36 for single values.
    const Number mantissa = amount / PowerOfTen<Number>(3 * group);
    // With skipThousand 1, amounts below 1000 lose their decimals: 999.99 is written 999.
    const int decimals = group < skipThousand ? 0 : digits;
    // A very small amount can have a negative group, which the clamp maps to the empty suffix.
    return DotFormat(mantissa, decimals, culture) +
           prefix()[static_cast<std::size_t>(std::clamp(group, 0, LastSuffix))];
}

// The largest positive field chooses the form, and the fields below it are kept even when zero:
// 3600 seconds gives 01:00:00.
template <typename Number>
std::string HumanTime(Number seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(static_cast<double>(seconds));
    const std::string clock = TimeSpan::TwoDigits(span.hours) + ":" + TimeSpan::TwoDigits(span.minutes) +
                              ":" + TimeSpan::TwoDigits(span.seconds);
    if (span.days > 0) {
        return TimeSpan::TwoDigits(span.days) + " " + clock;
    }
    if (span.hours > 0) {
        return clock;
    }
    if (span.minutes > 0) {
        return TimeSpan::TwoDigits(span.minutes) + ":" + TimeSpan::TwoDigits(span.seconds);
    }
    return TimeSpan::TwoDigits(span.seconds);
}

bool IsUpperCase(char character) {
    return character >= 'A' && character <= 'Z';
}

} // namespace

const std::array<std::string, SuffixCount>& prefix() {
    // The table is built on the first call and then shared by reference.
    static const std::array<std::string, SuffixCount> suffixes = BuildSuffixes();
    return suffixes;
}

std::string ToIdleFormat(int value, int digits, int skipThousand) {
    return ToIdleFormat(value, digits, skipThousand, Culture::Current());
}

std::string ToIdleFormat(float value, int digits, int skipThousand) {
    return ToIdleFormat(value, digits, skipThousand, Culture::Current());
}

std::string ToIdleFormat(double value, int digits, int skipThousand) {
    return ToIdleFormat(value, digits, skipThousand, Culture::Current());
}

std::string ToIdleFormat(int value, int digits, int skipThousand, const Culture& culture) {
    // The conversion to float can round ints above 16777216, well beyond the few digits usually
    // shown.
    return FormatCoinsForUi(static_cast<float>(value), digits, skipThousand, culture);
}

std::string ToIdleFormat(float value, int digits, int skipThousand, const Culture& culture) {
    return FormatCoinsForUi(value, digits, skipThousand, culture);
}

std::string ToIdleFormat(double value, int digits, int skipThousand, const Culture& culture) {
    return FormatCoinsForUi(value, digits, skipThousand, culture);
}

std::string FormatCoinsForUi(float amount, int digits, int skipThousand, const Culture& culture) {
    return ShortNumber(amount, digits, skipThousand, culture);
}

std::string FormatCoinsForUi(double amount, int digits, int skipThousand, const Culture& culture) {
    return ShortNumber(amount, digits, skipThousand, culture);
}

std::string DotFormat(std::string_view value, std::string_view separator, int digits) {
    // An empty separator would be found at position 0, so it is treated as absent.
    const std::size_t position = separator.empty() ? std::string_view::npos : value.find(separator);
    if (position == std::string_view::npos) {
        return std::string(value);
    }
    // Negative digits count as 0; converted directly to an unsigned size they would become a huge
    // number. For 1.2045 with two digits the separator is at 1 and four characters are kept, 1.20,
    // which the trimming turns into 1.2.
    const std::size_t kept =
        std::min(value.size(), position + 1 + static_cast<std::size_t>(std::max(digits, 0)));
    std::string_view cut = value.substr(0, kept);
    // The separator stops this loop, so zeros of the whole part survive: 100.00 becomes 100. and
    // then 100.
    while (!cut.empty() && cut.back() == '0') {
        cut.remove_suffix(1);
    }
    while (!cut.empty() && cut.back() == separator.front()) {
        cut.remove_suffix(1);
    }
    return std::string(cut);
}

std::string DotFormat(std::string_view value, int digits) {
    // The separator is read from the text itself, and a comma wins when both characters occur.
    return DotFormat(value, value.find(',') != std::string_view::npos ? "," : ".", digits);
}

std::string DotFormat(int value, int digits) {
    return DotFormat(value, digits, Culture::Current());
}

std::string DotFormat(float value, int digits) {
    return DotFormat(value, digits, Culture::Current());
}

std::string DotFormat(double value, int digits) {
    return DotFormat(value, digits, Culture::Current());
}

std::string DotFormat(int value, int digits, const Culture& culture) {
    return DotFormat(NumberText::General(value, culture), digits);
}

std::string DotFormat(float value, int digits, const Culture& culture) {
    return DotFormat(NumberText::General(value, culture), digits);
}

std::string DotFormat(double value, int digits, const Culture& culture) {
    return DotFormat(NumberText::General(value, culture), digits);
}

std::string FormatCoinsSpeed(float speed) {
    // 1500 gives 1.5K/ SEC where the decimal separator is a point.
    return ToIdleFormat(speed, 2, 1) + "/ SEC";
}

std::string ToHumanTimeFormat(float seconds) {
    return HumanTime(seconds);
}

std::string ToHumanTimeFormat(double seconds) {
    return HumanTime(seconds);
}

// Spaces go between adjacent capitals too, so ABc becomes A Bc. White space already in the text is
// kept, with no trimming.
std::string AddSpaceBetweenCapitalLetters(std::string_view text) {
    std::string spaced;
    spaced.reserve(text.size() * 2);
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (index > 0 && IsUpperCase(text[index])) {
            spaced.push_back(' ');
        }
        spaced.push_back(text[index]);
    }
    return spaced;
}

} // namespace OrvelCore::Tools::TextFormatter
