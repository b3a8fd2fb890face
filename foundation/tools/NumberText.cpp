/*
 * Turns numbers into text by first reducing them to their shortest decimal digits plus a decimal
 * point position, then laying those out in fixed or exponent form. The float and double entries
 * share one template and differ in the precision at which large values change form. The sign is
 * set aside before the digits are taken and put back at the end from the culture. Ints need no
 * such choice and take a shorter path.
 */
#include "foundation/tools/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace OrvelCore::Tools::NumberText {
namespace {

constexpr int SinglePrecision = 7;
constexpr int DoublePrecision = 15;
// Below this decimal point position (value < 0.0001) the general format writes an exponent.
constexpr int SmallestFixedScale = -3;

// The shortest decimal digits of a finite, non-zero magnitude and the position of the decimal point
// relative to them: value = 0.d1d2d3... x 10^scale.
struct Digits {
    std::string digits;
    int scale = 0;
};

// Lets std::to_chars write the shortest scientific form and takes it apart: 1234.5 is written
// 1.2345e+03, which gives digits 12345 and scale 4, since 0.12345 x 10^4 is the value.
template <typename Number>
Digits ShortestDigits(Number magnitude) {
    std::array<char, 64> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    const std::size_t exponentAt = text.find('e');
    Digits result;
    for (const char character : text.substr(0, exponentAt)) {
        if (character != '.') {
            result.digits.push_back(character);
        }
    }
    std::string_view exponentText = text.substr(exponentAt + 1);
    // std::from_chars accepts a minus sign but no plus, so the plus is removed first.
    if (!exponentText.empty() && exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    result.scale = exponent + 1;
    return result;
}

// The scale picks the layout. 0.05 (digits 5, scale -1) becomes 0.05, 1500 (digits 15, scale 4) is
// padded to 1500, and 1234.5 (scale 4 of 5 digits) is split after the fourth digit.
std::string FixedText(const Digits& number, const Culture& culture) {
    const int count = static_cast<int>(number.digits.size());
    if (number.scale <= 0) {
        return "0" + culture.decimalSeparator + std::string(static_cast<std::size_t>(-number.scale), '0') +
               number.digits;
    }
    if (number.scale >= count) {
        return number.digits + std::string(static_cast<std::size_t>(number.scale - count), '0');
    }
    const auto wholeDigits = static_cast<std::size_t>(number.scale);
    return number.digits.substr(0, wholeDigits) + culture.decimalSeparator +
           number.digits.substr(wholeDigits);
}

std::string ExponentText(const Digits& number, const Culture& culture) {
    std::string text = number.digits.substr(0, 1);
    if (number.digits.size() > 1) {
        text += culture.decimalSeparator + number.digits.substr(1);
    }
    const int exponent = number.scale - 1;
    // The exponent is padded to at least two digits, so 7 is written E+07 while 100 stays E+100.
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    text += exponent < 0 ? "E-" : "E+";
    if (exponentDigits.size() < 2) {
        text += '0';
    }
    return text + exponentDigits;
}

template <typename Number>
std::string GeneralText(Number value, int precision, const Culture& culture) {
    if (std::isnan(value)) {
        return culture.nanSymbol;
    }
    if (std::isinf(value)) {
        return value > 0 ? culture.positiveInfinitySymbol : culture.negativeInfinitySymbol;
    }
    // Negative zero also compares equal to 0 and so loses its sign here.
    if (value == 0) {
        return "0";
    }
    const Digits number = ShortestDigits(std::fabs(value));
    // A float 1E+07 has one digit and scale 8, above 7, so it takes the exponent form; 12345678
    // has eight digits, which widens the limit to 8 and keeps it fixed.
    const int widest = std::max(static_cast<int>(number.digits.size()), precision);
    const bool exponent = number.scale > widest || number.scale < SmallestFixedScale;
    const std::string magnitude = exponent ? ExponentText(number, culture) : FixedText(number, culture);
    return value < 0 ? culture.negativeSign + magnitude : magnitude;
}

} // namespace

std::string General(double value, const Culture& culture) {
    return GeneralText(value, DoublePrecision, culture);
}

std::string General(float value, const Culture& culture) {
    return GeneralText(value, SinglePrecision, culture);
}

std::string General(int value, const Culture& culture) {
    const std::string digits = std::to_string(value);
    // The sign is cut from the text instead of negating the value, which would overflow for the
    // smallest int.
    return value < 0 ? culture.negativeSign + digits.substr(1) : digits;
}

} // namespace OrvelCore::Tools::NumberText
