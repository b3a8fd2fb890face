/*
 * Runs the extension helpers through cases where a simple implementation goes wrong: a component
 * whose address differs from its engine base, bounds measured under a turned and scaled parent, a
 * list added to itself, and callbacks that change the list being walked. Tests that need scene
 * objects make a local World first, so it exists before the objects and is destroyed after the
 * other locals.
 */
#include "foundation/extensions/ArrayExtensions.h"
#include "foundation/extensions/CachedChildrenList.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "foundation/extensions/TransformExtensions.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/Renderer.h"

#include <gtest/gtest.h>

namespace {

using Engine::SceneObject;
namespace CE = OrvelCore::Tools::ComponentExtensions;
namespace TE = OrvelCore::Tools::TransformExtensions;

// A behaviour whose engine part is not its first base, so its address differs from its component's.
struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};
// The order of the bases matters: with Behaviour first, both addresses would normally coincide and
// the search test below would prove nothing.
class Mixed : public Listener, public Engine::Behaviour {};

TEST(ReviewExtensions, ChildrenSearchLeavesOutItselfWhenTheComponentIsNotTheFirstBase) {
    Engine::World world;
    SceneObject* root = SceneObject::Create("Root");
    Mixed* own = root->AddComponent<Mixed>();
    // The only Mixed in the tree is the caller itself, so the answer must be null. Comparing
    // untyped addresses of the Mixed and its engine part would fail to recognise it and return
    // own.
    EXPECT_EQ(CE::GetComponentInChildrenExcludeThis<Mixed>(*own, true), nullptr);
    Mixed* child = SceneObject::Create("Child", root->transform())->AddComponent<Mixed>();
    EXPECT_EQ(CE::GetComponentInChildrenExcludeThis<Mixed>(*own, true), child);
}

TEST(ReviewExtensions, CalculateBoundsLeavesAChildOfATurnedScaledParentExactlyInPlace) {
    Engine::World world;
    SceneObject* parent = SceneObject::Create("Parent");
    parent->transform()->SetPosition({0.3f, 1.7f, -2.9f});
    parent->transform()->SetEulerAngles({13, 37, 71});
    // Unequal scale under a turned parent makes a round trip through world space inexact, so
    // moving the object and setting it back by world values would show up as drift.
    parent->transform()->SetLocalScale({1.3f, 0.7f, 2.1f});
    SceneObject* object = SceneObject::Create("Object", parent->transform());
    object->transform()->SetLocalPosition({1.1f, -0.3f, 0.9f});
    object->transform()->SetLocalEulerAngles({21, 43, 17});
    auto* renderer = object->AddComponent<Engine::Renderer>();
    renderer->SetLocalBounds(Engine::Bounds({0, 0, 0}, {1, 1, 1}));
    const Engine::Vector3 position = object->transform()->localPosition();
    const Engine::Quaternion rotation = object->transform()->localRotation();
    // Here the only renderer is excluded, so nothing is left to measure; the next call does
    // measure it. Position and rotation are compared only after all four calls, so a change left
    // by one of them shows at the end.
    TE::CalculateBounds(*object->transform(), {renderer});
    TE::CalculateBounds(*object->transform(), {});
    TE::CalculateBoundsWithTransforms(*object->transform());
    TE::CalculateBounds(std::vector<Engine::Transform*>{object->transform()});
    EXPECT_EQ(object->transform()->localPosition(), position);
    EXPECT_EQ(object->transform()->localRotation().value, rotation.value);
}

TEST(ReviewExtensions, AddingAListToItselfDoublesIt) {
    std::vector<std::string> list{"raft", "oar", "sail"};
    // The target grows while it is also the source, so the original three items must be read
    // without relying on storage that growth may free.
    OrvelCore::Tools::ArrayExtensions::Add(list, list);
    EXPECT_EQ(list, (std::vector<std::string>{"raft", "oar", "sail", "raft", "oar", "sail"}));
}

// An action that changes the list it is walking must not make the walk read freed or missing items.
TEST(ReviewExtensions, IndexedForEachSurvivesAnActionThatShrinksOrGrowsTheList) {
    namespace AE = OrvelCore::Tools::ArrayExtensions;
    for (const bool reverse : {false, true}) {
        std::vector<std::string> list{"raft", "oar", "sail"};
        std::vector<int> seen;
        AE::ForEach(
            list,
            [&](std::string&, int index) {
                seen.push_back(index);
                // Sizes go 3, 1, 0. The check for fewer than two items keeps the unsigned
                // subtraction from wrapping.
                list.resize(list.size() >= 2 ? list.size() - 2 : 0);
            },
            reverse);
        // Items gone by the time their index comes up are skipped.
        EXPECT_EQ(seen, (reverse ? std::vector<int>{2, 0} : std::vector<int>{0}));
    }
    std::vector<std::string> growing{"raft"};
    int calls = 0;
    AE::ForEach(growing, [&](std::string& item, int) {
        ++calls;
        if (growing.size() < 64) {
            // Passing a reference to one of the vector's own elements is allowed by push_back, but
            // item may dangle afterwards and must not be used again in this call.
            growing.push_back(item);
        }
    });
    EXPECT_EQ(calls, 64);
}

class Plank : public Engine::Behaviour {};
class Planks : public OrvelCore::Tools::CachedChildrenList<Plank> {};

TEST(ReviewExtensions, CachedChildrenListForEachSurvivesAnActionThatChangesTheList) {
    Engine::World world;
    SceneObject* raft = SceneObject::Create("Raft");
    Plank* first = raft->AddComponent<Plank>();
    raft->AddComponent<Plank>();
    Planks* planks = raft->AddComponent<Planks>();
    // Both Plank components sit on the same object as the list, so the search covers the list's
    // own object as well as its children.
    ASSERT_EQ(planks->Count(), 2);
    int calls = 0;
    planks->ForEach([&](Plank*) {
        if (++calls == 1) {
            for (int i = 0; i < 16; ++i) {
                planks->Add(first);
            }
            planks->RemoveAt(0);
        }
    });
    // The first call grows the list from 2 to 18 and removes one, leaving 17. The walk goes on
    // with indexes 1 to 16, which makes 1 + 16 = 17 calls.
    EXPECT_EQ(calls, 17);
    int removed = 0;
    planks->ForEach([&](Plank*) {
        ++removed;
        planks->Clear();
    });
    // Clearing during the first visit ends the walk, although 17 items were there when it began.
    EXPECT_EQ(removed, 1);
}

} // namespace
