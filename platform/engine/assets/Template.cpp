#include "platform/engine/assets/Template.h"

namespace Engine {

Template::Template(Json root, std::string file)
    : _root(std::move(root))
    , _file(std::move(file)) {}

} // namespace Engine
