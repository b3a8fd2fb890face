/*
 * Announces a currency piece's pick-up when a consumer touches its trigger, and switches its
 * rigidbody between a carried and a thrown state. A contact passes the piece's own checks, then
 * the consumer's, and only then runs OnPickUp and the hub signal. This code neither moves nor
 * hides the picked piece; that is left to whoever handles the signal.
 */
#include "framework/levels_economy/currencies/GameCurrency3DView.h"

#include "foundation/bounds/BoundsMB.h"
#include "foundation/declarations/OVSgnl.h"
#include "framework/kernel/controllers/VfxStack.h"
#include "framework/levels_economy/currencies/GameCurrencyConsumer.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Runner.h"

namespace OrvelCore::Game::Currencies {

void GameCurrency3DView::Describe(Engine::ClassInfo<GameCurrency3DView, Levels::LevelItem>& c) {
    c.Name("GameCurrency3DView")
        .Field("capacity", &GameCurrency3DView::capacity)
        .Field("returnToPoolOnPickUp", &GameCurrency3DView::returnToPoolOnPickUp)
        .Field("pickable", &GameCurrency3DView::pickable);
}

Physics::Rigidbody* GameCurrency3DView::rigidbody() {
    // An object without the component is searched again on each call and yields null, so callers
    // test the result.
    if (_rigidbodyCached == nullptr) {
        _rigidbodyCached = GetComponent<Physics::Rigidbody>();
    }
    return _rigidbodyCached.get();
}

Misc::BoundsMB* GameCurrency3DView::boundsMB() {
    if (_boundsMBCached == nullptr) {
        _boundsMBCached = GetComponent<Misc::BoundsMB>();
    }
    return _boundsMBCached.get();
}

void GameCurrency3DView::SetAsPortable() {
    Tween::Runner& runner = Tween::Runner::of(*this);
    // A carrier tags its arrival jump with this id, so a piece taken over in mid-flight stops
    // following the old jump.
    runner.Kill(Tween::Id(this));
    runner.KillTarget(this);
    runner.KillTarget(transform());
    Physics::Rigidbody* body = rigidbody();
    if (body == nullptr) {
        return;
    }
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    body->SetVelocity(Engine::Vector3(0.0f));
    body->SetAngularVelocity(Engine::Vector3(0.0f));
    body->SetConstraints(Physics::RigidbodyConstraints::FreezeAll);
}

// Leaves pickable alone: a piece that was carried still has it false until something sets it, as
// the pool does on spawn.
void GameCurrency3DView::SetAsDynamic() {
    Physics::Rigidbody* body = rigidbody();
    if (body == nullptr) {
        return;
    }
    body->SetUseGravity(true);
    body->SetIsKinematic(false);
    body->SetConstraints(Physics::RigidbodyConstraints::None);
}

void GameCurrency3DView::OnTriggerEnter(Physics::Collider& other) {
    // Contacts reach disabled components too: a piece listens only while it is enabled.
    if (!pickable || !enabled() || !sceneObject()->activeInHierarchy()) {
        return;
    }
    auto* consumer = other.sceneObject()->GetComponentInParent<GameCurrencyConsumer>();
    // The null test comes first, so an unset spawnedBy can't match and excludes nobody.
    if (consumer == nullptr || consumer == spawnedBy.get() || !consumer->canPickUp) {
        return;
    }
    // Runs before the signal, while the piece still has the position and scale at which it was
    // touched; a handler may change both.
    OnPickUp();
    if (hub != nullptr) {
        hub->Get<Misc::OVSgnl::GameCurrencySignals::Pick>().Dispatch(this, consumer);
    }
}

void GemGameCurrency3DView::Describe(Engine::ClassInfo<GemGameCurrency3DView, GameCurrency3DView>& c) {
    c.Name("GemGameCurrency3DView").InjectOptional("vfxStack", &GemGameCurrency3DView::vfxStack);
}

void GemGameCurrency3DView::OnPickUp() {
    if (vfxStack == nullptr) {
        return;
    }
    if (auto* effect = vfxStack->Spawn("GemVFX", transform()->position())) {
        // Only the x scale counts: a piece scaled to 0.5 gives a start size of 0.6.
        effect->SetStartSizeConstant(transform()->localScale().x + 0.1f);
    }
}

} // namespace OrvelCore::Game::Currencies
