/*
 * Cuts the name of T out of a function signature as the compiler spells it, or returns the whole
 * text when it holds no "T = ".
 */
#include "platform/di/TypeId.h"

namespace Di {

std::string TypeNameFromSignature(std::string_view signature) {
    const std::string_view marker = "T = ";
    const std::size_t start = signature.find(marker);
    if (start == std::string_view::npos) {
        return std::string(signature);
    }
    // Counts open brackets so that the name ends at a ';' or ']' outside them: "[with T = A<int>;
    // U = B]" gives "A<int>", and "[T = int[3]]" gives "int[3]".
    int depth = 0;
    std::size_t end = start + marker.size();
    for (; end < signature.size(); ++end) {
        const char c = signature[end];
        if (c == '<' || c == '(' || c == '[') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (c == ']') {
            if (depth == 0) {
                break;
            }
            --depth;
        } else if (c == ';' && depth == 0) {
            break;
        }
    }
    // Clang writes "int *" where GCC writes "int*"; names read the same from either.
    std::string name;
    for (const char c : signature.substr(start + marker.size(), end - start - marker.size())) {
        if ((c == '*' || c == '&') && !name.empty() && name.back() == ' ') {
            name.back() = c;
        } else {
            name += c;
        }
    }
    return name;
}

} // namespace Di
