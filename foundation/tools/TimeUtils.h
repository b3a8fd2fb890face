#pragma once

#include "foundation/tools/DateTime.h"

#include <cstdint>
#include <string>

namespace OrvelCore::Tools::TimeUtils {

// "mm:ss" with minutes not carried into hours (3,725 s gives "62:05").
std::string NiceTime(float timer);

// The whole seconds from 1970-01-01 00:00:00 UTC to the value, truncated toward zero.
std::int64_t TotalSeconds(DateTime value);

// asin(2t - 1) of t = (pos - min) / (max - min) clamped to [0, 1] (t = 0 when min = max): from -pi/2
// to pi/2 radians.
float GetInverseSmoothTime(float pos, float min, float max);

} // namespace OrvelCore::Tools::TimeUtils
