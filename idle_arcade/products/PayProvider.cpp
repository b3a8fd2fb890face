/*
 * Evaluates the module settings' default payment formula at the given modifier, building the value
 * afresh on each call and keeping nothing between calls.
 */
#include "idle_arcade/products/PayProvider.h"

#include "framework/kernel/balance/GameBalancePropertyConfig.h"
#include "framework/kernel/config/UpgradePropertyDataConfig.h"
#include "idle_arcade/settings/IdleArcadeSettings.h"
#include "platform/log/Log.h"

namespace OrvelSDK::Modules::IdleArcade::Products {

int DefaultPayProvider::GetPayment(int modifier) {
    const ModuleSettings::IdleArcadeSettings* settings = ModuleSettings::IdleArcadeSettings::def();
    // Missing settings and settings without a payment config both give a null here, so the single
    // check below covers the two cases.
    const auto* config = settings != nullptr ? settings->defaultPaymentConfig.get() : nullptr;
    if (config == nullptr) {
        Log::Error("DefaultPayProvider has no default payment config: the payment is 0");
        return 0;
    }
    return config->valueConfig.Make().CalculateToInt(modifier);
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
