#pragma once

#include <stdexcept>

namespace OrvelSignals {

// Misuse of a signal or a subscription handle: the set-up of the caller is broken.
class SignalError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace SignalMessages {
inline constexpr const char* alreadyContains = "Signal already contains this callback.";
inline constexpr const char* doesNotContain = "Signal does not contain this callback.";
inline constexpr const char* hubSetOnce = "Hub can be set only once. From SignalHub.";
inline constexpr const char* foreignCallback = "Callback belongs to another signal.";
} // namespace SignalMessages

} // namespace OrvelSignals
