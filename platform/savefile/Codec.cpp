/*
 * Stores a finite double as a JSON number and the three non-finite kinds as fixed strings, and
 * reads both forms back.
 */
#include "platform/savefile/Codec.h"

namespace SaveFile::Detail {

namespace {
// Decoding compares these exactly, so changing one makes values already saved under it unreadable.
constexpr const char* notANumber = "NaN";
constexpr const char* positiveInfinity = "Infinity";
constexpr const char* negativeInfinity = "-Infinity";
} // namespace

Json EncodeReal(double value) {
    if (std::isnan(value)) {
        return notANumber;
    }
    if (std::isinf(value)) {
        return value > 0 ? positiveInfinity : negativeInfinity;
    }
    return value;
}

double DecodeReal(const Json& json) {
    if (json.isNumber()) {
        return json.get<double>();
    }
    if (json.isString()) {
        const std::string text = json.get<std::string>();
        if (text == notANumber) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (text == positiveInfinity) {
            return std::numeric_limits<double>::infinity();
        }
        if (text == negativeInfinity) {
            return -std::numeric_limits<double>::infinity();
        }
    }
    // Null, bools, containers and strings other than the three names end here.
    throw FormatError("not a number");
}

} // namespace SaveFile::Detail
