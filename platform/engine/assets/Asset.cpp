/*
 * Gives the defaults for an asset without parts, and ties a part to its owner.
 */
#include "platform/engine/assets/Asset.h"

namespace Engine {

Asset::~Asset() = default;

Asset* Asset::PartOfType(std::type_index) {
    return nullptr;
}

Asset* Asset::FindPart(std::string_view) {
    return nullptr;
}

void Asset::MakePartOf(Asset& owner, std::string_view partName) {
    _owner = &owner;
    _assetPath = owner.assetPath();
    if (!partName.empty()) {
        // "Models/Boat" with part "Hull" becomes "Models/Boat#Hull".
        _assetPath += '#';
        _assetPath += partName;
    }
}

} // namespace Engine
