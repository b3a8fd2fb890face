/*
 * Stateless time helpers: a minutes and seconds text, an epoch count and the inverse of a sine
 * easing.
 */
#include "foundation/tools/TimeUtils.h"

#include "foundation/tools/NumberExtensions.h"

#include <algorithm>
#include <cmath>

namespace OrvelCore::Tools::TimeUtils {
namespace {

// "{0:00}": the sign, then at least two digits of the magnitude.
std::string TwoDigitsSigned(int value) {
    // Widened first, because the magnitude of the smallest int does not fit an int.
    const std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    return (value < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}

} // namespace

std::string NiceTime(float timer) {
    const int minutes = NumberExtensions::FloorToInt(timer / 60.0f, 0);
    // What the whole minutes leave over: 3725 - 60 * 62 = 5.
    const int seconds = NumberExtensions::FloorToInt(timer - 60.0f * static_cast<float>(minutes), 0);
    return TwoDigitsSigned(minutes) + ":" + TwoDigitsSigned(seconds);
}

std::int64_t TotalSeconds(DateTime value) {
    return std::chrono::duration_cast<std::chrono::seconds>(value.time_since_epoch()).count();
}

float GetInverseSmoothTime(float pos, float min, float max) {
    // Equal bounds would divide by zero; halfway between them t is 0.5 and the result 0.
    const float t = min == max ? 0.0f : std::clamp((pos - min) / (max - min), 0.0f, 1.0f);
    return std::asin(2.0f * t - 1.0f);
}

} // namespace OrvelCore::Tools::TimeUtils
