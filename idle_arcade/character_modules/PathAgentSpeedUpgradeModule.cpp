/*
 * Keeps a navigation agent's top speed in step with an upgrade by writing the speed into the
 * agent. Construct finds the model and the agent, applies the speed once and then subscribes, so
 * that later changes run Apply again. Both must be found at that moment: if either is missing, no
 * subscription is made and this module never sets the speed.
 */
#include "idle_arcade/character_modules/PathAgentSpeedUpgradeModule.h"

#include "idle_arcade/characters/CharacterView.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavAgent.h"

#include <algorithm>

namespace OrvelSDK::Modules::IdleArcade::Characters {

void PathAgentSpeedUpgradeModule::Describe(
    Engine::ClassInfo<PathAgentSpeedUpgradeModule, CharacterModule>& c) {
    using Self = PathAgentSpeedUpgradeModule;
    c.Name("PathAgentSpeedUpgradeModule")
        .Field("_upgradeConfig", &Self::_upgradeConfig)
        .Field("_valueMinMax", &Self::_valueMinMax)
        .InjectOptional("upgradesController", &Self::upgradesController);
}

void PathAgentSpeedUpgradeModule::Construct() {
    CharacterModule::Construct();
    const UpgradeConfig* config = _upgradeConfig.get();
    _valueUpgradeModel =
        config != nullptr && upgradesController != nullptr ? upgradesController->GetModel(*config) : nullptr;
    CharacterView* view = character();
    // A module without a view ends in the same error as a view without an agent.
    _agent = view != nullptr ? view->GetComponent<Navigation::NavAgent>() : nullptr;
    // The model is tested first, so when both are missing only this error is logged.
    if (_valueUpgradeModel == nullptr) {
        Log::Error(Log::Format("PathAgentSpeedUpgradeModule on '{0}' has no upgrade model: the path agent's "
                               "speed is left as it is.",
                               sceneObject()->name()));
        return;
    }
    if (_agent == nullptr) {
        Log::Error(Log::Format("PathAgentSpeedUpgradeModule on '{0}' finds no path agent on its character.",
                               sceneObject()->name()));
        return;
    }
    // Gives the agent its speed for the upgrade's present value, without waiting for a first
    // change.
    Apply();
    const std::shared_ptr<const Engine::ObjectLife> alive = life();
    // The token is captured by value and outlives the module, so a late change finds it false and
    // does not call Apply on a destroyed object.
    auto follow = _valueUpgradeModel->onChange().On([this, alive](unsigned int) {
        if (alive->alive) {
            Apply();
        }
    });
    follow->OffWhen([alive] { return !alive->alive; });
}

float PathAgentSpeedUpgradeModule::value() const {
    const float ratio = _valueUpgradeModel != nullptr
                            ? std::clamp(static_cast<float>(_valueUpgradeModel->value()), 0.0f, 1.0f)
                            : 0.0f;
    // With limits 2 and 3, an upgrade value of 0.25 gives 2.25; a value of 4 is clamped to 1 and
    // gives 3.
    return _valueMinMax.x + (_valueMinMax.y - _valueMinMax.x) * ratio;
}

void PathAgentSpeedUpgradeModule::Apply() {
    // Asked of the reference each time, since the agent may be destroyed while the module and its
    // subscription live on.
    if (Navigation::NavAgent* agent = _agent.get()) {
        agent->maxSpeed = value();
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Characters
