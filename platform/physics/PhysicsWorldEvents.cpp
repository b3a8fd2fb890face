// The contact events of PhysicsWorld: pairs opening, lasting and closing, and their delivery.
#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactListeners.h"
#include "platform/physics/Rigidbody.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <utility>

namespace Physics {

namespace {

// Listener components of an object, held by handles so a listener destroyed by an earlier one is
// skipped.
template <typename Listener>
void GatherListeners(Engine::SceneObject* object,
                     std::vector<std::pair<Engine::Ref<Engine::Component>, Listener*>>& out) {
    if (object == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < object->componentCount(); ++i) {
        Engine::Component* component = object->GetComponentAt(i);
        if (auto* listener = dynamic_cast<Listener*>(component)) {
            out.emplace_back(Engine::Ref<Engine::Component>(component), listener);
        }
    }
}

// The objects whose components hear a collider's events: its own, and its rigid body's when that
// is another object.
template <typename Listener>
std::vector<std::pair<Engine::Ref<Engine::Component>, Listener*>> ListenersOf(Collider& collider) {
    std::vector<std::pair<Engine::Ref<Engine::Component>, Listener*>> listeners;
    Engine::SceneObject* own = collider.sceneObject();
    GatherListeners<Listener>(own, listeners);
    Rigidbody* body = collider.attachedRigidbody();
    if (body != nullptr && body->sceneObject() != own) {
        GatherListeners<Listener>(body->sceneObject(), listeners);
    }
    return listeners;
}

} // namespace

PhysicsWorld::EndedPairs PhysicsWorld::ClosePairs(const std::function<bool(const Pair&)>& ends) {
    EndedPairs ended;
    auto take = [&ends](std::vector<Pair>& open, std::vector<Pair>& closed) {
        auto kept = std::stable_partition(open.begin(), open.end(),
                                          [&ends](const Pair& pair) { return !ends(pair); });
        closed.assign(kept, open.end());
        open.erase(kept, open.end());
    };
    take(_triggerPairs, ended.triggers);
    take(_collisionPairs, ended.collisions);
    if (_delivering) {
        SettlePendingEvents(ends, ended);
    }
    // The colliders are held by handle: a listener may disable or destroy one during the exits.
    auto hold = [this](const std::vector<Pair>& pairs,
                       std::vector<std::pair<Engine::Ref<Collider>, Engine::Ref<Collider>>>& sides) {
        for (const Pair& pair : pairs) {
            sides.emplace_back(
                Engine::Ref<Collider>(_colliders[static_cast<std::size_t>(pair.slotA)].collider),
                Engine::Ref<Collider>(_colliders[static_cast<std::size_t>(pair.slotB)].collider));
        }
    };
    hold(ended.triggers, ended.triggerSides);
    hold(ended.collisions, ended.collisionSides);
    // Bodies that lose a contact may lose their support: let them wake.
    for (const Pair& pair : ended.collisions) {
        for (int slot : {pair.slotA, pair.slotB}) {
            const ColliderEntry& partner = _colliders[static_cast<std::size_t>(slot)];
            if (partner.collider != nullptr && partner.body >= 0) {
                _bodies[static_cast<std::size_t>(partner.body)].touchedByMover = true;
            }
        }
    }
    return ended;
}

// While the step's events go out, the pairs ended by a listener are settled against the events
// not out yet: an exit still to come goes out now with the others, a pair whose enter has not gone
// out ends silently, and nothing more of these pairs goes out in the step. The event going out now
// keeps the exit and stops reaching its remaining listeners.
void PhysicsWorld::SettlePendingEvents(const std::function<bool(const Pair&)>& ends, EndedPairs& ended) {
    auto settle = [&](std::vector<Event>& events, std::size_t next, std::vector<Pair>& closed) {
        bool changed = false;
        for (std::size_t i = 0; i < events.size(); ++i) {
            Event& event = events[i];
            bool pending = i >= next;
            bool current = &event == _currentEvent;
            if (event.cancelled || (!pending && !current) || !ends(event.pair)) {
                continue;
            }
            if (current) {
                if (event.phase != Phase::Exit) {
                    event.cancelled = true; // open: its exit is among the closed pairs
                }
                continue;
            }
            event.cancelled = true;
            if (event.phase == Phase::Enter) {
                closed.erase(std::remove_if(closed.begin(), closed.end(),
                                            [&event](const Pair& pair) { return pair.SameAs(event.pair); }),
                             closed.end());
            } else if (event.phase == Phase::Exit) {
                closed.push_back(event.pair);
                changed = true;
            }
        }
        if (changed) {
            std::sort(closed.begin(), closed.end());
        }
    };
    settle(_triggerEvents, _nextTriggerEvent, ended.triggers);
    settle(_collisionEvents, _nextCollisionEvent, ended.collisions);
}

void PhysicsWorld::DeliverExits(const EndedPairs& ended) {
    if (_engine->isShuttingDown()) {
        return;
    }
    for (std::size_t i = 0; i < ended.triggers.size(); ++i) {
        Collider* a = ended.triggerSides[i].first.get();
        Collider* b = ended.triggerSides[i].second.get();
        if (a != nullptr && b != nullptr) {
            DeliverTrigger(Phase::Exit, *a, *b);
        }
    }
    for (std::size_t i = 0; i < ended.collisions.size(); ++i) {
        Collider* a = ended.collisionSides[i].first.get();
        Collider* b = ended.collisionSides[i].second.get();
        if (a != nullptr && b != nullptr) {
            DeliverCollision(Phase::Exit, ended.collisions[i], *a, *b);
        }
    }
}

void PhysicsWorld::MakeEvents(const std::vector<Pair>& previous, const std::vector<Pair>& now,
                              std::vector<Event>& events) {
    events.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < previous.size() || j < now.size()) {
        if (j == now.size() || (i < previous.size() && previous[i] < now[j])) {
            events.push_back({Phase::Exit, previous[i++]});
        } else if (i == previous.size() || now[j] < previous[i]) {
            events.push_back({Phase::Enter, now[j++]});
        } else {
            events.push_back({Phase::Stay, now[j++]});
            ++i;
        }
    }
}

void PhysicsWorld::Deliver(std::vector<Event>& events, std::size_t& next, bool collisions) {
    // Listeners may run queries and end pairs (which only marks events), never add events.
    while (next < events.size()) {
        Event& event = events[next++];
        // A listener earlier in this delivery may have ended the pair: its exit went out then.
        if (event.cancelled || !StillRegistered(event.pair.slotA, event.pair.serialA) ||
            !StillRegistered(event.pair.slotB, event.pair.serialB)) {
            continue;
        }
        Collider& a = *_colliders[static_cast<std::size_t>(event.pair.slotA)].collider;
        Collider& b = *_colliders[static_cast<std::size_t>(event.pair.slotB)].collider;
        _currentEvent = &event;
        if (collisions) {
            DeliverCollision(event.phase, event.pair, a, b, &event);
        } else {
            DeliverTrigger(event.phase, a, b, &event);
        }
        _currentEvent = nullptr;
    }
}

void PhysicsWorld::DeliverTrigger(Phase phase, Collider& a, Collider& b, const Event* event) {
    Engine::Ref<Collider> first(&a);
    Engine::Ref<Collider> second(&b);
    auto notify = [phase, event](Collider& self, const Engine::Ref<Collider>& other) {
        for (auto& [component, listener] : ListenersOf<ITriggerListener>(self)) {
            Collider* target = other.get();
            if (event != nullptr && event->cancelled) {
                return; // a listener ended the pair: its exit went out
            }
            if (!component || target == nullptr) {
                continue;
            }
            switch (phase) {
            case Phase::Enter:
                listener->OnTriggerEnter(*target);
                break;
            case Phase::Stay:
                listener->OnTriggerStay(*target);
                break;
            case Phase::Exit:
                listener->OnTriggerExit(*target);
                break;
            }
        }
    };
    notify(a, second);
    if (second) {
        notify(b, first);
    }
}

void PhysicsWorld::DeliverCollision(Phase phase, const Pair& pair, Collider& a, Collider& b,
                                    const Event* event) {
    Engine::Ref<Collider> first(&a);
    Engine::Ref<Collider> second(&b);
    auto velocityAt = [](Collider& collider, const Vec3& point) {
        Rigidbody* body = collider.attachedRigidbody();
        if (body == nullptr) {
            return Vec3(0.0f);
        }
        return body->velocity() + glm::cross(body->angularVelocity(), point - body->position());
    };
    // Seen from one side: the other collider, its body, normals pointing towards the receiver.
    auto describe = [&](Collider& self, Collider& other, float normalSign) {
        Collision collision;
        collision._collider = Engine::Ref<Collider>(&other);
        collision._rigidbody = Engine::Ref<Rigidbody>(other.attachedRigidbody());
        int contactCount = phase == Phase::Exit ? 0 : pair.manifold.count;
        for (int i = 0; i < contactCount; ++i) {
            const ManifoldPoint& point = pair.manifold.points[static_cast<std::size_t>(i)];
            collision._contacts.push_back(
                {point.point, point.normal * normalSign, -point.depth, &self, &other});
        }
        Vec3 at = contactCount > 0 ? pair.manifold.points[0].point : self.transform()->position();
        collision._relativeVelocity = velocityAt(other, at) - velocityAt(self, at);
        return collision;
    };
    auto notify = [phase, event](Collider& self, const Collision& collision) {
        for (auto& [component, listener] : ListenersOf<ICollisionListener>(self)) {
            if (event != nullptr && event->cancelled) {
                return; // a listener ended the pair: its exit went out
            }
            if (!component) {
                continue;
            }
            switch (phase) {
            case Phase::Enter:
                listener->OnCollisionEnter(collision);
                break;
            case Phase::Stay:
                listener->OnCollisionStay(collision);
                break;
            case Phase::Exit:
                listener->OnCollisionExit(collision);
                break;
            }
        }
    };
    Collision seenByA = describe(a, b, -1.0f);
    Collision seenByB = describe(b, a, 1.0f);
    notify(a, seenByA);
    if (first && second) {
        notify(b, seenByB);
    }
}

} // namespace Physics
