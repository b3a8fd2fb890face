/*
 * Exposes a magnet's settings to the engine and hands the magnet to its controller once, on
 * Construct. From then on the controller reads the fields itself each physics step.
 */
#include "framework/levels_economy/currencies/GameCurrencyMagnetUser.h"

#include "framework/levels_economy/currencies/GameCurrencyMagnetController.h"
#include "platform/engine/core/SceneObject.h"

namespace OrvelCore::Game::Currencies {

void GameCurrencyMagnetUser::Describe(Engine::ClassInfo<GameCurrencyMagnetUser, Core::InjCoreBehaviour>& c) {
    c.Name("GameCurrencyMagnetUser")
        .Field("active", &GameCurrencyMagnetUser::active)
        .Field("radius", &GameCurrencyMagnetUser::radius)
        .Field("force", &GameCurrencyMagnetUser::force)
        .Field("layerMask", &GameCurrencyMagnetUser::layerMask)
        .Field("queryTriggerInteraction", &GameCurrencyMagnetUser::queryTriggerInteraction)
        .InjectOptional("controller", &GameCurrencyMagnetUser::controller);
}

void GameCurrencyMagnetUser::Construct() {
    // These conditions are checked only here, so an object enabled later is not added by this
    // method. The active flag is different: it is read every step and can be switched at any time.
    if (sceneObject()->activeInHierarchy() && enabled() && controller != nullptr) {
        controller->Add(this);
    }
}

} // namespace OrvelCore::Game::Currencies
