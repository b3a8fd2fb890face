#pragma once

#include "foundation/behaviours/InjCoreBehaviour.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/physics/QueryTriggerInteraction.h"

namespace OrvelCore::Game::Currencies {

class GameCurrencyMagnetController;

// Marks its object as a magnet that pulls the 3D pieces within its radius toward itself.
class GameCurrencyMagnetUser : public Core::InjCoreBehaviour {
public:
    static void Describe(Engine::ClassInfo<GameCurrencyMagnetUser, Core::InjCoreBehaviour>& c);

    bool active = false;
    float radius = 0.0f;
    // World units per second.
    float force = 0.0f;
    int layerMask = -1;
    Physics::QueryTriggerInteraction queryTriggerInteraction = Physics::QueryTriggerInteraction::UseGlobal;
    GameCurrencyMagnetController* controller = nullptr;

    // Registers with the magnet when its object is active, it is enabled and a magnet is bound.
    void Construct() override;
};

} // namespace OrvelCore::Game::Currencies
