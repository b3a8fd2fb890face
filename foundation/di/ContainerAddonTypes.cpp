/*
 * Hands both component classes to the engine's registry in a single call, so callers need not
 * include the component headers themselves.
 */
#include "foundation/di/ContainerAddonTypes.h"

#include "foundation/di/ContextAutoFillerByChildren.h"
#include "foundation/di/ParticleSystemMemoryPoolItem.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Tools::ContainerAddons {

void RegisterContainerAddonTypes() {
    Engine::Register<ParticleSystemMemoryPoolItem, Game::Misc::ContextAutoFillerByChildren>();
}

} // namespace OrvelCore::Tools::ContainerAddons
