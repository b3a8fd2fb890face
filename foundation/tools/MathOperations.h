#pragma once

#include <stdexcept>

namespace OrvelCore::Tools {

enum class MathOperation { Add = 0, Sub = 1, Multiply = 2, Divide = 3 };

// Raised by a division whose divisor is zero.
class DivideByZeroError : public std::domain_error {
public:
    DivideByZeroError()
        : std::domain_error("Attempted to divide by zero.") {}
};

namespace MathOperations {

// a + b, a - b, a * b or a / b by the operation code; any other code gives operandA. Integer sums,
// differences and products wrap around at the int range; integer division truncates toward zero.
// A zero divisor raises DivideByZeroError (also for single values); the one quotient outside the
// int range (the smallest int divided by -1) raises std::overflow_error.
int Do(MathOperation operation, int operandA, int operandB);
float Do(MathOperation operation, float operandA, float operandB);

} // namespace MathOperations
} // namespace OrvelCore::Tools
