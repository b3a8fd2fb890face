#pragma once

#include "foundation/behaviours/InjCoreBehaviour.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/routines/Routine.h"

#include <functional>

namespace OrvelCore::Game::Controllers {
class VfxStack;
}
namespace OrvelCore::Tools::ContainerAddons {
class ParticleSystemMemoryPoolItem;
}

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductView;
class ProductsCarrier;

// Moves one product from where it is to its end pose on a carrier (local to the carrier's container,
// to which the product is already parented) and then calls onComplete, once: also when its move is
// stopped before the end (a re-layout sliding the product to its slot), so the carrier's completion
// always runs.
class AddAnimationModule : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<AddAnimationModule, Engine::Behaviour>& c) {
        static_cast<void>(c);
    }

    virtual void Play(ProductView& product, const Engine::Vector3& endPosition,
                      const Engine::Vector3& endAngles, std::function<void()> onComplete) = 0;

protected:
    // A callback that runs the given one the first time it is called, and does nothing after.
    static std::function<void()> Once(std::function<void()> callback);
};

// No motion: after the delay (at once for 0) the product is put on its end pose.
class NoMoveAddAnimationModule : public AddAnimationModule {
public:
    static void Describe(Engine::ClassInfo<NoMoveAddAnimationModule, AddAnimationModule>& c);

    void SetDelay(float seconds) { _delay = seconds; }
    void Play(ProductView& product, const Engine::Vector3& endPosition, const Engine::Vector3& endAngles,
              std::function<void()> onComplete) override;

private:
    Engine::Routine PlayAfterDelay(Engine::Ref<ProductView> product, Engine::Vector3 endPosition,
                                   Engine::Vector3 endAngles, std::function<void()> onComplete);

    float _delay = 0.0f;
};

// The product shrinks where it is, is put on its end pose and grows back to scale one (0.35 s).
class JustScaleAddAnimationModule : public AddAnimationModule {
public:
    static void Describe(Engine::ClassInfo<JustScaleAddAnimationModule, AddAnimationModule>& c) {
        c.Name("JustScaleAddAnimationModule");
    }

    void Play(ProductView& product, const Engine::Vector3& endPosition, const Engine::Vector3& endAngles,
              std::function<void()> onComplete) override;
};

// The product slides in a straight line while turning, over the settings' adding duration.
class LinearMoveAddAnimationModule : public AddAnimationModule {
public:
    static void Describe(Engine::ClassInfo<LinearMoveAddAnimationModule, AddAnimationModule>& c) {
        c.Name("LinearMoveAddAnimationModule");
    }

    void Play(ProductView& product, const Engine::Vector3& endPosition, const Engine::Vector3& endAngles,
              std::function<void()> onComplete) override;
};

// Plays a pooled particle effect (the pool named as the effect's object) where each product lands
// on the carrier on its object or above it, for animated adds only.
class PlayVfxOnAddCompleteModule : public OrvelCore::Game::Core::InjCoreBehaviour {
public:
    static void
    Describe(Engine::ClassInfo<PlayVfxOnAddCompleteModule, OrvelCore::Game::Core::InjCoreBehaviour>& c);

    OrvelCore::Game::Controllers::VfxStack* vfxStack = nullptr;

    void SetVfx(OrvelCore::Tools::ContainerAddons::ParticleSystemMemoryPoolItem* vfx);
    ProductsCarrier* productsCarrier();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnAddComplete(ProductView* product, bool animate);

    Engine::Ref<OrvelCore::Tools::ContainerAddons::ParticleSystemMemoryPoolItem> _vfx;
    Engine::Ref<ProductsCarrier> _productsCarrierCached;
    bool _subscribed = false;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
