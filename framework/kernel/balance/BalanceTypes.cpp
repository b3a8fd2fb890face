#include "framework/kernel/balance/BalanceTypes.h"

#include "framework/kernel/balance/SetValueProviders.h"
#include "framework/kernel/balance/UpgradeValueProviders.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelCore::Game::Balance {

void RegisterBalanceTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<SetIntValueProvider>("SetIntValueProvider");
    ComponentRegistry::Register<SetFloatValueProvider>("SetFloatValueProvider");
    ComponentRegistry::Register<UpgradeIntValueProvider>("UpgradeIntValueProvider");
    ComponentRegistry::Register<UpgradeFloatValueProvider>("UpgradeFloatValueProvider");
    ComponentRegistry::Register<TheUpgradeIntValueProvider>("TheUpgradeIntValueProvider");
    ComponentRegistry::Register<TheUpgradeFloatValueProvider>("TheUpgradeFloatValueProvider");
}

} // namespace OrvelCore::Game::Balance
