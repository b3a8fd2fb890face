/*
 * Finds an effect's pool by scanning the list in order and spawns from it, so when two pools share
 * an id only the earlier one is used.
 */
#include "framework/kernel/controllers/VfxStack.h"

namespace OrvelCore::Game::Controllers {

VfxStack::Pool* VfxStack::GetPool(std::string_view id) const {
    for (Pool* pool : all) {
        if (pool->id == id) {
            return pool;
        }
    }
    return nullptr;
}

VfxStack::Item* VfxStack::Spawn(std::string_view id, Engine::Vector3 position) {
    Pool* pool = GetPool(id);
    return pool != nullptr ? pool->Spawn(position) : nullptr;
}

} // namespace OrvelCore::Game::Controllers
