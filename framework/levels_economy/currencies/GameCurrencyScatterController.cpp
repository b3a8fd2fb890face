/*
 * Splits an amount into pieces taken from a 3D pool and throws each one out of a point with a
 * random offset, push and spin. Both Scatter overloads decide the worth of the pieces and pass
 * them one at a time to Throw, which fetches, prepares and launches a piece. The effect is
 * requested once, before the first piece. A false from Throw ends the loop, so pieces already
 * thrown stay out and the rest of the amount is not spawned.
 */
#include "framework/levels_economy/currencies/GameCurrencyScatterController.h"

#include "foundation/tools/NumberExtensions.h"
#include "framework/kernel/config/GameCurrencyScatterDataConfig.h"
#include "framework/kernel/controllers/VfxStack.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/random/Random.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace OrvelCore::Game::Currencies {

void GameCurrencyScatterController::Describe(
    Engine::ClassInfo<GameCurrencyScatterController, Controllers::ControllerInternal>& c) {
    c.InjectOptional("vfxStack", &GameCurrencyScatterController::vfxStack)
        .Inject("config", &GameCurrencyScatterController::config);
}

int GameCurrencyScatterController::maxCount() const {
    return std::max(config->maxCount, 1);
}

void GameCurrencyScatterController::Scatter(const Engine::Vector3& point, int amount, int count,
                                            const OnSpawned& onSpawned, bool spawnVfx) {
    // The outer max keeps the divisor below from being zero: a count of 0 becomes 1, and with a
    // maxCount of 20 a count of 50 becomes 20.
    count = std::max(std::min(count, maxCount()), 1);
    if (amount == 0) {
        Log::Error("Adding amount of zero doesn't make sens.");
        return;
    }
    // Comes after the zero check but before the negative one, so a negative amount still plays the
    // effect while zero does not.
    SpawnVfx(point, spawnVfx);
    if (amount < 0) {
        return;
    }
    // Dividing by the smaller of the two keeps the share at 1 or more, so the loop always
    // advances: 3 over a count of 5 gives three pieces of 1. An amount of 11 over a count of 3
    // gives 3.67, rounded to 4, and pieces of 4, 4 and 3.
    const float share = static_cast<float>(amount) / static_cast<float>(std::min(amount, count));
    const int per = static_cast<int>(std::nearbyint(share));
    for (int left = amount; left > 0;) {
        const int capacity = std::min(per, left);
        if (!Throw(point, capacity, onSpawned)) {
            return;
        }
        left -= capacity;
    }
}

void GameCurrencyScatterController::Scatter(const Engine::Vector3& point, int amount,
                                            const OnSpawned& onSpawned, bool spawnVfx) {
    SpawnVfx(point, spawnVfx);
    // Rounded up, so 25 with a maxCount of 10 gives v = 3 and delta = 2. When v is 1 or less,
    // delta is 0 and each piece is worth exactly 1.
    const int v = static_cast<int>(std::ceil(static_cast<float>(amount) / static_cast<float>(maxCount())));
    const int delta = v > 1 ? static_cast<int>(std::ceil(static_cast<float>(v) * 0.5f)) : 0;
    for (int sum = 0; sum < amount;) {
        int capacity = delta == 0 ? 1 : Tools::NumberExtensions::RandomDelta(v, delta);
        // Trims the last piece so that the worths add up to exactly the amount.
        capacity = std::min(capacity, amount - sum);
        if (!Throw(point, capacity, onSpawned)) {
            return;
        }
        sum += capacity;
    }
}

void GameCurrencyScatterController::SpawnVfx(const Engine::Vector3& point, bool spawnVfx) {
    if (!spawnVfx || vfxStack == nullptr || config->vfx.get() == nullptr) {
        return;
    }
    // The effect's pool is known by the name of the effect's object.
    const Engine::Template& effect = *config->vfx.get();
    const Engine::Json* name = effect.root().Find("name");
    vfxStack->Spawn(name != nullptr && name->isString() ? name->get<std::string>() : effect.name(), point);
}

bool GameCurrencyScatterController::Throw(const Engine::Vector3& point, int capacity,
                                          const OnSpawned& onSpawned) {
    GameCurrency3DPool::Pool* pool = pool3D();
    if (pool == nullptr) {
        Log::Error("To scatter 3D currency pieces the currency needs a 3D pool (its template3D).");
        return false;
    }
    GameCurrency3DView* piece = pool->Spawn();
    Physics::Rigidbody* body = piece->rigidbody();
    if (body == nullptr) {
        Log::Error("To use scatter soft currency 3d object should have rigidbody component with useGravity "
                   "enabled.");
        // The piece has already left the pool here, so it must be handed back before giving up.
        pool->Despawn(piece);
        return false;
    }
    piece->SetAsDynamic();
    piece->pickable = true;
    piece->SetCapacity(capacity);
    const float radius = config->radius;
    const float x = Engine::Random::Range(-radius, radius);
    const float z = Engine::Random::Range(-radius, radius);
    piece->transform()->SetPosition(point + Engine::Vector3(x, 0.0f, z));
    Engine::Vector3 push = Engine::Scale(Engine::Random::insideUnitSphere(), config->force);
    // Turns a downward push upward, for example a y of -2 into 2, leaving x and z as they are.
    if (config->forceAbsY) {
        push.y = std::abs(push.y);
    }
    body->AddForce(push, Physics::ForceMode::VelocityChange);
    body->AddTorque(Engine::Random::insideUnitSphere() * config->torque, Physics::ForceMode::VelocityChange);
    // Runs last, so the callback receives a piece that already has its capacity, position and
    // push.
    if (onSpawned) {
        onSpawned(piece);
    }
    return true;
}

} // namespace OrvelCore::Game::Currencies
