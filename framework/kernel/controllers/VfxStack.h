#pragma once

#include "foundation/di/ParticleSystemMemoryPoolItem.h"
#include "framework/kernel/controllers/CoreController.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/math/Vector.h"

#include <string_view>
#include <vector>

namespace OrvelCore::Game::Controllers {

// The scene's directory of one-shot particle effects: one pool per effect, found by the effect's id.
class VfxStack : public CoreController {
public:
    using Pool = Tools::ContainerAddons::ParticleSystemMemoryPoolItem::Pool;
    using Item = Tools::ContainerAddons::ParticleSystemMemoryPoolItem;

    std::vector<Pool*> all;

    static void Describe(Engine::ClassInfo<VfxStack, CoreController>& c) { c.Inject("all", &VfxStack::all); }

    // The first pool whose id equals the id; nullptr when none.
    Pool* GetPool(std::string_view id) const;
    // An item of that pool, placed at the world position and playing; nullptr (quietly) when no pool
    // has the id.
    Item* Spawn(std::string_view id, Engine::Vector3 position);
};

} // namespace OrvelCore::Game::Controllers
