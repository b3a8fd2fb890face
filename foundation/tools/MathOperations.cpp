/*
 * Applies an operation code to two numbers, with integer overflow and zero divisors given a
 * defined outcome.
 */
#include "foundation/tools/MathOperations.h"

#include <cstdint>
#include <limits>

namespace OrvelCore::Tools::MathOperations {
namespace {

// Two's-complement wrap-around of the exact result.
int Wrapped(std::int64_t exact) {
    // Going through unsigned types keeps just the low 32 bits: 2147483647 + 1 becomes -2147483648.
    return static_cast<int>(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(exact))));
}

} // namespace

int Do(MathOperation operation, int operandA, int operandB) {
    // Widening first matters, because overflow in plain int arithmetic is undefined behaviour.
    const std::int64_t a = operandA;
    const std::int64_t b = operandB;
    switch (operation) {
    case MathOperation::Add:
        return Wrapped(a + b);
    case MathOperation::Sub:
        return Wrapped(a - b);
    case MathOperation::Multiply:
        return Wrapped(a * b);
    case MathOperation::Divide:
        if (operandB == 0) {
            throw DivideByZeroError();
        }
        // The quotient would be 2147483648, one more than an int can hold.
        if (operandA == std::numeric_limits<int>::min() && operandB == -1) {
            throw std::overflow_error("Arithmetic operation resulted in an overflow.");
        }
        return operandA / operandB;
    }
    return operandA;
}

float Do(MathOperation operation, float operandA, float operandB) {
    switch (operation) {
    case MathOperation::Add:
        return operandA + operandB;
    case MathOperation::Sub:
        return operandA - operandB;
    case MathOperation::Multiply:
        return operandA * operandB;
    case MathOperation::Divide:
        // Floating-point division would otherwise give infinity or NaN; negative zero compares
        // equal and is caught too.
        if (operandB == 0.0f) {
            throw DivideByZeroError();
        }
        return operandA / operandB;
    }
    return operandA;
}

} // namespace OrvelCore::Tools::MathOperations
