#include "platform/di/MemoryPool.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/math/Vector.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Engine::Vector3;

// A pooled crate with a lid as its child; a behaviour on each can host routines.
struct Crate : Engine::Behaviour {
    Engine::Transform* lid() const { return transform()->GetChild(0); }
    Engine::Behaviour* lidBehaviour() const { return lid()->GetComponent<Engine::Behaviour>(); }
};

class CratePool : public Di::MemoryPool<Crate> {};

Engine::Routine Drift(Engine::Transform& transform) {
    for (;;) {
        transform.SetLocalPosition(transform.localPosition() + Vector3(1, 0, 0));
        co_await Engine::NextFrame{};
    }
}

struct WorkCase {
    const char* name;
    // Starts work of the crate's use; `done` notes its completion.
    std::function<void(Crate&, std::function<void()> done)> start;
};

// A crate handed back in the middle of work of its use and handed out again at once is neither moved
// nor completed by that work, whatever keys it: its transform's or its lid's tweens, a tween or a
// delayed call keyed by it, targeting its object or linked to its lid, a sequence moving its lid, a
// routine of it or of its lid. Work of other objects goes on.
TEST(PooledItemReuse, ADespawnEndsTheWorkOfTheItemsPreviousUse) {
    const Vector3 far(0, 0, 10);
    const std::vector<WorkCase> cases = {
        {"a move of its transform",
         [&](Crate& crate, auto done) { Tween::MoveLocal(*crate.transform(), far, 1.0f).OnComplete(done); }},
        {"a move of its lid",
         [&](Crate& crate, auto done) { Tween::MoveLocal(*crate.lid(), far, 1.0f).OnComplete(done); }},
        {"a value tween keyed by it",
         [&](Crate& crate, auto done) {
             Engine::Transform* moved = crate.transform();
             Tween::To([moved] { return moved->localPosition(); },
                       [moved](Vector3 v) { moved->SetLocalPosition(v); }, far, 1.0f)
                 .SetId(&crate)
                 .OnComplete(done);
         }},
        {"a delayed call targeting its object",
         [&](Crate& crate, auto done) { Tween::DelayedCall(0.5f, done).SetTarget(crate.sceneObject()); }},
        {"a delayed call linked to its lid",
         [&](Crate& crate, auto done) { Tween::DelayedCall(0.5f, done).SetLink(*crate.lid()); }},
        {"a sequence moving its lid",
         [&](Crate& crate, auto done) {
             Tween::NewSequence()
                 .AppendInterval(0.2f)
                 .Append(Tween::MoveLocal(*crate.lid(), far, 1.0f))
                 .OnComplete(done);
         }},
        {"a routine of it", [&](Crate& crate, auto) { crate.StartRoutine(Drift(*crate.transform())); }},
        {"a routine of its lid",
         [&](Crate& crate, auto) { crate.lidBehaviour()->StartRoutine(Drift(*crate.lid())); }},
    };
    for (const WorkCase& test : cases) {
        SCOPED_TRACE(test.name);
        Engine::World world;
        CratePool pool;
        pool.SetItemFactory([] {
            Engine::SceneObject* crate = Engine::SceneObject::Create("Crate");
            Engine::SceneObject::Create("Lid", crate->transform())->AddComponent<Engine::Behaviour>();
            return crate->AddComponent<Crate>();
        });
        Engine::Transform& buoy = *Engine::SceneObject::Create("Buoy")->transform();
        Tween::MoveLocal(buoy, far, 1.0f);

        Crate* crate = pool.Spawn();
        int completions = 0;
        test.start(*crate, [&completions] { ++completions; });
        world.RunFor(0.3f);
        pool.Despawn(crate);
        ASSERT_EQ(pool.Spawn(), crate);
        crate->transform()->SetLocalPosition(Vector3(0));
        crate->lid()->SetLocalPosition(Vector3(0));
        world.RunFor(2.0f);

        EXPECT_EQ(crate->transform()->localPosition(), Vector3(0));
        EXPECT_EQ(crate->lid()->localPosition(), Vector3(0));
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(buoy.localPosition(), far);
    }
}

} // namespace
