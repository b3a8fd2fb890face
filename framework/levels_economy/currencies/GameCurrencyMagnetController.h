#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <array>
#include <vector>

namespace Physics {
class Collider;
}

namespace OrvelCore::Game::Currencies {

class GameCurrency3DView;
class GameCurrencyMagnetUser;

// Pulls 3D pieces toward the active magnet users every physics step. Who is near a user is asked of
// the physics at most every 0.1 s (one cooldown for all users, run down once per active user and
// step), into one buffer of 50 colliders; beyond them nothing is seen. Users and pieces destroyed
// meanwhile are dropped.
class GameCurrencyMagnetController : public Controllers::ControllerInternal, public Di::IFixedTickable {
public:
    static void Describe(Engine::ClassInfo<GameCurrencyMagnetController, Controllers::ControllerInternal,
                                           Di::IFixedTickable>&) {}

    static constexpr int overlapCapacity = 50;
    static constexpr float overlapInterval = 0.1f;

    struct MagnetUserPair {
        Engine::Ref<GameCurrencyMagnetUser> user;
        std::vector<Engine::Ref<GameCurrency3DView>> caughtObjects;
    };

    // Users are never removed (until destroyed).
    void Add(GameCurrencyMagnetUser* user);
    const std::vector<MagnetUserPair>& pairs() const { return _pairs; }

    void FixedTick() override;

private:
    void Catch(MagnetUserPair& pair);

    std::array<Engine::Ref<Physics::Collider>, overlapCapacity> _overlapResult;
    float _overlapCooldown = 0.0f;
    std::vector<MagnetUserPair> _pairs;
};

} // namespace OrvelCore::Game::Currencies
