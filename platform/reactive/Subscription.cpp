/*
 * Implements ending a subscription through its weak handle, and tying it to a scene object or a
 * group. An expired state counts as already disposed.
 */
#include "platform/reactive/Subscription.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/reactive/DisposeOnDestroy.h"

namespace Reactive {

void SubscriptionState::Dispose() {
    if (_disposed) {
        return;
    }
    // Set before OnDispose, so a Dispose call made from inside it returns at once.
    _disposed = true;
    OnDispose();
}

void Subscription::Dispose() {
    if (const auto state = _state.lock()) {
        state->Dispose();
    }
}

bool Subscription::disposed() const {
    const auto state = _state.lock();
    return !state || !state->active();
}

Subscription& Subscription::AddTo(Engine::SceneObject& object) {
    const auto state = _state.lock();
    if (!state) {
        return *this;
    }
    if (!object.alive() || object.isBeingDestroyed()) {
        state->Dispose();
        return *this;
    }
    // The owner's life makes the subscription inactive as soon as the object dies; the component
    // added below disposes it when OnDestroy runs.
    state->SetOwner(object.life());
    if (auto* trigger = object.GetOrAddComponent<DisposeOnDestroy>()) {
        trigger->disposables().Add(*this);
    }
    return *this;
}

Subscription& Subscription::AddTo(Engine::Component& component) {
    if (Engine::SceneObject* object = component.sceneObject()) {
        return AddTo(*object);
    }
    Dispose();
    return *this;
}

Subscription& Subscription::AddTo(Disposables& disposables) {
    disposables.Add(*this);
    return *this;
}

void Disposables::Dispose() {
    std::vector<Subscription> ending;
    // Swapped out so that the loop walks a list nobody else can change.
    ending.swap(_subscriptions);
    for (Subscription& subscription : ending) {
        subscription.Dispose();
    }
}

} // namespace Reactive
