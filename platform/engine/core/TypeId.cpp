#include "platform/engine/core/TypeId.h"

namespace Engine {

std::string TypeNameFromSignature(std::string_view signature) {
    const std::string_view marker = "T = ";
    const std::size_t start = signature.find(marker);
    if (start == std::string_view::npos) {
        return std::string(signature);
    }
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
    // GCC writes "{anonymous}" where clang and the run-time type names write "(anonymous namespace)".
    const std::string_view gccAnonymous = "{anonymous}";
    for (std::size_t at = name.find(gccAnonymous); at != std::string::npos;
         at = name.find(gccAnonymous, at)) {
        name.replace(at, gccAnonymous.size(), "(anonymous namespace)");
    }
    return name;
}

} // namespace Engine
