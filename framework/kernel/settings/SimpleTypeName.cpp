/*
 * Reduces a full C++ type name to the bare class name, which Settings uses to build resource
 * paths.
 */
#include "framework/kernel/settings/Settings.h"

#include "foundation/signals/TypeName.h"

namespace OrvelCore::Game::GameSettings {

std::string SimpleTypeName(const std::type_info& type) {
    std::string name = OrvelSignals::FullTypeName(type);
    // Arguments are cut before scopes because they may contain "::" themselves. "A::B<C::D>"
    // becomes "A::B" and then "B"; in the other order the search would hit the scope inside the
    // brackets and leave "D>".
    if (const auto arguments = name.find('<'); arguments != std::string::npos) {
        name.erase(arguments);
    }
    if (const auto scope = name.rfind("::"); scope != std::string::npos) {
        name.erase(0, scope + 2);
    }
    return name;
}

} // namespace OrvelCore::Game::GameSettings
