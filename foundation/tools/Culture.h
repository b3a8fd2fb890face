#pragma once

#include <string>

namespace OrvelCore::Tools {

// The number-format rules a number text is written with. The invariant culture writes "." between
// the whole and the fractional part; callers that show numbers in another culture build their own.
struct Culture {
    std::string decimalSeparator = ".";
    std::string negativeSign = "-";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";

    static const Culture& Invariant();

    // The culture number texts use when the caller names none. The system writes its texts in the
    // invariant culture.
    static const Culture& Current();
};

} // namespace OrvelCore::Tools
