#pragma once

#include "framework/kernel/balance/IUpgradeModelSource.h"
#include "framework/kernel/config/AssetRef.h"
#include "framework/kernel/config/UpgradePropertyDataConfig.h"
#include "framework/kernel/models/UpgradePropertyModel.h"
#include "idle_arcade/characters/CharacterModule.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

namespace Navigation {
class NavAgent;
}

namespace OrvelSDK::Modules::IdleArcade::Characters {

// Sets the top speed of the path agent on the character's view object from an upgrade, between
// _valueMinMax by the upgrade's value, at construction and at every change of the upgrade.
class PathAgentSpeedUpgradeModule : public CharacterModule {
public:
    using UpgradeConfig = OrvelCore::Game::Configs::DataConfigs::UpgradePropertyDataConfig;

    static void Describe(Engine::ClassInfo<PathAgentSpeedUpgradeModule, CharacterModule>& c);

    OrvelCore::Game::Configs::AssetRef<UpgradeConfig> _upgradeConfig;
    Engine::Vector2 _valueMinMax{2.0f, 3.0f};
    OrvelCore::Game::Balance::IUpgradeModelSource* upgradesController = nullptr;

    // Without a model to be had or without a path agent it logs an error naming the object and sets
    // nothing.
    void Construct() override;

    // lerp(_valueMinMax.x, _valueMinMax.y, clamp01(upgrade value)); the minimum without a model.
    float value() const;
    Navigation::NavAgent* agent() const { return _agent.get(); }

private:
    void Apply();

    // Owned by the upgrades' source, which lives as long as its context.
    OrvelCore::Game::Models::UpgradePropertyModel* _valueUpgradeModel = nullptr;
    Engine::Ref<Navigation::NavAgent> _agent;
};

} // namespace OrvelSDK::Modules::IdleArcade::Characters
