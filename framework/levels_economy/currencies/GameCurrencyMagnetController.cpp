/*
 * Moves caught currency pieces toward their magnet users by a bounded distance each physics step.
 * FixedTick drops destroyed users, runs the shared cooldown down and, when it is spent, lets Catch
 * rebuild one user's list from a sphere query. Between queries the pieces already listed keep
 * moving toward the user's current position.
 */
#include "framework/levels_economy/currencies/GameCurrencyMagnetController.h"

#include "framework/levels_economy/currencies/GameCurrency3DView.h"
#include "framework/levels_economy/currencies/GameCurrencyMagnetUser.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <span>

namespace OrvelCore::Game::Currencies {

void GameCurrencyMagnetController::Add(GameCurrencyMagnetUser* user) {
    _pairs.push_back({Engine::Ref<GameCurrencyMagnetUser>(user), {}});
}

void GameCurrencyMagnetController::FixedTick() {
    // This comes first because the loop below dereferences every user without a check.
    std::erase_if(_pairs, [](const MagnetUserPair& pair) { return pair.user == nullptr; });
    for (auto pair = _pairs.rbegin(); pair != _pairs.rend(); ++pair) {
        GameCurrencyMagnetUser& user = *pair->user;
        if (!user.active) {
            // An inactive user keeps its caught list and does not run the cooldown down.
            continue;
        }
        const float step = Engine::World::of(user).clock().fixedDeltaTime;
        _overlapCooldown -= step;
        if (_overlapCooldown <= 0.0f) {
            _overlapCooldown = overlapInterval;
            Catch(*pair);
        }
        // Pieces can be destroyed between two queries, so the list is cleaned every step before it
        // is dereferenced.
        std::erase_if(pair->caughtObjects,
                      [](const Engine::Ref<GameCurrency3DView>& piece) { return piece == nullptr; });
        const Engine::Vector3 target = user.transform()->position();
        // A force of 5 and a step of 0.02 s move a piece at most 0.1 units; MoveTowards stops at
        // the target instead of passing it.
        const float reach = user.force * step;
        for (const Engine::Ref<GameCurrency3DView>& piece : pair->caughtObjects) {
            Engine::Transform& moved = *piece->transform();
            moved.SetPosition(Engine::MoveTowards(moved.position(), target, reach));
        }
    }
}

void GameCurrencyMagnetController::Catch(MagnetUserPair& pair) {
    GameCurrencyMagnetUser& user = *pair.user;
    // Starting afresh lets go of pieces that have left the radius since the last query.
    pair.caughtObjects.clear();
    const int found = Physics::PhysicsWorld::of(user).OverlapSphereNonAlloc(
        user.transform()->position(), user.radius, std::span(_overlapResult), user.layerMask,
        user.queryTriggerInteraction);
    for (int i = 0; i < found; ++i) {
        Physics::Collider* collider = _overlapResult[static_cast<std::size_t>(i)].get();
        if (collider == nullptr) {
            continue;
        }
        auto* piece = collider->sceneObject()->GetComponentInParent<GameCurrency3DView>();
        // A piece with several colliders is found once per collider; listed twice, it would be
        // moved twice per step.
        if (piece == nullptr || std::any_of(pair.caughtObjects.begin(), pair.caughtObjects.end(),
                                            [piece](const Engine::Ref<GameCurrency3DView>& caught) {
                                                return caught.get() == piece;
                                            })) {
            continue;
        }
        pair.caughtObjects.emplace_back(piece);
    }
    // The buffer is a member shared by all queries, so it does not keep this one's colliders
    // afterwards.
    std::fill(_overlapResult.begin(), _overlapResult.end(), Engine::Ref<Physics::Collider>());
}

} // namespace OrvelCore::Game::Currencies
