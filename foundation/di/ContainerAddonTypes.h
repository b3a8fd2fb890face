#pragma once

namespace OrvelCore::Tools::ContainerAddons {

// Registers the authored component classes of the container add-ons with the engine's component
// registry (ParticleSystemMemoryPoolItem, ContextAutoFillerByChildren). Repeated calls do nothing.
void RegisterContainerAddonTypes();

} // namespace OrvelCore::Tools::ContainerAddons
