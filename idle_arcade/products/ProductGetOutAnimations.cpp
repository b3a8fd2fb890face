/*
 * Implements the visible reactions to a product being taken: a pulsing box, a turning lid and a
 * particle effect. Each Play receives a callback that hands the product over, and the variants
 * differ in when they run it: at once, partway through a sequence, at a tween's end or after a
 * timed wait. Where the box or lid is absent, the callback still runs immediately, so a missing
 * visual does not hold the product back. The box and lid variants stop their earlier tweens before
 * starting new ones, because requests may come faster than the motion ends.
 */
#include "idle_arcade/products/ProductGetOutAnimations.h"

#include "foundation/tween_presets/PulseAnimations.h"
#include "framework/kernel/controllers/VfxStack.h"
#include "idle_arcade/products/ProductStorage.h"
#include "idle_arcade/products/ProductView.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

namespace OrvelSDK::Modules::IdleArcade::Products {

namespace {

// The callback is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle once the caller returns during the wait.
Engine::Routine CompleteAfter(float seconds, ProductGetOutAnimation::Callback onComplete) {
    co_await Engine::WaitForSecondsRealtime{seconds};
    if (onComplete) {
        onComplete();
    }
}

} // namespace

void BouncyBoxGetOutAnimation::Describe(
    Engine::ClassInfo<BouncyBoxGetOutAnimation, ProductGetOutAnimation>& c) {
    c.Name("BouncyBoxGetOutAnimation").Field("_box", &BouncyBoxGetOutAnimation::_box);
}

void BouncyBoxGetOutAnimation::SetBox(Engine::Transform* box) {
    _box = box;
}

void BouncyBoxGetOutAnimation::Play(ProductView&, Callback onComplete) {
    Engine::Transform* box = _box.get();
    if (box == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Tweens are stopped both by target and by the id made from the box's address, so that no
    // earlier pulse goes on writing the same scale.
    Tween::Runner::of(*box).KillTarget(box);
    Tween::Runner::of(*box).Kill(Tween::Id(static_cast<const Engine::Transform*>(box)));
    // A pulse cut short leaves the box somewhere between 1 and 1.1; starting again from 1 keeps
    // repeated requests from building up its size.
    box->SetLocalScale(Engine::Vector3(1.0f));
    OrvelCore::Tools::PulseAnimations::PulseScaleDefault(*box, 1.0f, 1.1f, 0.15f)
        .OnComplete(std::move(onComplete));
}

void BoxWithLidGetOutAnimation::Describe(
    Engine::ClassInfo<BoxWithLidGetOutAnimation, ProductGetOutAnimation>& c) {
    c.Field("_lead", &BoxWithLidGetOutAnimation::_lead)
        .Field("_closedAngles", &BoxWithLidGetOutAnimation::_closedAngles)
        .Field("_openAngles", &BoxWithLidGetOutAnimation::_openAngles);
}

void BoxWithLidGetOutAnimation::SetLid(Engine::Transform* lid, const Engine::Vector3& closedAngles,
                                       const Engine::Vector3& openAngles) {
    _lead = lid;
    _closedAngles = closedAngles;
    _openAngles = openAngles;
}

void BoxWithLidGetOutAnimation::TurnLid(const Engine::Vector3& angles, Callback onComplete) {
    // The key is made from the base-class pointer, here and in the repeatable variant's Play, so
    // both name the same tweens. Stopping them first keeps an opening and a closing turn from
    // pulling the lid in opposite directions.
    Tween::Runner::of(*this).Kill(Tween::Id(static_cast<const ProductGetOutAnimation*>(this)));
    Engine::Transform* lid = _lead.get();
    if (lid == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    Tween::RotateLocal(*lid, angles, 0.125f, Tween::RotateMode::Shortest)
        .SetId(Tween::Id(static_cast<const ProductGetOutAnimation*>(this)))
        .OnComplete(std::move(onComplete));
}

// No tween is needed per product, since Prepare has the lid opened and it stays so until Finish.
void BoxWithLidContinuedProductGetOutAnimation::Play(ProductView&, Callback onComplete) {
    if (onComplete) {
        onComplete();
    }
}

void BoxWithLidRepeatableProductGetOutAnimation::Play(ProductView&, Callback onComplete) {
    const Tween::Id id(static_cast<const ProductGetOutAnimation*>(this));
    Tween::Runner& runner = Tween::Runner::of(*this);
    runner.Kill(id);
    Engine::Transform* lid = _lead.get();
    if (lid == nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // The callback sits between the two turns: the lid opens until 0.125 s, the product is handed
    // over, and the lid closes until 0.25 s. Closing therefore does not delay the product. A new
    // Play during closing stops this sequence and opens the lid from its current angle.
    runner.NewSequence()
        .Append(Tween::RotateLocal(*lid, _openAngles, 0.125f, Tween::RotateMode::Shortest))
        .AppendCallback(std::move(onComplete))
        .Append(Tween::RotateLocal(*lid, _closedAngles, 0.125f, Tween::RotateMode::Shortest))
        .SetId(id)
        .SetLink(*sceneObject());
}

void PlayVfxProductGetOutAnimation::Describe(
    Engine::ClassInfo<PlayVfxProductGetOutAnimation, ProductGetOutAnimation>& c) {
    c.Name("PlayVfxProductGetOutAnimation")
        .Field("_vfxId", &PlayVfxProductGetOutAnimation::_vfxId)
        .Field("_offset", &PlayVfxProductGetOutAnimation::_offset)
        .Field("_completeDelay", &PlayVfxProductGetOutAnimation::_completeDelay)
        .Inject("vfxStack", &PlayVfxProductGetOutAnimation::vfxStack);
}

void PlayVfxProductGetOutAnimation::SetEffect(std::string vfxId, const Engine::Vector3& offset,
                                              float completeDelay) {
    _vfxId = std::move(vfxId);
    _offset = offset;
    _completeDelay = completeDelay;
}

ProductStorage* PlayVfxProductGetOutAnimation::productStorage() {
    // The lookup is repeated while the reference is empty, so a storage added to the object later
    // is still found.
    if (_productStorageCached.get() == nullptr) {
        _productStorageCached = GetComponent<ProductStorage>();
    }
    return _productStorageCached.get();
}

int PlayVfxProductGetOutAnimation::CompleteDelayMilliseconds() {
    const ProductStorage* storage = productStorage();
    // Without a storage the pace equals the configured delay, so the minimum below leaves it
    // unchanged. With a delay of 0.5 s and a pace of 0.3 s the result is 300 ms; a delay of 0.0625
    // s under a longer pace gives 62.5, rounded to 62.
    const float pace = storage != nullptr ? storage->gettingOutDelay() : _completeDelay;
    // Whole milliseconds, halves to the even one.
    return static_cast<int>(std::lrint(static_cast<double>(std::min(_completeDelay, pace)) * 1000.0));
}

void PlayVfxProductGetOutAnimation::Play(ProductView& product, Callback onComplete) {
    if (vfxStack != nullptr) {
        // The position is read before the callback can run, while the product is still where it
        // was taken from. Without an effect stack only the visual is skipped.
        vfxStack->Spawn(_vfxId, product.transform()->position() + _offset);
    }
    const int milliseconds = CompleteDelayMilliseconds();
    // Delays that round to zero, such as 0.0004 s, complete within this call instead of starting a
    // routine.
    if (milliseconds <= 0) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    StartRoutine(CompleteAfter(static_cast<float>(milliseconds) / 1000.0f, std::move(onComplete)));
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
