/*
 * Takes pooled effects through a cycle: a spawn places and activates the item and arms its return
 * handler, and the item's stop signal then runs that handler, which puts the item back. OnCreated
 * has to come first, as it makes the handler that spawns reuse.
 */
#include "foundation/di/ParticleSystemMemoryPoolItem.h"

#include "platform/engine/core/SceneObject.h"

namespace OrvelCore::Tools::ContainerAddons {

Engine::ParticleSystem* ParticleSystemMemoryPoolItem::particleSystem() {
    // Only a found component is cached; after a miss the next call searches again. The setters
    // below dereference the result, so they need a particle system on the object.
    if (_particleSystemCached == nullptr) {
        _particleSystemCached = GetComponent<Engine::ParticleSystem>();
    }
    return _particleSystemCached;
}

void ParticleSystemMemoryPoolItem::Awake() {
    _originalScale = transform()->localScale();
}

void ParticleSystemMemoryPoolItem::Reset() {
    transform()->SetLocalScale(_originalScale);
}

ParticleSystemMemoryPoolItem& ParticleSystemMemoryPoolItem::SetMainColor(const Engine::Color& color) {
    particleSystem()->SetStartColor(color);
    return *this;
}

ParticleSystemMemoryPoolItem& ParticleSystemMemoryPoolItem::SetStartSizeConstant(float value) {
    particleSystem()->SetStartSize(value);
    return *this;
}

void ParticleSystemMemoryPoolItem::Pool::OnCreated(ParticleSystemMemoryPoolItem* item) {
    item->sceneObject()->SetActive(false);
    // Kept once per pool, so the latest creation decides the parent for all returns.
    _originalParent = item->transform()->parent();
    // Subscribing and unsubscribing at once leaves nothing armed; the pair only yields a handler
    // object for later spawns.
    item->poolReturn = item->onStopped.On(ReturnOf(item));
    item->onStopped.Off(item->poolReturn);
}

std::function<void()> ParticleSystemMemoryPoolItem::Pool::ReturnOf(ParticleSystemMemoryPoolItem* item) {
    // The handler holds plain pointers, so pool and item must outlive its subscription.
    return [this, item] {
        item->sceneObject()->SetActive(false);
        item->transform()->SetParent(_originalParent.get());
        Despawn(item);
    };
}

void ParticleSystemMemoryPoolItem::Pool::Reinitialize(ParticleSystemMemoryPoolItem* item,
                                                      Engine::Vector3 position) {
    item->transform()->SetPosition(position);
    item->sceneObject()->SetActive(true);
}

void ParticleSystemMemoryPoolItem::Pool::OnSpawned(ParticleSystemMemoryPoolItem* item) {
    if (item->onStopped.Has(item->poolReturn)) {
        // Spawned again from inside the stop dispatch that returned it: the spent handler is still
        // listed until that dispatch ends, so this spawn gets one of its own.
        item->poolReturn = item->onStopped.Once(ReturnOf(item));
    } else {
        item->onStopped.Once(item->poolReturn);
    }
}

} // namespace OrvelCore::Tools::ContainerAddons
