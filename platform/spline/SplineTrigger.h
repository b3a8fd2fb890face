#pragma once

#include "platform/engine/assets/ClassInfo.h"

#include <string>
#include <vector>

namespace Spline {

// A point of a path, at a fraction of its length, that riders report when they pass it.
struct SplineTrigger {
    std::string name;
    double percent = 0.0;
    bool enabled = true;

    // Authored fields: "name", "percent", "enabled".
    static void Describe(Engine::ClassInfo<SplineTrigger>& c);
};

struct SplineTriggerGroup {
    std::string name;
    std::vector<SplineTrigger> triggers;

    // Authored fields: "name", "triggers".
    static void Describe(Engine::ClassInfo<SplineTriggerGroup>& c);
};

} // namespace Spline
