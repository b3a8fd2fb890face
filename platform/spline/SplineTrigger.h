#pragma once

#include <string>
#include <vector>

namespace Engine {
template <typename T>
class FieldTable;
}

namespace Spline {

// A point of a path, at a fraction of its length, that riders report when they pass it.
struct SplineTrigger {
    std::string name;
    double percent = 0.0;
    bool enabled = true;

    // Authored fields: "name", "percent", "enabled".
    static void DescribeFields(Engine::FieldTable<SplineTrigger>& table);
};

struct SplineTriggerGroup {
    std::string name;
    std::vector<SplineTrigger> triggers;

    // Authored fields: "name", "triggers".
    static void DescribeFields(Engine::FieldTable<SplineTriggerGroup>& table);
};

} // namespace Spline
