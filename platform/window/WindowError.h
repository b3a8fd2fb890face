#pragma once

#include <stdexcept>
#include <string>

namespace Window {

// The window or its graphics context could not be made (or remade after a reset). The message names
// SDL's error, what was asked and the ways out; the program exits with kExitCode.
class WindowError : public std::runtime_error {
public:
    static constexpr int kExitCode = 2;
    explicit WindowError(const std::string& message)
        : std::runtime_error(message) {}
};

} // namespace Window
