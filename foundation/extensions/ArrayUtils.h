#pragma once

#include "foundation/extensions/ArgumentNullError.h"

#include <vector>

namespace OrvelCore::Tools::ArrayUtils {

// A new array with the items of x followed by those of y; a missing array throws, naming it ("x" is
// checked first).
template <typename T>
std::vector<T> Concat(const std::vector<T>* x, const std::vector<T>* y) {
    if (x == nullptr) {
        throw ArgumentNullError("x");
    }
    if (y == nullptr) {
        throw ArgumentNullError("y");
    }
    std::vector<T> result;
    result.reserve(x->size() + y->size());
    result.insert(result.end(), x->begin(), x->end());
    result.insert(result.end(), y->begin(), y->end());
    return result;
}

template <typename T>
std::vector<T> Concat(const std::vector<T>& x, const std::vector<T>& y) {
    return Concat(&x, &y);
}

// Unchanged when the count already is newCount; newCount <= 0 clears; otherwise items are removed
// from the end or default items appended. Returns the same list.
template <typename T>
std::vector<T>& Resize(std::vector<T>& list, int newCount) {
    if (static_cast<long long>(list.size()) == newCount) {
        return list;
    }
    if (newCount <= 0) {
        list.clear();
        return list;
    }
    list.resize(static_cast<std::size_t>(newCount));
    return list;
}

} // namespace OrvelCore::Tools::ArrayUtils
