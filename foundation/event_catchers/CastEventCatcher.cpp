/*
 * Turns pointer events into physics casts. The subscribing methods all end in Forward, which wraps
 * the caller's callback in a handler on the chosen signal; when the event fires, the handler calls
 * the virtual CastRay or CastRayAll, and the derived class decides the shape of the cast.
 * PointerRay supplies the ray for both shapes. The handlers point back to this object, so Keep
 * records each one and the destructor ends those still alive.
 */
#include "foundation/event_catchers/CastEventCatcher.h"

#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Ray.h"
#include "platform/physics/Physics.h"

#include <span>
#include <type_traits>

namespace OrvelCore::Game::Tools::EventCatcherService::Cast {

using Subscription = CastEventCatcher::Subscription;

CastEventCatcher::~CastEventCatcher() {
    // The reference is empty if nothing was ever subscribed or if the catcher has since been
    // destroyed; either way there is nothing left to unsubscribe from.
    if (!_subscribed) {
        return;
    }
    for (const auto& made : _made) {
        // A record that no longer locks belongs to a handler that is already gone, so it is
        // skipped.
        if (Subscription subscription = made.lock()) {
            subscription->Off();
        }
    }
}

Subscription CastEventCatcher::Keep(Subscription subscription) {
    _subscribed = eventCatcher;
    // The records are weak, so they do not keep ended handlers alive. Dropping expired ones before
    // each addition stops the list from growing when callers subscribe and unsubscribe repeatedly.
    std::erase_if(_made, [](const auto& made) { return made.expired(); });
    _made.push_back(subscription);
    return subscription;
}

template <typename Callback>
Subscription CastEventCatcher::Forward(EventCatcher::EventSignal& signal, float rayLength, int layerMask,
                                       Callback callback) {
    return Keep(signal.On(
        [this, rayLength, layerMask, callback = std::move(callback)](const UI::PointerEventData& pointer) {
            // The callback's type picks the cast at compile time: a CastAllCallback gets every hit
            // through CastRayAll, the other kind a single hit through CastRay.
            if constexpr (std::is_same_v<Callback, CastAllCallback>) {
                CastRayAll(pointer, rayLength, layerMask, callback);
            } else {
                CastRay(pointer, rayLength, layerMask, callback);
            }
        }));
}

Subscription CastEventCatcher::On(EventCatcher::EventSignal& signal, float rayLength, int layerMask,
                                  CastCallback callback) {
    return Forward(signal, rayLength, layerMask, std::move(callback));
}
Subscription CastEventCatcher::On(EventCatcher::EventSignal& signal, float rayLength, int layerMask,
                                  CastAllCallback callback) {
    return Forward(signal, rayLength, layerMask, std::move(callback));
}

// A lambda taking one hit converts only to CastCallback, and one taking a buffer and a count only
// to CastAllCallback, so the argument selects the overload. The event catcher must be set before
// this call, as it is dereferenced here.
Subscription CastEventCatcher::OnDown(float rayLength, int layerMask, CastCallback callback) {
    return Forward(eventCatcher->onDown, rayLength, layerMask, std::move(callback));
}
Subscription CastEventCatcher::OnDown(float rayLength, CastCallback callback) {
    // The default mask of -5 equals ~4: every bit is set except bit 2, so only layer 2 is left
    // out.
    return Forward(eventCatcher->onDown, rayLength, kDefaultLayerMask, std::move(callback));
}
Subscription CastEventCatcher::OnDown(float rayLength, int layerMask, CastAllCallback callback) {
    return Forward(eventCatcher->onDown, rayLength, layerMask, std::move(callback));
}
Subscription CastEventCatcher::OnDown(float rayLength, CastAllCallback callback) {
    return Forward(eventCatcher->onDown, rayLength, kDefaultLayerMask, std::move(callback));
}
Subscription CastEventCatcher::OnDrag(float rayLength, int layerMask, CastCallback callback) {
    return Forward(eventCatcher->onDrag, rayLength, layerMask, std::move(callback));
}
Subscription CastEventCatcher::OnDrag(float rayLength, CastCallback callback) {
    return Forward(eventCatcher->onDrag, rayLength, kDefaultLayerMask, std::move(callback));
}
Subscription CastEventCatcher::OnDrag(float rayLength, int layerMask, CastAllCallback callback) {
    return Forward(eventCatcher->onDrag, rayLength, layerMask, std::move(callback));
}
Subscription CastEventCatcher::OnDrag(float rayLength, CastAllCallback callback) {
    return Forward(eventCatcher->onDrag, rayLength, kDefaultLayerMask, std::move(callback));
}
Subscription CastEventCatcher::OnUp(float rayLength, int layerMask, CastCallback callback) {
    return Forward(eventCatcher->onUp, rayLength, layerMask, std::move(callback));
}
Subscription CastEventCatcher::OnUp(float rayLength, CastCallback callback) {
    return Forward(eventCatcher->onUp, rayLength, kDefaultLayerMask, std::move(callback));
}
Subscription CastEventCatcher::OnUp(float rayLength, int layerMask, CastAllCallback callback) {
    return Forward(eventCatcher->onUp, rayLength, layerMask, std::move(callback));
}
Subscription CastEventCatcher::OnUp(float rayLength, CastAllCallback callback) {
    return Forward(eventCatcher->onUp, rayLength, kDefaultLayerMask, std::move(callback));
}

// On false the two outputs are left unwritten, so callers must test the result before using them.
bool CastEventCatcher::PointerRay(const UI::PointerEventData& pointer, Engine::Vector3& origin,
                                  Engine::Vector3& direction) {
    Cameras::MainCameraRef* reference = mainCameraRef.get();
    Engine::Camera* camera = reference != nullptr ? reference->camera() : nullptr;
    if (camera == nullptr) {
        return false;
    }
    const Engine::Ray ray = camera->ScreenPointToRay(Engine::Vector3(pointer.position, 0.0f));
    origin = ray.origin;
    direction = ray.direction;
    return true;
}

void RayCastEventCatcher::CastRay(const UI::PointerEventData& pointer, float rayLength, int layerMask,
                                  const CastCallback& callback) {
    Engine::Vector3 origin, direction;
    Physics::RaycastHit hit;
    // The short circuit keeps the cast from running on an unset ray when there is no camera; the
    // callback is then skipped, just as on a miss.
    if (PointerRay(pointer, origin, direction) &&
        Physics::Raycast(origin, direction, hit, rayLength, layerMask)) {
        callback(hit);
    }
}

void RayCastEventCatcher::CastRayAll(const UI::PointerEventData& pointer, float rayLength, int layerMask,
                                     const CastAllCallback& callback) {
    Engine::Vector3 origin, direction;
    int count = 0;
    if (PointerRay(pointer, origin, direction)) {
        count = Physics::RaycastNonAlloc(origin, direction, std::span(_hits), rayLength, layerMask);
    }
    // Unlike CastRay, this calls back even with no camera or no hit, passing a count of 0. With a
    // count of 3 only records 0 to 2 are valid, and the next cast overwrites them, so a callback
    // that needs hits later must copy them.
    callback(_hits, count);
}

void SphereCastEventCatcher::CastRay(const UI::PointerEventData& pointer, float rayLength, int layerMask,
                                     const CastCallback& callback) {
    Engine::Vector3 origin, direction;
    Physics::RaycastHit hit;
    if (PointerRay(pointer, origin, direction) &&
        Physics::SphereCast(origin, _radius, direction, hit, rayLength, layerMask)) {
        callback(hit);
    }
}

void SphereCastEventCatcher::CastRayAll(const UI::PointerEventData& pointer, float rayLength, int layerMask,
                                        const CastAllCallback& callback) {
    Engine::Vector3 origin, direction;
    int count = 0;
    if (PointerRay(pointer, origin, direction)) {
        count =
            Physics::SphereCastNonAlloc(origin, _radius, direction, std::span(_hits), rayLength, layerMask);
    }
    // The same contract as the ray version: one call per event, with a count of 0 when nothing was
    // cast or hit.
    callback(_hits, count);
}

} // namespace OrvelCore::Game::Tools::EventCatcherService::Cast
