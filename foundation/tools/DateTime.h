#pragma once

#include <chrono>

namespace OrvelCore::Tools {

// A moment in time: the system clock counts it in UTC, so a change of the device's time zone or
// daylight-saving time never moves it.
using DateTime = std::chrono::system_clock::time_point;

} // namespace OrvelCore::Tools
