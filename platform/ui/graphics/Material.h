#pragma once

#include <string>

namespace UI {

// A material the renderer draws some UI graphics with instead of the default UI one; graphics refer
// to it by pointer and the renderer looks it up by name.
struct Material {
    std::string name;
};

} // namespace UI
