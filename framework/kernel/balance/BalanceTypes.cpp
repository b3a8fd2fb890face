/*
 * Enters the value provider classes in the engine's type registry with one call, which has to come
 * before loading authored data that holds one of them.
 */
#include "framework/kernel/balance/BalanceTypes.h"

#include "framework/kernel/balance/SetValueProviders.h"
#include "framework/kernel/balance/UpgradeValueProviders.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::Balance {

void RegisterBalanceTypes() {
    using Engine::ComponentRegistry;
    Engine::Register<SetIntValueProvider, SetFloatValueProvider, UpgradeIntValueProvider,
                     UpgradeFloatValueProvider, TheUpgradeIntValueProvider, TheUpgradeFloatValueProvider>();
}

} // namespace OrvelCore::Game::Balance
