/*
 * Exercises a bounds component that answers either from its own centre and size or from a separate
 * data component. The fixture puts one BoundsMB on a root object, and the tests then switch
 * copying on, add, share or destroy data, and compare what is read with what was written. Reads
 * and writes go to the same place: the data component when one is found, otherwise the component's
 * own box.
 */
#include "foundation/bounds/BoundsMB.h"
#include "foundation/bounds/BoundsTypes.h"
#include "platform/engine/assets/TypeRegistry.h"

#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"

#include <gtest/gtest.h>

namespace {

using Engine::SceneObject;
using Engine::Vector3;
using OrvelCore::Game::Misc::BoundsMB;
using OrvelCore::Game::Misc::BoundsMBData;

class BoundsMBTest : public ::testing::Test {
protected:
    Engine::World world;
    // Members are initialised in declaration order, so the world exists before the root object and
    // its component are created in it.
    SceneObject* root = SceneObject::Create("Root");
    BoundsMB* bounds = root->AddComponent<BoundsMB>();
};

TEST_F(BoundsMBTest, OwnBoxWhenNotCopying) {
    bounds->SetCenter({1, 2, 3});
    bounds->SetSize({4, 5, 6});
    const Engine::Bounds box = *bounds;
    EXPECT_EQ(box.center(), Vector3(1, 2, 3));
    EXPECT_EQ(box.size(), Vector3(4, 5, 6));
    root->transform()->SetPosition({10, 10, 10});
    // The box does not follow the transform: after the object moves to (10, 10, 10), the centre is
    // still (1, 2, 3).
    EXPECT_EQ(bounds->ToBounds().center(), Vector3(1, 2, 3));
}

TEST_F(BoundsMBTest, CopyingWithoutDataUsesTheOwnBoxAndLooksAgainLater) {
    bounds->SetCopyData(true);
    bounds->SetSize({1, 1, 1});
    EXPECT_EQ(bounds->size(), Vector3(1, 1, 1));
    // A search that finds nothing is not remembered as final, which is why the data added below is
    // picked up without resetting anything.
    EXPECT_EQ(bounds->copySource(), nullptr);

    SceneObject* child = SceneObject::Create("Child", root->transform());
    // The child is inactive, so this also shows that the search covers inactive objects.
    child->SetActive(false);
    auto* data = child->AddComponent<BoundsMBData>();
    data->size = {7, 8, 9};
    EXPECT_EQ(bounds->copySource(), data);
    EXPECT_EQ(bounds->size(), Vector3(7, 8, 9));
}

TEST_F(BoundsMBTest, FlipSwapsTheReadSizeOnly) {
    auto* data = root->AddComponent<BoundsMBData>();
    data->size = {1, 2, 3};
    data->center = {1, 2, 3};
    bounds->SetCopyData(true);
    bounds->SetFlipXZ(true);
    // The flip swaps x and z as the size is read, so a stored (1, 2, 3) comes back as (3, 2, 1),
    // while the centre is returned as stored.
    EXPECT_EQ(bounds->size(), Vector3(3, 2, 1));
    EXPECT_EQ(bounds->center(), Vector3(1, 2, 3));
    // A write is not flipped. The data receives (3, 2, 1) as given, and the next read swaps it to
    // (1, 2, 3), so with the flip on a size does not read back as it was set.
    bounds->SetSize({3, 2, 1});
    EXPECT_EQ(data->size, Vector3(3, 2, 1));
    EXPECT_EQ(bounds->size(), Vector3(1, 2, 3));
    bounds->SetCenter({5, 5, 5});
    EXPECT_EQ(data->center, Vector3(5, 5, 5));
}

TEST_F(BoundsMBTest, ComponentsSharingOneDataSeeEachOthersChanges) {
    SceneObject* holder = SceneObject::Create("Data");
    auto* data = holder->AddComponent<BoundsMBData>();
    auto* other = SceneObject::Create("Other")->AddComponent<BoundsMB>();
    for (BoundsMB* user : {bounds, other}) {
        user->SetCopyData(true);
        user->SetCopyDataSource(BoundsMB::CopySource::Assign);
        user->SetCopyDataAssign(data);
    }
    bounds->SetSize({2, 2, 2});
    EXPECT_EQ(other->size(), Vector3(2, 2, 2));
    other->SetCenter({0, 1, 0});
    EXPECT_EQ(bounds->center(), Vector3(0, 1, 0));
    EXPECT_EQ(bounds->copySource(), data);
}

TEST_F(BoundsMBTest, ADestroyedDataComponentIsLookedUpAgain) {
    auto* first = SceneObject::Create("First", root->transform())->AddComponent<BoundsMBData>();
    first->size = {1, 1, 1};
    bounds->SetCopyData(true);
    EXPECT_EQ(bounds->size(), Vector3(1, 1, 1));
    world.DestroyImmediate(first->sceneObject());
    // With its data destroyed, the component falls back to its own box, so this size is stored
    // there and not in the dead component.
    bounds->SetSize({4, 4, 4});
    EXPECT_EQ(bounds->copySource(), nullptr);
    EXPECT_EQ(bounds->size(), Vector3(4, 4, 4));
}

TEST_F(BoundsMBTest, AuthoredFieldsAreRead) {
    OrvelCore::Game::Misc::RegisterBoundsTypes();
    EXPECT_NE(Engine::ComponentRegistry::Find("BoundsMB"), nullptr);
    Engine::ReadContext context("Level.json");
    Engine::FieldsOf<BoundsMB>().Read(
        Engine::Json{{"_center", {1, 0, 0}}, {"_size", {1, 2, 3}}, {"_flipXZ", true}, {"_copyDataSource", 1}},
        *bounds, context);
    EXPECT_EQ(bounds->center(), Vector3(1, 0, 0));
    // The flip is on here but copying is not, so the component's own size is read unswapped.
    EXPECT_EQ(bounds->size(), Vector3(1, 2, 3));
    EXPECT_TRUE(bounds->flipXZ());
    // The authored number 1 maps to the enumerator Assign.
    EXPECT_EQ(bounds->copyDataSource(), BoundsMB::CopySource::Assign);
}

} // namespace
