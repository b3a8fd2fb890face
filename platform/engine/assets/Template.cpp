/*
 * Keeps a template's JSON description and reads or overrides its root's "active" value in place.
 */
#include "platform/engine/assets/Template.h"

namespace Engine {

Template::Template(Json root, std::string file)
    : _root(std::move(root))
    , _file(std::move(file)) {}

bool Template::rootActive() const {
    if (!_root.isObject()) {
        return true;
    }
    const Json& active = _root["active"];
    // A value that isn't a boolean, such as 0, counts as active.
    return !active.isBool() || active.get<bool>();
}

void Template::SetRootActive(bool active) {
    if (_root.isObject()) {
        _root["active"] = active;
    }
}

} // namespace Engine
