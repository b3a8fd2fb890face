#pragma once

#include "foundation/tools/Culture.h"

#include <array>
#include <string>
#include <string_view>

namespace OrvelCore::Tools::TextFormatter {

inline constexpr std::size_t SuffixCount = 109;

// The suffixes of the short-number texts: index g stands for 1000^g ("", "K", "M", "G", "T", then
// "Aa" to "Az", "Ba" to "Bz", "Ca" to "Cz", "Da" to "Dz").
const std::array<std::string, SuffixCount>& prefix();

// Short idle-game number texts (1.23K, 4.5Aa). Int and single values are written by the
// single-precision form, doubles by the double form.
std::string ToIdleFormat(int value, int digits = 2, int skipThousand = 1);
std::string ToIdleFormat(float value, int digits = 2, int skipThousand = 1);
std::string ToIdleFormat(double value, int digits = 2, int skipThousand = 1);
std::string ToIdleFormat(int value, int digits, int skipThousand, const Culture& culture);
std::string ToIdleFormat(float value, int digits, int skipThousand, const Culture& culture);
std::string ToIdleFormat(double value, int digits, int skipThousand, const Culture& culture);

std::string FormatCoinsForUi(float amount, int digits, int skipThousand, const Culture& culture);
std::string FormatCoinsForUi(double amount, int digits, int skipThousand, const Culture& culture);

// Cuts a number text to at most `digits` decimals after the first `separator`, then drops trailing
// zeros and a trailing separator. A text without the separator is returned unchanged.
std::string DotFormat(std::string_view value, std::string_view separator, int digits = 2);
// As above with the separator "," when the text holds one, else ".".
std::string DotFormat(std::string_view value, int digits = 2);
std::string DotFormat(int value, int digits = 2);
std::string DotFormat(float value, int digits = 2);
std::string DotFormat(double value, int digits = 2);
std::string DotFormat(int value, int digits, const Culture& culture);
std::string DotFormat(float value, int digits, const Culture& culture);
std::string DotFormat(double value, int digits, const Culture& culture);

// The speed's short-number text followed by "/ SEC".
std::string FormatCoinsSpeed(float speed);

// A clock text by the largest field present: "dd hh:mm:ss", "hh:mm:ss", "mm:ss" or "ss".
std::string ToHumanTimeFormat(float seconds);
std::string ToHumanTimeFormat(double seconds);

// One space before every upper-case letter except the first character.
std::string AddSpaceBetweenCapitalLetters(std::string_view text);

} // namespace OrvelCore::Tools::TextFormatter
