#pragma once

#include <string_view>

namespace Di {
class Container;
class Context;
} // namespace Di

namespace GameCore {

// Logs (info) what a context is made of: its installers in running order, its container's bindings
// in binding order and the installer steps noted as binding nothing yet, one line each, prefixed
// "[Composition] <name>: ".
void LogComposition(std::string_view name, const Di::Context& context, const Di::Container& container);

} // namespace GameCore
