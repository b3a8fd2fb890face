#pragma once

#include "foundation/behaviours/InjCoreBehaviourWithValidate.h"
#include "idle_arcade/characters/CharacterModule.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <string>
#include <vector>

namespace OrvelCore::Game::Balance {
class IUpgradeModelSource;
class SetIntValueProvider;
} // namespace OrvelCore::Game::Balance
namespace OrvelCore::Game::Configs::DataConfigs {
class UpgradePropertyDataConfig;
}
namespace OrvelCore::Game::Models {
class UpgradePropertyModel;
}
namespace OrvelSDK::Modules::IdleArcade::Characters {
class InteractorCharactersCollection;
}

namespace OrvelSDK::Modules::IdleArcade::Products {

// Turns the carry upgrade into the capacity of the character's carriers: each of its providers reads
// CapacityGetter. Without an upgrade model the capacity is 0 unless a custom one is set.
class InteractorCapacityModule : public Characters::InteractorCharacterModule {
public:
    static void
    Describe(Engine::ClassInfo<InteractorCapacityModule, Characters::InteractorCharacterModule>& c);

    OrvelCore::Game::Balance::IUpgradeModelSource* upgradesController = nullptr;

    // Names the object in an error when the upgrade has no model.
    void Construct() override;
    int CapacityGetter();
    void SetCustomCapacity(int value) { _customCapacity = value; }
    void ResetCustomCapacity() { _customCapacity = -1; }
    void SetCustomUpgradeLevel(int level) { _customUpgradeLevel = level; }
    void SetCustomUpgradeLevelToMax();
    void ResetCustomUpgradeLevel() { _customUpgradeLevel = -1; }
    int maxClamp() const { return _maxClamp; }
    void SetMaxClamp(int value) { _maxClamp = value; }

    void SetCarryUpgradeConfig(OrvelCore::Game::Configs::DataConfigs::UpgradePropertyDataConfig* config);
    void SetValueProviders(std::vector<OrvelCore::Game::Balance::SetIntValueProvider*> providers);

private:
    Engine::AssetRef<OrvelCore::Game::Configs::DataConfigs::UpgradePropertyDataConfig> _carryUpgradeConfig;
    std::vector<Engine::Ref<OrvelCore::Game::Balance::SetIntValueProvider>> _valueProviders;
    int _maxClamp = -1;
    OrvelCore::Game::Models::UpgradePropertyModel* _capacityUpgradeModel = nullptr;
    int _customCapacity = -1;
    int _customUpgradeLevel = -1;
};

// How many of a kind are enough for a character (collecting from storages stops there); -1 without
// a pair for the kind.
class InteractorEnoughProductsModule : public Characters::InteractorCharacterModule {
public:
    struct Pair {
        std::string productId;
        int enoughAmount = 0;
        static void Describe(Engine::ClassInfo<Pair>& c);
    };

    static void
    Describe(Engine::ClassInfo<InteractorEnoughProductsModule, Characters::InteractorCharacterModule>& c);

    void SetEnoughAmountFor(const std::string& productId, int value);
    int GetEnoughAmountFor(const std::string& productId) const;

private:
    std::vector<Pair> _enoughAmount;
};

// Takes the carry upgrade's model at initialisation and applies nothing: capacity rules by hands,
// shoulders or room are left to the game.
class MainCharacterCapacitySetter : public OrvelCore::Game::Core::InjCoreBehaviourWithValidate,
                                    public Di::IInitializable {
public:
    static void
    Describe(Engine::ClassInfo<MainCharacterCapacitySetter,
                               OrvelCore::Game::Core::InjCoreBehaviourWithValidate, Di::IInitializable>& c);

    OrvelCore::Game::Balance::IUpgradeModelSource* upgradesController = nullptr;
    Characters::InteractorCharactersCollection* interactorCharactersCollection = nullptr;

    void Initialize() override;
    void ApplyCapacity() {}

protected:
    Engine::AssetRef<OrvelCore::Game::Configs::DataConfigs::UpgradePropertyDataConfig> _carryUpgradeConfig;
    bool _applyHandsCapacity = false;
    bool _applyShoulderCapacity = false;
    OrvelCore::Game::Models::UpgradePropertyModel* _carryModel = nullptr;
};

class MainCharacterAutoCapacitySetter : public MainCharacterCapacitySetter {
public:
    static void Describe(Engine::ClassInfo<MainCharacterAutoCapacitySetter, MainCharacterCapacitySetter>& c) {
        c.Name("MainCharacterAutoCapacitySetter");
    }
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
