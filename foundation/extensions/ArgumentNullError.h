#pragma once

#include <stdexcept>
#include <string>

namespace OrvelCore::Tools {

// A required argument was missing; names the argument.
class ArgumentNullError : public std::invalid_argument {
public:
    explicit ArgumentNullError(std::string parameterName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + parameterName + "')")
        , _parameterName(std::move(parameterName)) {}

    const std::string& parameterName() const { return _parameterName; }

private:
    std::string _parameterName;
};

} // namespace OrvelCore::Tools
