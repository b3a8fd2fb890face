#pragma once

#include <cstdint>
#include <string>

namespace OrvelCore::Tools {

// A span of whole seconds split into clock fields. Every field carries the span's sign; clock texts
// write the fields' magnitudes.
struct TimeSpan {
    std::int64_t totalSeconds = 0;
    std::int64_t days = 0;
    int hours = 0;   // of the day, -23 to 23
    int minutes = 0; // -59 to 59
    int seconds = 0; // -59 to 59

    // Fractions of a second are dropped (toward zero). NaN gives the empty span; spans beyond about
    // 29,000 years either way are held at that limit.
    static TimeSpan FromSeconds(double seconds);

    // A field's magnitude written with at least two digits ("05", "123").
    static std::string TwoDigits(std::int64_t field);
};

} // namespace OrvelCore::Tools
