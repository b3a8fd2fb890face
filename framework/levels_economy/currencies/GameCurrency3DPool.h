#pragma once

#include "framework/levels_economy/currencies/GameCurrency3DView.h"
#include "platform/di/MemoryPool.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace OrvelCore::Game::Currencies {

// The pools that recycle each currency's 3D pieces; each currency has a pool class of its own, so
// that every one is bound and injected by its type.
struct GameCurrency3DPool {
    // Items keep the parent they were made under (the pool's group) and go back under it when
    // returned; a spawned piece is active and pickable.
    class Pool : public Di::MemoryPool<GameCurrency3DView> {
    protected:
        void OnCreated(GameCurrency3DView* item) override;
        void OnSpawned(GameCurrency3DView* item) override;
        void OnDespawned(GameCurrency3DView* item) override;

    private:
        Engine::Ref<Engine::Transform> _parent;
    };

    class Energy : public Pool {};
    class Soft : public Pool {};
    class Hard : public Pool {};
    class XP : public Pool {};
    class Ticket : public Pool {};
};

} // namespace OrvelCore::Game::Currencies
