/*
 * Feeds simulated pointers to ray and sphere casters and checks what their listeners receive from
 * unit boxes placed in front of a camera. The fixture's full-screen catcher signals a pointer, the
 * caster casts from the main camera through that screen position, and the listener gets either the
 * nearest hit or a shared buffer with a count. The form of the callback picks between the two: a
 * single-hit listener is not called on a miss, while an all-hits listener is called with 0. A
 * subscription ends when its handle is switched off or its caster is destroyed.
 */
#include "CatcherFixture.h"

#include "foundation/cameras/MainCameraRef.h"
#include "foundation/event_catchers/CastEventCatcher.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using CatcherTests::PointerAt;
using Engine::Vector2;
using Engine::Vector3;
using OrvelCore::Game::Cameras::MainCameraRef;
using OrvelCore::Game::Tools::EventCatcherService::Cast::CastEventCatcher;
using OrvelCore::Game::Tools::EventCatcherService::Cast::RayCastEventCatcher;
using OrvelCore::Game::Tools::EventCatcherService::Cast::SphereCastEventCatcher;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A camera at the origin looking along +z over the 800 x 600 screen, and boxes in front of it.
class CastTest : public CatcherTests::CatcherFixture {
protected:
    // The camera and its reference sit on one object, which lets a test reach the camera through
    // mainCamera and remove it alone.
    CastTest() {
        auto* object = Engine::SceneObject::Create("Main Camera");
        object->AddComponent<Engine::Camera>();
        mainCamera = object->AddComponent<MainCameraRef>();
    }
    Physics::BoxCollider* Box(const char* name, Vector3 at, int layer = 0) {
        auto* object = Engine::SceneObject::Create(name);
        object->transform()->SetPosition(at);
        object->SetLayer(layer);
        auto* box = object->AddComponent<Physics::BoxCollider>();
        box->SetSize({1, 1, 1});
        return box;
    }
    // Takes ownership of the raw pointer and fills in the camera and the catcher, so both are set
    // before a listener is added.
    template <typename Catcher>
    std::unique_ptr<Catcher> Make(Catcher* made) {
        made->mainCameraRef = mainCamera;
        made->eventCatcher = catcher;
        return std::unique_ptr<Catcher>(made);
    }
    static std::string NameOf(const Physics::RaycastHit& hit) { return hit.collider->name(); }

    MainCameraRef* mainCamera = nullptr;
};

// The middle of the 800 x 600 screen, which looks straight down the z axis, and a point near its
// edge, whose ray passes beside the boxes on that axis.
const Vector2 centre{400, 300};
const Vector2 corner{5, 5};

TEST_F(CastTest, ASingleCastGivesTheNearestHitAndNothingOnAMiss) {
    Box("Far", {0, 0, 20});
    Box("Near", {0, 0, 10});
    // Nearer than "Near", so it would be the hit reported if its layer were not skipped.
    Box("Ignored", {0, 0, 5}, 2);
    Frame();
    struct Case {
        const char* what;
        std::unique_ptr<CastEventCatcher> caster;
        Vector2 at;
        float length;
        std::vector<std::string> hits;
    };
    // In the short case the front face of "Near" is at 10 - 0.5 = 9.5, beyond the length of 5. The
    // face of "Ignored" at 4.5 is within reach, so the empty result depends on its layer too.
    Case cases[] = {
        {"ray at the centre, the ignore-cast layer skipped",
         Make(new RayCastEventCatcher),
         centre,
         100,
         {"Near"}},
        {"ray too short", Make(new RayCastEventCatcher), centre, 5, {}},
        {"ray past everything", Make(new RayCastEventCatcher), corner, 100, {}},
        {"sphere", Make(new SphereCastEventCatcher(0.2f)), centre, 100, {"Near"}},
    };
    for (Case& c : cases) {
        std::vector<std::string> hits;
        auto handle =
            c.caster->OnDown(c.length, [&](const Physics::RaycastHit& hit) { hits.push_back(NameOf(hit)); });
        ASSERT_NE(handle, nullptr);
        Pointer(1, c.at, true);
        Lift(1, c.at);
        EXPECT_EQ(hits, c.hits) << c.what;
        // The casters live until the array goes, and they share one catcher. Without this, a later
        // case's press would also call this listener, whose `hits` is gone by then.
        handle->Off();
    }
}

TEST_F(CastTest, AnAllHitsCastAlwaysAnswersWithTheCountInItsSharedBuffer) {
    Box("Far", {0, 0, 20});
    Box("Near", {0, 0, 10});
    Frame();
    auto caster = Make(new RayCastEventCatcher);
    std::vector<int> counts;
    const CastEventCatcher::HitBuffer* buffers[2] = {nullptr, nullptr};
    int calls = 0;
    auto onUp = caster->OnUp(100, [&](const CastEventCatcher::HitBuffer& hits, int count) {
        counts.push_back(count);
        // The first two calls fill the two slots, one for the cast that hits and one for the cast
        // that misses, so that their buffer addresses can be compared.
        buffers[calls++ % 2] = &hits;
    });
    Pointer(1, centre, true);
    Lift(1, centre);
    Pointer(1, corner, true);
    Lift(1, corner);
    EXPECT_THAT(counts, ElementsAre(2, 0));
    EXPECT_EQ(buffers[0], buffers[1]) << "one buffer for every cast";
    onUp->Off();

    std::vector<int> masked;
    // The mask 1 << 3 admits layer 3 alone, and both boxes are on layer 0, so the cast that
    // counted 2 without a mask now counts 0.
    auto onDown = caster->OnDown(
        100, 1 << 3, [&](const CastEventCatcher::HitBuffer&, int count) { masked.push_back(count); });
    Pointer(2, centre, true);
    EXPECT_THAT(masked, ElementsAre(0)) << "no box on layer 3";
    onDown->Off();
}

TEST_F(CastTest, DragCastsFollowTheFingerAndEndWithTheirSubscription) {
    Box("Left", {-2, 0, 10});
    Box("Centre", {0, 0, 10});
    Frame();
    auto caster = Make(new SphereCastEventCatcher(0.1f));
    EXPECT_EQ(caster->radius(), 0.1f);
    std::vector<std::string> hits;
    auto handle = caster->OnDrag(100, [&](const Physics::RaycastHit& hit) { hits.push_back(NameOf(hit)); });
    // The press starts 70 pixels left of the centre and two drags bring it there. The handle goes
    // off before the move to 420, so the last recorded hit is the one at the centre.
    Pointer(1, {330, 300}, true);
    Pointer(1, {360, 300}, true);
    Pointer(1, centre, true);
    handle->Off();
    Pointer(1, {420, 300}, true);
    EXPECT_FALSE(hits.empty());
    EXPECT_EQ(hits.back(), "Centre");
}

TEST_F(CastTest, WithoutACameraNothingIsCastAndAllHitsCastsAnswerZero) {
    Box("Near", {0, 0, 10});
    // The camera alone is destroyed; the reference the caster is given still exists but has no
    // camera to offer.
    Engine::DestroyImmediate(mainCamera->GetComponent<Engine::Camera>());
    auto caster = Make(new RayCastEventCatcher);
    int single = 0;
    std::vector<int> counts;
    auto a = caster->OnDown(100, [&](const Physics::RaycastHit&) { ++single; });
    auto b =
        caster->OnDown(100, [&](const CastEventCatcher::HitBuffer&, int count) { counts.push_back(count); });
    Pointer(1, centre, true);
    EXPECT_EQ(single, 0);
    EXPECT_THAT(counts, ElementsAre(0));
}

TEST_F(CastTest, ACatcherThatOutlivesTheCasterCallsNothingOfIt) {
    Box("Near", {0, 0, 10});
    Frame();
    int hits = 0;
    auto caster = Make(new RayCastEventCatcher);
    auto kept = caster->OnDown(100, [&](const Physics::RaycastHit&) { ++hits; });
    // The handle outlives its caster here and can still be asked whether it is connected.
    caster.reset();
    EXPECT_FALSE(kept->IsAddedToSignal());
    Pointer(1, centre, true);
    EXPECT_EQ(hits, 0);
}

} // namespace
