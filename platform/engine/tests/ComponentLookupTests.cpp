#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct Floating {
    virtual ~Floating() = default;
    int buoyancy = 3;
};
struct Hull : Engine::Behaviour {};
// A component class with an interface after its component base, so that the interface sits at an
// offset from the component within the object.
struct Raft final : Hull, Floating {};
struct Sail : Engine::Component {};

struct LookupCase {
    const char* name;
    std::function<bool(const Engine::SceneObject&)> found;
    bool expected;
};

// Lookups by type learn each class once: asked again (and the other way round, and on another object
// of the same class) they keep answering as a dynamic_cast would, through bases, interfaces at an
// offset and classes that are none of these.
TEST(ComponentLookup, LearntAnswersMatchTheClassGraph) {
    Engine::World world;
    Engine::SceneObject* raft = Engine::SceneObject::Create("Raft");
    Raft* own = raft->AddComponent<Raft>();
    Engine::SceneObject* boat = Engine::SceneObject::Create("Boat");
    boat->AddComponent<Hull>();
    boat->AddComponent<Sail>();
    Engine::SceneObject* twin = Engine::SceneObject::Create("Twin");
    Raft* twinRaft = twin->AddComponent<Raft>();

    const std::vector<LookupCase> cases = {
        {"a raft as itself", [&](const auto& o) { return o.template GetComponent<Raft>() == own; }, true},
        {"a raft as its base", [&](const auto& o) { return o.template GetComponent<Hull>() == own; }, true},
        {"a raft as a behaviour",
         [&](const auto& o) { return o.template GetComponent<Engine::Behaviour>() == own; }, true},
        {"a raft as its interface",
         [&](const auto& o) {
             Floating* floating = o.template GetComponent<Floating>();
             return floating == static_cast<Floating*>(own) && floating->buoyancy == 3;
         },
         true},
        {"a raft as a sail", [&](const auto& o) { return o.template GetComponent<Sail>() != nullptr; },
         false},
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const LookupCase& test : cases) {
            SCOPED_TRACE(test.name);
            EXPECT_EQ(test.found(*raft), test.expected);
        }
    }
    EXPECT_EQ(boat->GetComponent<Raft>(), nullptr);
    EXPECT_EQ(boat->GetComponent<Floating>(), nullptr);
    EXPECT_NE(boat->GetComponent<Hull>(), nullptr);
    EXPECT_NE(boat->GetComponent<Sail>(), nullptr);
    EXPECT_EQ(boat->GetComponents<Engine::Component>().size(), 3u);
    EXPECT_EQ(twin->GetComponent<Floating>(), static_cast<Floating*>(twinRaft));
    EXPECT_EQ(raft->GetComponentInChildren<const Hull>(), own);
}

} // namespace
