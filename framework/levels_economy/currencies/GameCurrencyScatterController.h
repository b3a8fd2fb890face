#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "framework/levels_economy/currencies/GameCurrency3DPool.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

#include <functional>

namespace OrvelCore::Game::Configs::DataConfigs {
class GameCurrencyScatterDataConfig;
}

namespace OrvelCore::Game::Controllers {
class VfxStack;
}

namespace OrvelCore::Game::Currencies {

// Throws a currency's 3D pieces out of a point into the level, worth an amount together, with the
// effect of its config. A count and a maxCount below 1 count as 1.
class GameCurrencyScatterController : public Controllers::ControllerInternal {
public:
    static void
    Describe(Engine::ClassInfo<GameCurrencyScatterController, Controllers::ControllerInternal>& c);

    using OnSpawned = std::function<void(GameCurrency3DView*)>;

    Controllers::VfxStack* vfxStack = nullptr;
    Engine::Ref<Configs::DataConfigs::GameCurrencyScatterDataConfig> config;

    virtual GameCurrency3DPool::Pool* pool3D() = 0;

    // At most maxCount pieces of equal worth, the last one the rest. An amount of 0 is the error
    // "Adding amount of zero doesn't make sens."; a negative one throws nothing.
    void Scatter(const Engine::Vector3& point, int amount, int count, const OnSpawned& onSpawned = {},
                 bool spawnVfx = true);
    // About maxCount pieces of random worth around amount / maxCount.
    void Scatter(const Engine::Vector3& point, int amount, const OnSpawned& onSpawned = {},
                 bool spawnVfx = true);

private:
    void SpawnVfx(const Engine::Vector3& point, bool spawnVfx);
    // False when the piece cannot be thrown (the scatter ends).
    bool Throw(const Engine::Vector3& point, int capacity, const OnSpawned& onSpawned);
    int maxCount() const;
};

// Each currency's scatter, over its own pool (bound with its 3D template).
template <typename TPool>
class CurrencyScatterControllerOf : public GameCurrencyScatterController {
public:
    static void Describe(Engine::ClassInfo<CurrencyScatterControllerOf, GameCurrencyScatterController>& c) {
        c.InjectOptional("pool3D", &CurrencyScatterControllerOf::pool);
    }

    TPool* pool = nullptr;

    GameCurrency3DPool::Pool* pool3D() override { return pool; }
};

class EnergyCurrencyScatterController : public CurrencyScatterControllerOf<GameCurrency3DPool::Energy> {
public:
    static void Describe(Engine::ClassInfo<EnergyCurrencyScatterController, CurrencyScatterControllerOf>&) {}
};
class SoftCurrencyScatterController : public CurrencyScatterControllerOf<GameCurrency3DPool::Soft> {
public:
    static void Describe(Engine::ClassInfo<SoftCurrencyScatterController, CurrencyScatterControllerOf>&) {}
};
class HardCurrencyScatterController : public CurrencyScatterControllerOf<GameCurrency3DPool::Hard> {
public:
    static void Describe(Engine::ClassInfo<HardCurrencyScatterController, CurrencyScatterControllerOf>&) {}
};
class XPCurrencyScatterController : public CurrencyScatterControllerOf<GameCurrency3DPool::XP> {
public:
    static void Describe(Engine::ClassInfo<XPCurrencyScatterController, CurrencyScatterControllerOf>&) {}
};
class TicketCurrencyScatterController : public CurrencyScatterControllerOf<GameCurrency3DPool::Ticket> {
public:
    static void Describe(Engine::ClassInfo<TicketCurrencyScatterController, CurrencyScatterControllerOf>&) {}
};

} // namespace OrvelCore::Game::Currencies
