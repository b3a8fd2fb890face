#pragma once

#include <stdexcept>
#include <string>

namespace Di {

// A set-up fault of the container: a required dependency that no binding supplies, several bindings
// where one was expected, a circular creation, a binding without a source.
class ResolveError : public std::runtime_error {
public:
    explicit ResolveError(const std::string& message)
        : std::runtime_error(message) {}
};

} // namespace Di
