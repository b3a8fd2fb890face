/*
 * Applies thousands of random operations to a changing tree of objects and checks that component
 * callbacks still arrive in a legal order. Each object carries a component that tracks its own
 * life in flags, counts violations in static members, and also destroys, toggles and starts
 * routines from within its callbacks. The test and the component draw from one generator with a
 * fixed seed, so a failing run can be repeated. The generator must be set before the first update
 * and stay valid until the world is gone.
 */
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/routines/RoutineScheduler.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;

// Checks the hook order of its own life and pokes at the world from its hooks.
class Chaotic : public Engine::Behaviour {
public:
    // Points at the test's local generator and does not own it.
    static inline std::mt19937* random = nullptr;
    static inline int violations = 0;
    static inline int starts = 0;
    static inline int destructions = 0;

protected:
    // In these callbacks the comma makes the check run on the old flags before the new state is
    // recorded, so a repeated Awake counts as a violation.
    void Awake() override { Expect(!_awake && !_destroyed), _awake = true; }
    void OnEnable() override { Expect(_awake && !_enabled && !_destroyed), _enabled = true; }
    void Start() override { Expect(_enabled && !_started), _started = true, ++starts; }
    void Update() override {
        Expect(_enabled && _started);
        if ((*random)() % 50 == 0) {
            // The delay is 0, 0.02 or 0.04 seconds, so the object may get further updates before
            // it goes.
            Engine::Destroy(sceneObject(), static_cast<float>((*random)() % 3) * 0.02f);
        }
        if ((*random)() % 40 == 0) {
            StartRoutine(Wander());
        }
    }
    void OnDisable() override { Expect(_enabled), _enabled = false; }
    void OnDestroy() override {
        // Requires that an enabled component was sent OnDisable first, and that destruction is
        // reported only once.
        Expect(_awake && !_enabled && !_destroyed), _destroyed = true, ++destructions;
    }

private:
    Engine::Routine Wander() {
        co_await Engine::NextFrame{};
        if ((*random)() % 2 == 0) {
            // May deactivate the very object that owns this routine while the routine is running.
            sceneObject()->SetActive(!sceneObject()->activeSelf());
        }
        co_await Engine::WaitForSeconds{0.05f};
    }
    // Counts instead of failing on the spot, so the run goes on and the test checks the total once
    // at the end.
    static void Expect(bool condition) {
        if (!condition) {
            ++violations;
        }
    }

    bool _awake = false;
    bool _enabled = false;
    bool _started = false;
    bool _destroyed = false;
};

TEST(EngineLifecycleStress, RandomOperationsKeepHooksOrderedAndHandlesSound) {
    std::mt19937 random(12345);
    Chaotic::random = &random;
    Chaotic::violations = 0;
    {
        Engine::World world;
        std::vector<Ref<SceneObject>> objects;
        auto pick = [&]() -> SceneObject* {
            if (objects.empty()) {
                return nullptr;
            }
            // Gives null for an object that has been destroyed but whose handle is still listed,
            // so callers check the result even when the list is not empty.
            return objects[random() % objects.size()].get();
        };
        for (int step = 0; step < 4000; ++step) {
            SceneObject* target = pick();
            // Only one value in eight runs a frame, so several operations usually pile up between
            // two frames.
            switch (random() % 8) {
            case 0:
            case 1: {
                SceneObject* parent = random() % 2 == 0 ? target : nullptr;
                SceneObject* created =
                    SceneObject::Create("O", parent != nullptr ? parent->transform() : nullptr);
                if (random() % 3 == 0) {
                    created->SetActive(false);
                }
                created->AddComponent<Chaotic>();
                objects.emplace_back(created);
                break;
            }
            case 2:
                if (target != nullptr) {
                    target->SetActive(!target->activeSelf());
                }
                break;
            case 3:
                // The second pick is independent of the first, so an object may be asked to become
                // a child of itself or of its own descendant.
                if (SceneObject* other = pick(); target != nullptr && other != nullptr) {
                    target->transform()->SetParent(random() % 4 == 0 ? nullptr : other->transform(),
                                                   random() % 2 == 0);
                }
                break;
            case 4:
                if (target != nullptr) {
                    Engine::Destroy(target, random() % 2 == 0 ? 0.0f : 0.05f);
                }
                break;
            case 5:
                if (target != nullptr) {
                    if (auto* chaotic = target->GetComponent<Chaotic>()) {
                        chaotic->SetEnabled(!chaotic->enabled());
                    }
                }
                break;
            case 6:
                if (target != nullptr && random() % 4 == 0) {
                    Engine::DontDestroyOnLoad(target);
                }
                break;
            default:
                world.RunFrames(1);
                break;
            }
            if (step % 500 == 0) {
                // Dead handles are dropped only every 500 steps, which leaves plenty of them for
                // the picks in between.
                std::erase_if(objects, [](const Ref<SceneObject>& object) { return object == nullptr; });
            }
        }
        // Longer than any delay used here, so destructions and routines that are still pending can
        // finish before the tree is checked.
        world.RunFor(1.0f);
        for (const Ref<SceneObject>& object : objects) {
            if (SceneObject* live = object.get()) {
                // The cached state must match its definition: an object is active in the hierarchy
                // when it is active itself and its parent, if it has one, is active in the
                // hierarchy.
                EXPECT_EQ(live->activeInHierarchy(),
                          live->activeSelf() &&
                              (live->parent() == nullptr || live->parent()->activeInHierarchy()));
            }
        }
    }
    // Read after the world's scope has closed, so callbacks sent during its teardown are counted
    // as well.
    EXPECT_EQ(0, Chaotic::violations);
    EXPECT_GT(Chaotic::starts, 100);
    EXPECT_GT(Chaotic::destructions, 100);
    Chaotic::random = nullptr;
}

} // namespace
