/*
 * Answers how much a character may carry and how much of a kind is enough for it. The capacity
 * module looks up its upgrade model in Construct and gives its value providers a getter that
 * computes the capacity on each call, so a custom value set later applies without any update. The
 * enough module keeps amounts by product id, which a character's loading from storages reads. The
 * setter at the end looks up a carry model of its own.
 */
#include "idle_arcade/products/InteractorCapacityModule.h"

#include "framework/kernel/balance/IUpgradeModelSource.h"
#include "framework/kernel/balance/SetValueProviders.h"
#include "framework/kernel/config/UpgradePropertyDataConfig.h"
#include "framework/kernel/models/UpgradePropertyModel.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/log/Log.h"

#include <algorithm>

namespace OrvelSDK::Modules::IdleArcade::Products {

void InteractorCapacityModule::Describe(
    Engine::ClassInfo<InteractorCapacityModule, Characters::InteractorCharacterModule>& c) {
    c.Name("InteractorCapacityModule")
        .Field("_carryUpgradeConfig", &InteractorCapacityModule::_carryUpgradeConfig)
        .Field("_valueProviders", &InteractorCapacityModule::_valueProviders)
        .Field("_maxClamp", &InteractorCapacityModule::_maxClamp)
        .InjectOptional("upgradesController", &InteractorCapacityModule::upgradesController);
}

void InteractorCapacityModule::SetCarryUpgradeConfig(
    OrvelCore::Game::Configs::DataConfigs::UpgradePropertyDataConfig* config) {
    _carryUpgradeConfig = config;
}

void InteractorCapacityModule::SetValueProviders(
    std::vector<OrvelCore::Game::Balance::SetIntValueProvider*> providers) {
    _valueProviders.assign(providers.begin(), providers.end());
}

// Config and providers must be in place before this runs: a config set later does not change the
// model, and a provider added later gets no getter.
void InteractorCapacityModule::Construct() {
    InteractorCharacterModule::Construct();
    const auto* config = _carryUpgradeConfig.get();
    _capacityUpgradeModel =
        config != nullptr && upgradesController != nullptr ? upgradesController->GetModel(*config) : nullptr;
    if (_capacityUpgradeModel == nullptr) {
        Log::Error(
            Log::Format("InteractorCapacityModule on '{0}' has no carry upgrade model: its capacity is 0 "
                        "unless a custom one is set.",
                        sceneObject()->name()));
    }
    const std::shared_ptr<const Engine::ObjectLife> alive = life();
    for (const auto& provider : _valueProviders) {
        if (provider.get() != nullptr) {
            // The providers may outlive the module: they read 0 once it is gone.
            provider->SetValueGetter([this, alive] { return alive->alive ? CapacityGetter() : 0; });
        }
    }
}

// A custom capacity wins from 0 up, so 0 means carry nothing, and it bypasses the clamp: with a
// clamp of 8, an upgrade value of 12 gives 8, while a custom 12 stays 12. A negative custom value
// hands over to the upgrade model.
int InteractorCapacityModule::CapacityGetter() {
    if (_customCapacity >= 0) {
        return _customCapacity;
    }
    if (_capacityUpgradeModel == nullptr) {
        return 0;
    }
    // Custom levels count from 1; at 0 or below the model's own current value is used.
    const int value = _customUpgradeLevel > 0 ? _capacityUpgradeModel->GetValueInt(_customUpgradeLevel)
                                              : _capacityUpgradeModel->valueInt();
    // -1 means no clamp; other values are upper bounds, 0 included.
    return _maxClamp == -1 ? value : std::min(value, _maxClamp);
}

// Does nothing until Construct has found the model. The level is copied as a number, so
// CapacityGetter keeps using it whatever level the upgrade itself reaches.
void InteractorCapacityModule::SetCustomUpgradeLevelToMax() {
    if (_capacityUpgradeModel != nullptr) {
        _customUpgradeLevel = _capacityUpgradeModel->maxLevel();
    }
}

void InteractorEnoughProductsModule::Pair::Describe(Engine::ClassInfo<Pair>& c) {
    c.Field("productId", &Pair::productId).Field("enoughAmount", &Pair::enoughAmount);
}

void InteractorEnoughProductsModule::Describe(
    Engine::ClassInfo<InteractorEnoughProductsModule, Characters::InteractorCharacterModule>& c) {
    c.Name("InteractorEnoughProductsModule")
        .Field("_enoughAmount", &InteractorEnoughProductsModule::_enoughAmount);
}

// Overwrites the first entry of that id, which is also the one GetEnoughAmountFor finds, so the
// new amount takes effect even if the list holds duplicates.
void InteractorEnoughProductsModule::SetEnoughAmountFor(const std::string& productId, int value) {
    for (Pair& pair : _enoughAmount) {
        if (pair.productId == productId) {
            pair.enoughAmount = value;
            return;
        }
    }
    _enoughAmount.push_back(Pair{productId, value});
}

int InteractorEnoughProductsModule::GetEnoughAmountFor(const std::string& productId) const {
    for (const Pair& pair : _enoughAmount) {
        if (pair.productId == productId) {
            return pair.enoughAmount;
        }
    }
    // CollectingProductsFromStoragesController::OnInteract reads -1 as no limit, so storing -1
    // lifts a limit too. A stored 0 does the opposite: it is enough at once.
    return -1;
}

void MainCharacterCapacitySetter::Describe(
    Engine::ClassInfo<MainCharacterCapacitySetter, OrvelCore::Game::Core::InjCoreBehaviourWithValidate,
                      Di::IInitializable>& c) {
    c.Name("MainCharacterCapacitySetter")
        .Field("_carryUpgradeConfig", &MainCharacterCapacitySetter::_carryUpgradeConfig)
        .Field("_applyHandsCapacity", &MainCharacterCapacitySetter::_applyHandsCapacity)
        .Field("_applyShoulderCapacity", &MainCharacterCapacitySetter::_applyShoulderCapacity)
        .InjectOptional("upgradesController", &MainCharacterCapacitySetter::upgradesController)
        .InjectOptional("interactorCharactersCollection",
                        &MainCharacterCapacitySetter::interactorCharactersCollection);
}

// Without a config or an upgrades controller the model is null, and unlike in
// InteractorCapacityModule::Construct no error is logged.
void MainCharacterCapacitySetter::Initialize() {
    const auto* config = _carryUpgradeConfig.get();
    _carryModel =
        config != nullptr && upgradesController != nullptr ? upgradesController->GetModel(*config) : nullptr;
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
