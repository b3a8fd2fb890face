#pragma once

#include "idle_arcade/products/ProductGetOutAnimation.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

#include <string>

namespace Engine {
class Transform;
}
namespace OrvelCore::Game::Controllers {
class VfxStack;
}

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductStorage;

// A box that pulses 1 -> 1.1 -> 1 in 0.15 s for every product, handed over at the pulse's end.
class BouncyBoxGetOutAnimation : public ProductGetOutAnimation {
public:
    static void Describe(Engine::ClassInfo<BouncyBoxGetOutAnimation, ProductGetOutAnimation>& c);

    void SetBox(Engine::Transform* box);
    void Play(ProductView& product, Callback onComplete) override;

private:
    Engine::Ref<Engine::Transform> _box;
};

// The lid's transform and its two poses.
class BoxWithLidGetOutAnimation : public ProductGetOutAnimation {
public:
    static void Describe(Engine::ClassInfo<BoxWithLidGetOutAnimation, ProductGetOutAnimation>& c);

    void SetLid(Engine::Transform* lid, const Engine::Vector3& closedAngles,
                const Engine::Vector3& openAngles);

protected:
    // Turns the lid to the angles in 0.125 s, keyed by this animation, after stopping its tweens.
    void TurnLid(const Engine::Vector3& angles, Callback onComplete);

    Engine::Ref<Engine::Transform> _lead;
    Engine::Vector3 _closedAngles{0.0f};
    Engine::Vector3 _openAngles{0.0f};
};

// A lid open from the first character's prepare to the last one's finish.
class BoxWithLidContinuedProductGetOutAnimation : public BoxWithLidGetOutAnimation {
public:
    static void
    Describe(Engine::ClassInfo<BoxWithLidContinuedProductGetOutAnimation, BoxWithLidGetOutAnimation>& c) {
        c.Name("BoxWithLidContinuedProductGetOutAnimation");
    }

    void Prepare(Callback onComplete) override { TurnLid(_openAngles, std::move(onComplete)); }
    void Play(ProductView&, Callback onComplete) override;
    void Finish(Callback onComplete) override { TurnLid(_closedAngles, std::move(onComplete)); }
};

// A lid that opens and closes for every product, handed over when it is fully open.
class BoxWithLidRepeatableProductGetOutAnimation : public BoxWithLidGetOutAnimation {
public:
    static void
    Describe(Engine::ClassInfo<BoxWithLidRepeatableProductGetOutAnimation, BoxWithLidGetOutAnimation>& c) {
        c.Name("BoxWithLidRepeatableProductGetOutAnimation");
    }

    void Play(ProductView& product, Callback onComplete) override;
};

// A particle effect at the product, which is handed over after at most the storage's pace.
class PlayVfxProductGetOutAnimation : public ProductGetOutAnimation, public Di::IInjectable {
public:
    static void Describe(Engine::ClassInfo<PlayVfxProductGetOutAnimation, ProductGetOutAnimation>& c);

    OrvelCore::Game::Controllers::VfxStack* vfxStack = nullptr;

    void SetEffect(std::string vfxId, const Engine::Vector3& offset, float completeDelay);
    // The hand-over's delay in whole milliseconds: min(completeDelay, pace), halves to even.
    int CompleteDelayMilliseconds();
    void Play(ProductView& product, Callback onComplete) override;

private:
    ProductStorage* productStorage();

    std::string _vfxId;
    Engine::Vector3 _offset{0.0f};
    float _completeDelay = 0.0f;
    Engine::Ref<ProductStorage> _productStorageCached;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
