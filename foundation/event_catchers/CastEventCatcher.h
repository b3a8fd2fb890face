#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/cameras/MainCameraRef.h"
#include "foundation/event_catchers/EventCatcher.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/physics/RaycastHit.h"

namespace OrvelCore::Game::Tools::EventCatcherService::Cast {

// Casts into the scene from the main camera through the pointer at the catcher's events: a ray
// (RayCastEventCatcher) or a sphere swept along it (SphereCastEventCatcher). Casts of every hit share
// one buffer of 20 records, so they allocate nothing.
class CastEventCatcher {
public:
    static constexpr int kBufferSize = 20;
    // Every layer but the one of objects that ignore ray casts.
    static constexpr int kDefaultLayerMask = -5;

    using HitBuffer = std::array<Physics::RaycastHit, kBufferSize>;
    // The nearest hit; not called on a miss.
    using CastCallback = std::function<void(const Physics::RaycastHit&)>;
    // The buffer and how many of its records are this cast's hits (0 to 20; the rest are stale).
    using CastAllCallback = std::function<void(const HitBuffer&, int)>;
    using Subscription = EventCatcher::EventSignal::CallbackPtr;

    Engine::Ref<Cameras::MainCameraRef> mainCameraRef;
    Engine::Ref<EventCatcher> eventCatcher;

    static void Describe(Engine::ClassInfo<CastEventCatcher>& c) {
        c.Inject("mainCameraRef", &CastEventCatcher::mainCameraRef)
            .Inject("eventCatcher", &CastEventCatcher::eventCatcher);
    }

    CastEventCatcher() = default;
    // Ends the subscriptions it made that are still on, so the catcher calls nothing of it.
    virtual ~CastEventCatcher();
    CastEventCatcher(const CastEventCatcher&) = delete;
    CastEventCatcher& operator=(const CastEventCatcher&) = delete;

    virtual void CastRay(const ::UI::PointerEventData& pointer, float rayLength, int layerMask,
                         const CastCallback& callback) = 0;
    virtual void CastRayAll(const ::UI::PointerEventData& pointer, float rayLength, int layerMask,
                            const CastAllCallback& callback) = 0;

    // Each subscribes to the catcher's event and returns the subscription, for the caller to end.
    Subscription OnDown(float rayLength, int layerMask, CastCallback callback);
    Subscription OnDown(float rayLength, CastCallback callback);
    Subscription OnDown(float rayLength, int layerMask, CastAllCallback callback);
    Subscription OnDown(float rayLength, CastAllCallback callback);
    Subscription OnDrag(float rayLength, int layerMask, CastCallback callback);
    Subscription OnDrag(float rayLength, CastCallback callback);
    Subscription OnDrag(float rayLength, int layerMask, CastAllCallback callback);
    Subscription OnDrag(float rayLength, CastAllCallback callback);
    Subscription OnUp(float rayLength, int layerMask, CastCallback callback);
    Subscription OnUp(float rayLength, CastCallback callback);
    Subscription OnUp(float rayLength, int layerMask, CastAllCallback callback);
    Subscription OnUp(float rayLength, CastAllCallback callback);

    Subscription On(EventCatcher::EventSignal& signal, float rayLength, int layerMask, CastCallback callback);
    Subscription On(EventCatcher::EventSignal& signal, float rayLength, int layerMask,
                    CastAllCallback callback);

protected:
    // The main camera's ray through the pointer's screen position; false without a camera.
    bool PointerRay(const ::UI::PointerEventData& pointer, Engine::Vector3& origin,
                    Engine::Vector3& direction);

    HitBuffer _hits;

private:
    // Subscribes a cast of the callback's kind to the signal.
    template <typename Callback>
    Subscription Forward(EventCatcher::EventSignal& signal, float rayLength, int layerMask,
                         Callback callback);
    Subscription Keep(Subscription subscription);

    std::vector<std::weak_ptr<EventCatcher::EventSignal::Callback>> _made;
    Engine::Ref<EventCatcher> _subscribed;
};

class RayCastEventCatcher : public CastEventCatcher {
public:
    void CastRay(const ::UI::PointerEventData& pointer, float rayLength, int layerMask,
                 const CastCallback& callback) override;
    void CastRayAll(const ::UI::PointerEventData& pointer, float rayLength, int layerMask,
                    const CastAllCallback& callback) override;
};

class SphereCastEventCatcher : public CastEventCatcher {
public:
    explicit SphereCastEventCatcher(float radius)
        : _radius(radius) {}

    float radius() const { return _radius; }

    void CastRay(const ::UI::PointerEventData& pointer, float rayLength, int layerMask,
                 const CastCallback& callback) override;
    void CastRayAll(const ::UI::PointerEventData& pointer, float rayLength, int layerMask,
                    const CastAllCallback& callback) override;

private:
    float _radius;
};

} // namespace OrvelCore::Game::Tools::EventCatcherService::Cast
