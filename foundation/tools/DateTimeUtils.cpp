/*
 * Formats second counts as clock text and computes the time left until a moment. The overloads
 * without `now` read the system clock and pass it to those that take one, so a caller can supply a
 * fixed moment instead.
 */
#include "foundation/tools/DateTimeUtils.h"

#include "foundation/tools/TimeSpan.h"

namespace OrvelCore::Tools::DateTimeUtils {
namespace {

double SecondsBetween(DateTime from, DateTime to) {
    // Signed: negative when `to` is earlier than `from`.
    return std::chrono::duration<double>(to - from).count();
}

} // namespace

std::string SecondsToHHMMSSFormat(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    return TimeSpan::TwoDigits(span.hours) + ":" + TimeSpan::TwoDigits(span.minutes) + ":" +
           TimeSpan::TwoDigits(span.seconds);
}

std::string SecondsToMMSSFormat(double seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    return TimeSpan::TwoDigits(span.minutes) + ":" + TimeSpan::TwoDigits(span.seconds);
}

double CalcLeftSeconds(DateTime start, double duration) {
    return CalcLeftSeconds(start, duration, std::chrono::system_clock::now());
}

double CalcLeftSeconds(DateTime start, double duration, DateTime now) {
    // With duration 60 and a start 45 seconds before now, 15 is left.
    return duration - SecondsBetween(start, now);
}

double CalcLeftSeconds(DateTime end) {
    return CalcLeftSeconds(end, std::chrono::system_clock::now());
}

double CalcLeftSeconds(DateTime end, DateTime now) {
    return SecondsBetween(now, end);
}

} // namespace OrvelCore::Tools::DateTimeUtils
