/*
 * Brings a product onto its final local pose in one of three ways: straight there after an
 * optional delay, with a shrink and regrow around the jump, or by moving and turning it over time.
 * The Play methods report through onComplete; the tweened ones wrap it in Once, because both
 * completion and kill are wired to it. PlayVfxOnAddCompleteModule works apart from them: it
 * listens to the carrier's add-complete signal and spawns an effect at the product.
 */
#include "idle_arcade/products/AddAnimationModule.h"

#include "foundation/di/ParticleSystemMemoryPoolItem.h"
#include "framework/kernel/controllers/VfxStack.h"
#include "idle_arcade/products/ProductView.h"
#include "idle_arcade/products/ProductsCarrier.h"
#include "idle_arcade/settings/InteractSettings.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"

#include <cmath>
#include <memory>

namespace OrvelSDK::Modules::IdleArcade::Products {

std::function<void()> AddAnimationModule::Once(std::function<void()> callback) {
    // Held in shared storage because copying a std::function copies its target: the copies given
    // to OnComplete and OnKill must see the same spent state.
    auto pending = std::make_shared<std::function<void()>>(std::move(callback));
    return [pending] {
        if (*pending) {
            // Emptied before the call, so if the callback itself leads back here, nothing is left
            // to run twice.
            const std::function<void()> call = std::move(*pending);
            *pending = nullptr;
            call();
        }
    };
}

void NoMoveAddAnimationModule::Describe(Engine::ClassInfo<NoMoveAddAnimationModule, AddAnimationModule>& c) {
    c.Name("NoMoveAddAnimationModule").Field("_delay", &NoMoveAddAnimationModule::_delay);
}

namespace {

void PutOnPose(ProductView& product, const Engine::Vector3& endPosition, const Engine::Vector3& endAngles) {
    product.transform()->SetLocalPosition(endPosition);
    product.transform()->SetLocalEulerAngles(endAngles);
}

} // namespace

void NoMoveAddAnimationModule::Play(ProductView& product, const Engine::Vector3& endPosition,
                                    const Engine::Vector3& endAngles, std::function<void()> onComplete) {
    // A zero or negative delay finishes inside this call, so onComplete may run before Play
    // returns.
    if (_delay <= 0.0f) {
        PutOnPose(product, endPosition, endAngles);
        if (onComplete) {
            onComplete();
        }
        return;
    }
    StartRoutine(
        PlayAfterDelay(Engine::Ref<ProductView>(&product), endPosition, endAngles, std::move(onComplete)));
}

// Parameters are taken by value because the coroutine outlives the call, and the caller's
// references may be gone when it resumes.
Engine::Routine NoMoveAddAnimationModule::PlayAfterDelay(Engine::Ref<ProductView> product,
                                                         Engine::Vector3 endPosition,
                                                         Engine::Vector3 endAngles,
                                                         std::function<void()> onComplete) {
    // Whole milliseconds, halves to the even one.
    const long milliseconds = std::lrint(static_cast<double>(_delay) * 1000.0);
    // Real time, so a changed game time scale does not alter the wait. A _delay of 0.0004 rounds
    // to 0 milliseconds.
    co_await Engine::WaitForSecondsRealtime{static_cast<float>(milliseconds) / 1000.0f};
    if (product.get() == nullptr) {
        co_return;
    }
    PutOnPose(*product, endPosition, endAngles);
    if (onComplete) {
        onComplete();
    }
}

void JustScaleAddAnimationModule::Play(ProductView& product, const Engine::Vector3& endPosition,
                                       const Engine::Vector3& endAngles, std::function<void()> onComplete) {
    Engine::Transform& moved = *product.transform();
    std::function<void()> done = Once(std::move(onComplete));
    Engine::Ref<Engine::Transform> target(&moved);
    // The jump to the new pose happens at scale 0.2, where it is less noticeable. Scaling takes
    // 0.1 s down and 0.25 s up, 0.35 s together.
    Tween::Runner::of(moved)
        .NewSequence()
        .Append(Tween::ScaleLocal(moved, 0.2f, 0.1f))
        .AppendCallback([target, endPosition, endAngles] {
            if (Engine::Transform* t = target.get()) {
                t->SetLocalPosition(endPosition);
                t->SetLocalEulerAngles(endAngles);
            }
        })
        .Append(Tween::ScaleLocal(moved, 1.0f, 0.25f).SetEase(Tween::Ease::OutBack))
        .SetTarget(&moved)
        .OnComplete(done)
        .OnKill([target, done] {
            // Stopped half-way: it is not left shrunk.
            if (Engine::Transform* t = target.get()) {
                t->SetLocalScale(Engine::Vector3(1.0f));
            }
            // Reached on a kill too, so whoever waits for the product is released; once completion
            // has already called it, it does nothing.
            done();
        });
}

void LinearMoveAddAnimationModule::Play(ProductView& product, const Engine::Vector3& endPosition,
                                        const Engine::Vector3& endAngles, std::function<void()> onComplete) {
    Engine::Transform& moved = *product.transform();
    const ModuleSettings::InteractSettings* settings = ModuleSettings::InteractSettings::def();
    const float duration =
        settings != nullptr ? settings->addingProductDuration : ProductsCarrier::defaultAddingProductDuration;
    std::function<void()> done = Once(std::move(onComplete));
    // Runs beside the move without a callback of its own: the move, given the same duration,
    // decides when the add is done. Shortest turns from 350 to 10 degrees through 20, not back
    // through 340.
    Tween::RotateLocal(moved, endAngles, duration, Tween::RotateMode::Shortest);
    Tween::MoveLocal(moved, endPosition, duration)
        .SetId(Tween::Id(static_cast<const ProductView*>(&product)))
        .OnComplete(done)
        .OnKill(done);
}

void PlayVfxOnAddCompleteModule::Describe(
    Engine::ClassInfo<PlayVfxOnAddCompleteModule, OrvelCore::Game::Core::InjCoreBehaviour>& c) {
    c.Name("PlayVfxOnAddCompleteModule")
        .Field("_vfx", &PlayVfxOnAddCompleteModule::_vfx)
        .Inject("vfxStack", &PlayVfxOnAddCompleteModule::vfxStack);
}

void PlayVfxOnAddCompleteModule::SetVfx(
    OrvelCore::Tools::ContainerAddons::ParticleSystemMemoryPoolItem* vfx) {
    _vfx = vfx;
}

ProductsCarrier* PlayVfxOnAddCompleteModule::productsCarrier() {
    if (ProductsCarrier* kept = _productsCarrierCached.get()) {
        return kept;
    }
    ProductsCarrier* found = GetComponentInParent<ProductsCarrier>(true);
    // A failed search is not kept, so the next call looks again.
    if (found != nullptr) {
        _productsCarrierCached = found;
    }
    return found;
}

void PlayVfxOnAddCompleteModule::Start() {
    ProductsCarrier* carrier = productsCarrier();
    if (carrier == nullptr) {
        return;
    }
    carrier->onAddComplete().On({this, &PlayVfxOnAddCompleteModule::OnAddComplete});
    _subscribed = true;
}

void PlayVfxOnAddCompleteModule::OnDestroy() {
    // The carrier may outlive the module: it stops calling it.
    if (_subscribed) {
        // Reads the cached reference instead of searching again, so it leaves the very carrier
        // Start joined and skips one already destroyed.
        if (ProductsCarrier* carrier = _productsCarrierCached.get()) {
            carrier->onAddComplete().Off({this, &PlayVfxOnAddCompleteModule::OnAddComplete});
        }
        _subscribed = false;
    }
    InjCoreBehaviour::OnDestroy();
}

void PlayVfxOnAddCompleteModule::OnAddComplete(ProductView* product, bool animate) {
    const auto* vfx = _vfx.get();
    if (!animate || product == nullptr || vfx == nullptr || vfxStack == nullptr) {
        return;
    }
    // The stack is asked by the name of the effect's object, and the effect appears at the
    // product's world position at this moment.
    vfxStack->Spawn(vfx->sceneObject()->name(), product->transform()->position());
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
