#include "platform/savefile/Codec.h"

namespace SaveFile::Detail {

namespace {
constexpr const char* notANumber = "NaN";
constexpr const char* positiveInfinity = "Infinity";
constexpr const char* negativeInfinity = "-Infinity";
} // namespace

nlohmann::json EncodeReal(double value) {
    if (std::isnan(value)) {
        return notANumber;
    }
    if (std::isinf(value)) {
        return value > 0 ? positiveInfinity : negativeInfinity;
    }
    return value;
}

double DecodeReal(const nlohmann::json& json) {
    if (json.is_number()) {
        return json.get<double>();
    }
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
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
    throw FormatError("not a number");
}

} // namespace SaveFile::Detail
