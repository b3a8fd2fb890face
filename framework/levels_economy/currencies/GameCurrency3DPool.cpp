#include "framework/levels_economy/currencies/GameCurrency3DPool.h"

#include "platform/engine/core/SceneObject.h"

namespace OrvelCore::Game::Currencies {

void GameCurrency3DPool::Pool::OnCreated(GameCurrency3DView* item) {
    _parent = item->transform()->parent();
    // A piece made ahead of a spawn waits out of the world.
    item->sceneObject()->SetActive(false);
}

void GameCurrency3DPool::Pool::OnSpawned(GameCurrency3DView* item) {
    item->pickable = true;
    item->sceneObject()->SetActive(true);
}

void GameCurrency3DPool::Pool::OnDespawned(GameCurrency3DView* item) {
    item->sceneObject()->SetActive(false);
    item->transform()->SetParent(_parent.get());
}

} // namespace OrvelCore::Game::Currencies
