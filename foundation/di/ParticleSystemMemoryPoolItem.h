#pragma once

#include "foundation/signals/TheSignal.h"
#include "platform/di/MemoryPool.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/render/ParticleSystem.h"

#include <functional>
#include <string>

namespace OrvelCore::Tools::ContainerAddons {

// A pooled particle effect: it reports the stop of its particle system (authored with the Callback
// stop action) through onStopped and can restore the scale it had when created.
class ParticleSystemMemoryPoolItem : public Engine::Behaviour, public Engine::IParticleSystemStoppedListener {
public:
    static void Describe(Engine::ClassInfo<ParticleSystemMemoryPoolItem, Engine::Behaviour>& c) {
        c.Name("ParticleSystemMemoryPoolItem");
    }

    class Pool;
    template <typename T>
    class PoolOf;

    OrvelSignals::TheSignal<> onStopped;
    // The pool's return handler of this item, made with the item and armed once per spawn, so that a
    // spawn subscribes without making a new handler.
    OrvelSignals::TheSignal<>::CallbackPtr poolReturn;

    // The particle system on the object, looked up on first use.
    Engine::ParticleSystem* particleSystem();

    // Restores the local scale recorded at creation.
    void Reset();
    ParticleSystemMemoryPoolItem& SetMainColor(const Engine::Color& color);
    ParticleSystemMemoryPoolItem& SetStartSizeConstant(float value);

    void OnParticleSystemStopped() override { onStopped.Dispatch(); }

protected:
    void Awake() override;

private:
    Engine::ParticleSystem* _particleSystemCached = nullptr;
    Engine::Vector3 _originalScale{1.0f, 1.0f, 1.0f};
};

// The pool of one effect, found by the effect stack under its id: spawned at a position, returned
// under the parent its items had when created once they stop. The scale is left as it is.
class ParticleSystemMemoryPoolItem::Pool
    : public Di::MemoryPool<ParticleSystemMemoryPoolItem, Engine::Vector3> {
public:
    explicit Pool(std::string poolId)
        : id(std::move(poolId)) {}

    std::string id;

protected:
    void OnCreated(ParticleSystemMemoryPoolItem* item) override;
    void Reinitialize(ParticleSystemMemoryPoolItem* item, Engine::Vector3 position) override;
    void OnSpawned(ParticleSystemMemoryPoolItem* item) override;

private:
    std::function<void()> ReturnOf(ParticleSystemMemoryPoolItem* item);

    Engine::Ref<Engine::Transform> _originalParent; // null once destroyed: items return to the root
};

// The pool of a derived item type: items get their creation scale back when spawned and are not
// re-parented when they return.
template <typename T>
class ParticleSystemMemoryPoolItem::PoolOf : public Di::MemoryPool<T, Engine::Vector3> {
protected:
    void OnCreated(T* item) override {
        item->sceneObject()->SetActive(false);
        item->poolReturn = item->onStopped.On(ReturnOf(item));
        item->onStopped.Off(item->poolReturn);
    }

    void Reinitialize(T* item, Engine::Vector3 position) override {
        item->Reset();
        item->transform()->SetPosition(position);
        item->sceneObject()->SetActive(true);
    }

    void OnSpawned(T* item) override {
        if (item->onStopped.Has(item->poolReturn)) {
            // Spawned again from inside the stop dispatch that returned it: the spent handler is
            // still listed until that dispatch ends, so this spawn gets one of its own.
            item->poolReturn = item->onStopped.Once(ReturnOf(item));
        } else {
            item->onStopped.Once(item->poolReturn);
        }
    }

private:
    auto ReturnOf(T* item) {
        return [this, item] {
            item->sceneObject()->SetActive(false);
            this->Despawn(item);
        };
    }
};

} // namespace OrvelCore::Tools::ContainerAddons
