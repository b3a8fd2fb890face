/*
 * Registers `vfxStack` for injection under its own name; the pointer is null until it is filled.
 */
#include "idle_arcade/vfx/VfxItem.h"

#include "framework/kernel/controllers/VfxStack.h"

namespace OrvelSDK::Modules::IdleArcade::Vfx {

void VfxItem::Describe(Engine::ClassInfo<VfxItem, OrvelCore::Game::Core::InjCoreBehaviour>& c) {
    c.Inject("vfxStack", &VfxItem::vfxStack);
}

} // namespace OrvelSDK::Modules::IdleArcade::Vfx
