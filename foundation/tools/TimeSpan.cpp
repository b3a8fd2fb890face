/*
 * Cuts a count of seconds to a whole number within a fixed limit, splits it into clock fields by
 * integer division and remainder, and writes single fields as text.
 */
#include "foundation/tools/TimeSpan.h"

#include <algorithm>
#include <cmath>

namespace OrvelCore::Tools {
namespace {

constexpr double LongestSpanSeconds = 922337203685.0;
constexpr std::int64_t SecondsPerMinute = 60;
constexpr std::int64_t SecondsPerHour = 60 * SecondsPerMinute;
constexpr std::int64_t SecondsPerDay = 24 * SecondsPerHour;

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // NaN would pass through the clamp, and converting it to an integer is undefined.
    if (std::isnan(seconds)) {
        return TimeSpan{};
    }
    const double held = std::clamp(std::trunc(seconds), -LongestSpanSeconds, LongestSpanSeconds);
    TimeSpan span;
    span.totalSeconds = static_cast<std::int64_t>(held);
    // Division truncates toward zero and a remainder takes the dividend's sign, so -3725 gives
    // hours -1, minutes -2 and seconds -5.
    span.days = span.totalSeconds / SecondsPerDay;
    span.hours = static_cast<int>(span.totalSeconds % SecondsPerDay / SecondsPerHour);
    span.minutes = static_cast<int>(span.totalSeconds % SecondsPerHour / SecondsPerMinute);
    span.seconds = static_cast<int>(span.totalSeconds % SecondsPerMinute);
    return span;
}

std::string TimeSpan::TwoDigits(std::int64_t field) {
    const std::string digits = std::to_string(field < 0 ? -field : field);
    return digits.size() < 2 ? "0" + digits : digits;
}

} // namespace OrvelCore::Tools
