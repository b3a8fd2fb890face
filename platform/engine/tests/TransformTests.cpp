/*
 * Tests the object tree: placement through parents, parenting and sibling order, component
 * queries, scene removal, layers and the revision that marks changes in a hierarchy. The fixture's
 * world becomes the current one when it is made, and SceneObject::Create puts objects without a
 * parent there, which is why the tests rarely name a world. GoogleTest builds a new fixture for
 * each test, so no objects carry over. The expected vectors follow from one convention: a turn of
 * 90 degrees about up takes forward (+z) to right (+x), and right to back (-z).
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/test_support/VectorExpectations.h"

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

namespace {

using Engine::Quaternion;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;
namespace Directions = Engine::Directions;

using EngineTesting::ExpectNear;

// The id tells markers apart in query results. It defaults to 0 so that AddComponent can also be
// called without arguments.
class Marker : public Engine::Behaviour {
public:
    explicit Marker(int markerId = 0)
        : id(markerId) {}
    int id;
};
// A second type, absent at first, for queries that must find nothing and for GetOrAddComponent.
class OtherMarker : public Engine::Component {};

class EngineTransform : public ::testing::Test {
protected:
    Engine::World world;
};

TEST_F(EngineTransform, WorldPlacementFollowsTheParentChain) {
    Transform* parent = SceneObject::Create("P")->transform();
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale(Vector3(2));
    Transform* child = SceneObject::Create("C", parent)->transform();
    child->SetLocalPosition({0, 0, 1});
    // Scale, then turn, then move: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), then (12, 0, 0).
    ExpectNear({12, 0, 0}, child->position());
    // Angles come back through a rotation and are less exact than positions, hence the wider
    // tolerance.
    ExpectNear({0, 90, 0}, child->eulerAngles(), 1e-2f);
    ExpectNear(Directions::right, child->forward());
    ExpectNear(Vector3(2), child->lossyScale());
    child->SetPosition({10, 0, -4});
    // The same steps undone in reverse: (10, 0, -4) less the parent's position is (0, 0, -4),
    // turned back (4, 0, 0), halved (2, 0, 0).
    ExpectNear({2, 0, 0}, child->localPosition());
    ExpectNear({10, 4, 0}, parent->TransformPoint({0, 2, 0}));
    ExpectNear({0, 2, 0}, parent->InverseTransformPoint({10, 4, 0}));
    // Points take scale, turn and position; directions take the turn alone and keep their length;
    // vectors take turn and scale but no position. So forward becomes (1, 0, 0) as a direction and
    // (2, 0, 0) as a vector.
    ExpectNear(Directions::right, parent->TransformDirection(Directions::forward));
    ExpectNear(Directions::forward, parent->InverseTransformDirection(Directions::right));
    ExpectNear({2, 0, 0}, parent->TransformVector(Directions::forward));
}

TEST_F(EngineTransform, SetParentKeepsOrDropsTheWorldPlacement) {
    Transform* parent = SceneObject::Create("P")->transform();
    parent->SetPosition({5, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    Transform* kept = SceneObject::Create("K")->transform();
    kept->SetPosition({5, 0, 3});
    // With true the world placement stays and the local one is worked out anew to make up for the
    // parent's turn.
    kept->SetParent(parent, true);
    ExpectNear({5, 0, 3}, kept->position());
    ExpectNear({0, 0, 0}, kept->eulerAngles(), 1e-2f);
    Transform* moved = SceneObject::Create("M")->transform();
    moved->SetPosition({1, 0, 0});
    // With false the local values stay and are read in the parent's space: (1, 0, 0) turns to (0,
    // 0, -1), and the parent's position makes it (5, 0, -1).
    moved->SetParent(parent, false);
    ExpectNear({1, 0, 0}, moved->localPosition());
    ExpectNear({5, 0, -1}, moved->position());
    moved->SetParent(nullptr, true);
    ExpectNear({5, 0, -1}, moved->position());
    EXPECT_EQ(nullptr, moved->parent());
    // The two roots are the parent and the detached object; the kept one is still below the
    // parent.
    EXPECT_EQ(2u, world.activeScene().rootCount());
}

TEST_F(EngineTransform, RefusesCyclesAndReportsIndexErrors) {
    Transform* parent = SceneObject::Create("P")->transform();
    Transform* child = SceneObject::Create("C", parent)->transform();
    Log::Capture capture;
    // Either call would make the parent its own ancestor, and a walk up the chain would not end.
    // Both are refused with an error and leave the tree as it was.
    parent->SetParent(child);
    parent->SetParent(parent);
    EXPECT_EQ(2u, capture.Count(Log::Level::Error));
    EXPECT_EQ(parent, child->parent());
    // The parent has one child, so index 1 is just past the end. The cast marks the result as
    // dropped on purpose.
    EXPECT_THROW(static_cast<void>(parent->GetChild(1)), std::out_of_range);
}

TEST_F(EngineTransform, SiblingOrderAndLookup) {
    Transform* parent = SceneObject::Create("P")->transform();
    Transform* a = SceneObject::Create("a", parent)->transform();
    Transform* b = SceneObject::Create("b", parent)->transform();
    Transform* c = SceneObject::Create("c", parent)->transform();
    SceneObject::Create("deep", b);
    EXPECT_EQ(3u, parent->childCount());
    // The order goes from a, b, c to c, a, b: the others move up by one, so b is now at 2.
    c->SetSiblingIndex(0);
    EXPECT_EQ(c, parent->GetChild(0));
    EXPECT_EQ(a, parent->GetChild(1));
    EXPECT_EQ(2u, b->GetSiblingIndex());
    c->SetAsLastSibling();
    EXPECT_EQ(c, parent->GetChild(2));
    // An index past the end is clamped to the last place, which gives b, c, a.
    a->SetSiblingIndex(99);
    EXPECT_EQ(a, parent->GetChild(2));
    // A slash in the path steps down one level. A name that is not found gives null, not an error.
    EXPECT_EQ("deep", parent->Find("b/deep")->name());
    EXPECT_EQ(nullptr, parent->Find("b/none"));
    // The first child is now b, whose own child is deep; IsChildOf therefore has to look further
    // up than the direct parent.
    EXPECT_EQ(parent, parent->GetChild(0)->root());
    EXPECT_TRUE(b->GetChild(0)->IsChildOf(*parent));
}

TEST_F(EngineTransform, RotateAndLookAt) {
    Transform* t = SceneObject::Create("T")->transform();
    t->Rotate(Directions::up, 90);
    ExpectNear(Directions::right, t->forward());
    t->Rotate(Directions::right, 90, Engine::Space::Self); // pitch about own right, now world -z
    ExpectNear(Directions::down, t->forward());
    // Back to no rotation, so that LookAt is checked without the two turns before it.
    t->SetRotation(Quaternion::identity());
    t->LookAt(Vector3(0, 0, -5));
    ExpectNear(Directions::back, t->forward());
    ExpectNear({0, 180, 0}, t->eulerAngles(), 1e-2f);
    t->SetPosition({1, 0, 0});
    // Moves the object around the origin as well as turning it: (1, 0, 0) goes to (0, 0, -1).
    t->RotateAround(Vector3(0), Directions::up, 90);
    ExpectNear({0, 0, -1}, t->position());
}

TEST_F(EngineTransform, ComponentQueriesWalkTheHierarchy) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* first = SceneObject::Create("First", root->transform());
    SceneObject* deep = SceneObject::Create("Deep", first->transform());
    SceneObject* second = SceneObject::Create("Second", root->transform());
    deep->AddComponent<Marker>(1);
    second->AddComponent<Marker>(2);
    // The root's marker is added last yet expected first, so the order of results must come from
    // the tree and not from the order of adding.
    root->AddComponent<Marker>(0);
    // Deep stays active itself but has an inactive parent, so queries that leave out inactive
    // objects must skip its marker.
    first->SetActive(false);

    std::vector<int> ids;
    for (Marker* marker : root->GetComponentsInChildren<Marker>(true)) {
        ids.push_back(marker->id);
    }
    // Depth first, with an object before its children: Root, then Deep below First, then Second.
    EXPECT_EQ((std::vector<int>{0, 1, 2}), ids);
    EXPECT_EQ(2u, root->GetComponentsInChildren<Marker>().size());
    EXPECT_EQ(0, root->GetComponentInChildren<Marker>()->id);
    // The object the query starts from counts as well: First is inactive, so nothing below it is
    // found without true.
    EXPECT_EQ(nullptr, first->GetComponentInChildren<Marker>());
    EXPECT_EQ(1, first->GetComponentInChildren<Marker>(true)->id);
    // The search upward begins at the object itself, so Deep's own marker 1 comes before the
    // root's 0.
    EXPECT_EQ(1, deep->GetComponentInParent<Marker>(true)->id);
    EXPECT_EQ(nullptr, deep->GetComponentInParent<OtherMarker>(true));
    EXPECT_EQ(2u, Engine::FindObjectsOfType<Marker>().size());
    EXPECT_EQ(3u, Engine::FindObjectsOfType<Marker>(true).size());
    OtherMarker* added = second->GetOrAddComponent<OtherMarker>();
    EXPECT_EQ(added, second->GetOrAddComponent<OtherMarker>());
    EXPECT_NE(nullptr, second->GetComponent<Transform>());
}

TEST_F(EngineTransform, KeptObjectsSurviveSceneRemoval) {
    SceneObject* kept = SceneObject::Create("Kept");
    SceneObject* child = SceneObject::Create("Child", kept->transform());
    SceneObject::Create("Gone");
    // Called on the child, but the whole tree from its root moves to the kept scene; otherwise the
    // child would be torn from its parent.
    Engine::DontDestroyOnLoad(child);
    // The handle becomes null if the object is destroyed, so it can be tested before the raw
    // pointer is used.
    Engine::Ref<SceneObject> keptHandle(kept);
    world.RemoveScene(world.activeScene());
    EXPECT_TRUE(keptHandle != nullptr);
    EXPECT_EQ(&world.dontDestroyOnLoadScene(), kept->scene());
    // The world still has an active scene after its active one is removed: an empty one named
    // Untitled.
    EXPECT_EQ("Untitled", world.activeScene().name());
    EXPECT_EQ(0u, world.activeScene().rootCount());
}

TEST_F(EngineTransform, LayersByNameAndMask) {
    Engine::Layers& layers = world.layers();
    EXPECT_EQ(2, layers.NameToLayer("Ignore Raycast"));
    EXPECT_EQ(-1, layers.NameToLayer("GroundCollider"));
    layers.SetLayerName(8, "GroundCollider");
    EXPECT_EQ(8, layers.NameToLayer("GroundCollider"));
    // Unknown names add no bit. Layers 0 and 8 give 1 + 256 = 257; the -1 of an unknown name must
    // not be used as a shift.
    EXPECT_EQ((1 << 0) | (1 << 8), layers.GetMask({"Default", "GroundCollider", "Unknown"}));
    EXPECT_FALSE(Engine::Layers::Contains(Engine::Layers::kDefaultRaycastMask, 2));
    EXPECT_TRUE(Engine::Layers::Contains(Engine::Layers::kDefaultRaycastMask, 31));
    SceneObject* object = SceneObject::Create("O");
    Log::Capture capture;
    // Layers run from 0 to 31, one for each bit of a 32-bit mask. 32 is refused and the object
    // stays on layer 0.
    object->SetLayer(32);
    EXPECT_EQ(0, object->layer());
    EXPECT_EQ(1u, capture.Count(Log::Level::Error));
}

} // namespace

TEST_F(EngineTransform, HierarchyRevisionRisesAtTheChangeAndAboveOnly) {
    // root - parent - child, and root - sibling.
    struct Tree {
        Transform* root;
        Transform* parent;
        Transform* child;
        Transform* sibling;
    };
    // The four flags say whose revision must differ after the change. A change counts for the
    // object it happens on and its ancestors, not for its descendants or siblings.
    struct Case {
        const char* what;
        std::function<void(Tree&)> change;
        bool root, parent, child, sibling;
    };
    const Case cases[] = {
        {"a new local position",
         [](Tree& t) {
             t.child->SetLocalPosition({1, 0, 0});
         },
         true, true, true, false},
        {"the same local position",
         [](Tree& t) {
             t.child->SetLocalPosition({0, 0, 0});
         },
         false, false, false, false},
        {"the same world values",
         [](Tree& t) {
             // World values read back and set again must end as the same local values, or code
             // that writes its placement each frame would mark a change without making one.
             t.child->SetPositionAndRotation(t.child->position(), t.child->rotation());
             t.child->SetLocalScale({1, 1, 1});
         },
         false, false, false, false},
        {"a small turn",
         [](Tree& t) {
             // The turn is so small that the cosine of its half angle rounds to 1 in a float, so
             // comparing rotations by dot product would miss it.
             t.child->SetLocalEulerAngles({0, 0.01f, 0});
         },
         true, true, true, false},
        {"a parent turned",
         [](Tree& t) {
             t.parent->SetLocalEulerAngles({0, 90, 0});
         },
         true, true, false, false},
        {"a parent scaled",
         [](Tree& t) {
             t.parent->SetLocalScale({2, 2, 2});
         },
         true, true, false, false},
        {"a child moved to another parent", [](Tree& t) { t.child->SetParent(t.sibling, false); }, true, true,
         false, true},
        {"a child created", [](Tree& t) { SceneObject::Create("New", t.sibling); }, true, false, false, true},
        {"a child destroyed", [](Tree& t) { Engine::DestroyImmediate(t.child->sceneObject()); }, true, true,
         false, false},
        {"children reordered", [](Tree& t) { t.sibling->SetAsFirstSibling(); }, true, false, false, false},
        {"a child switched off", [](Tree& t) { t.child->sceneObject()->SetActive(false); }, true, true, true,
         false},
        {"a component added", [](Tree& t) { t.child->sceneObject()->AddComponent<Marker>(); }, true, true,
         true, false},
        {"a component disabled",
         [](Tree& t) { t.child->sceneObject()->GetComponent<Marker>()->SetEnabled(false); }, true, true, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree tree;
        tree.root = SceneObject::Create("Root")->transform();
        tree.parent = SceneObject::Create("Parent", tree.root)->transform();
        tree.child = SceneObject::Create("Child", tree.parent)->transform();
        tree.sibling = SceneObject::Create("Sibling", tree.root)->transform();
        // Gives the case that disables a component one to find. It is added before the revisions
        // are read, because adding raises them too.
        tree.child->sceneObject()->AddComponent<Marker>();
        const std::uint64_t before[] = {tree.root->hierarchyRevision(), tree.parent->hierarchyRevision(),
                                        tree.child->hierarchyRevision(), tree.sibling->hierarchyRevision()};
        // One case destroys the child, which leaves tree.child dangling. This handle turns null
        // then and guards the read below; in that case the child's flag is not checked.
        const Engine::Ref<SceneObject> child(tree.child->sceneObject());
        c.change(tree);
        // Compares whether the revision changed with whether it should, so a missing rise and an
        // unwanted one both fail.
        EXPECT_EQ(c.root, tree.root->hierarchyRevision() != before[0]);
        EXPECT_EQ(c.parent, tree.parent->hierarchyRevision() != before[1]);
        if (child != nullptr) {
            EXPECT_EQ(c.child, tree.child->hierarchyRevision() != before[2]);
        }
        EXPECT_EQ(c.sibling, tree.sibling->hierarchyRevision() != before[3]);
        // The cases share the fixture's world, so the tree is removed at once, before the next
        // case builds its own.
        Engine::DestroyImmediate(tree.root->sceneObject());
    }
}
