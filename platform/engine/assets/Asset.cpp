#include "platform/engine/assets/Asset.h"

namespace Engine {

Asset::~Asset() = default;

} // namespace Engine
