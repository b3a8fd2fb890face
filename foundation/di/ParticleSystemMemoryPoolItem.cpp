#include "foundation/di/ParticleSystemMemoryPoolItem.h"

#include "platform/engine/core/SceneObject.h"

namespace OrvelCore::Tools::ContainerAddons {

Engine::ParticleSystem* ParticleSystemMemoryPoolItem::particleSystem() {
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
    _originalParent = item->transform()->parent();
}

void ParticleSystemMemoryPoolItem::Pool::Reinitialize(ParticleSystemMemoryPoolItem* item,
                                                      Engine::Vector3 position) {
    item->transform()->SetPosition(position);
    item->sceneObject()->SetActive(true);
}

void ParticleSystemMemoryPoolItem::Pool::OnSpawned(ParticleSystemMemoryPoolItem* item) {
    item->onStopped.Once([this, item] {
        item->sceneObject()->SetActive(false);
        item->transform()->SetParent(_originalParent.get());
        Despawn(item);
    });
}

} // namespace OrvelCore::Tools::ContainerAddons
