#pragma once

#include "foundation/tools/DateTime.h"

#include <string>

namespace OrvelCore::Tools::DateTimeUtils {

// "hh:mm:ss" of the span; whole days are dropped (90,000 s gives "01:00:00").
std::string SecondsToHHMMSSFormat(double seconds);
// "mm:ss" of the span; hours and days are dropped (3,700 s gives "01:40").
std::string SecondsToMMSSFormat(double seconds);

// The duration minus the seconds elapsed since start, fractions kept; negative once it has passed.
double CalcLeftSeconds(DateTime start, double duration);
double CalcLeftSeconds(DateTime start, double duration, DateTime now);
// The seconds from now to end, fractions kept; negative once end has passed.
double CalcLeftSeconds(DateTime end);
double CalcLeftSeconds(DateTime end, DateTime now);

} // namespace OrvelCore::Tools::DateTimeUtils
