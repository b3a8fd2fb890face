/*
 * Checks the transform helpers that destroy, move, find, reset, scale and re-pivot objects,
 * measure their bounds and turn them to a camera. Each test places objects at positions whose
 * results can be worked out by hand, calls a helper and compares positions, names or box corners.
 * For destruction, a component writes its object's name to a list owned by the fixture, so the
 * order can be checked once the world has been stepped. Several bounds tests also confirm that
 * measuring leaves the object where it was.
 */
#include "foundation/extensions/TransformExtensions.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/World.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/test_support/VectorExpectations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Engine::Bounds;
using Engine::SceneObject;
using Engine::Transform;
using Engine::Vector3;
using testing::ElementsAre;
namespace TE = OrvelCore::Tools::TransformExtensions;

using EngineTesting::ExpectNear;

class Journaled : public Engine::Behaviour {
public:
    std::vector<std::string>* journal = nullptr;

protected:
    // The journal is used without a null check, so it must be set on every Journaled before its
    // object can be destroyed, including at world shutdown.
    void OnDestroy() override { journal->push_back(name()); }
};

class TransformExtensions : public testing::Test {
protected:
    // Children are named after their starting index, so the recorded names show both which ones
    // were destroyed and in what order. The names stay the same when indexes shift after a
    // removal.
    SceneObject* WithChildren(int count) {
        SceneObject* parent = SceneObject::Create("Parent");
        for (int i = 0; i < count; ++i) {
            SceneObject* child = SceneObject::Create(std::to_string(i), parent->transform());
            child->AddComponent<Journaled>()->journal = &_destroyed;
        }
        return parent;
    }
    // Center and size are in the object's own space, and size is the full extent: a size of 4 on x
    // reaches from -2 to 2.
    static Engine::Renderer* AddBox(SceneObject& object, const Vector3& center, const Vector3& size) {
        auto* renderer = object.AddComponent<Engine::Renderer>();
        renderer->SetLocalBounds(Bounds(center, size));
        return renderer;
    }

    std::vector<std::string> _destroyed; // outlives the world, whose shutdown destroys what is left
    Engine::World _world;
};

TEST_F(TransformExtensions, DestroyAllChildrenFromAnIndexGoesLastFirst) {
    SceneObject* parent = WithChildren(5);
    TE::DestroyAllChildren(*parent->transform(), 2);
    // Destruction waits for the end of the frame, so the names are recorded and the child count
    // drops only after this step.
    _world.Step(0.02f);
    EXPECT_THAT(_destroyed, ElementsAre("4", "3", "2"));
    EXPECT_EQ(parent->childCount(), 2u);
    EXPECT_EQ(parent->GetChildObject(1)->name(), "1");
}

TEST_F(TransformExtensions, DestroyAllChildrenSparesTheListedOnes) {
    SceneObject* parent = WithChildren(4);
    Transform& transform = *parent->transform();
    TE::DestroyAllChildren(transform,
                           std::vector<SceneObject*>{parent->GetChildObject(0), parent->GetChildObject(2)});
    _world.Step(0.02f);
    EXPECT_THAT(_destroyed, ElementsAre("3", "1"));

    // Forgets the names from the first part, so the next check sees only what the next call
    // destroys.
    _destroyed.clear();
    // Children 0 and 2 are left, so index 1 now means the child named 2. It is spared and 0 is
    // destroyed.
    TE::DestroyAllChildren(transform, static_cast<const SceneObject*>(parent->GetChildObject(1)));
    _world.Step(0.02f);
    EXPECT_THAT(_destroyed, ElementsAre("0"));

    // By component: children without one stay.
    SceneObject* plain = SceneObject::Create("plain", &transform);
    SceneObject* kept = SceneObject::Create("kept", &transform);
    kept->AddComponent<Journaled>()->journal = &_destroyed;
    _destroyed.clear();
    // The children are now 2, plain and kept. Only 2 has the component and is not on the list, so
    // it alone goes.
    TE::DestroyAllChildren<Journaled>(transform, std::vector<Journaled*>{kept->GetComponent<Journaled>()});
    _world.Step(0.02f);
    EXPECT_THAT(_destroyed, ElementsAre("2"));
    EXPECT_EQ(parent->childCount(), 2u);
    (void)plain;
}

TEST_F(TransformExtensions, ChildrenListsMovesAndSearches) {
    SceneObject* parent = WithChildren(3);
    // A name that contains "1" without being equal to it separates the two kinds of search below.
    SceneObject::Create("10", parent->transform());
    const auto children = TE::GetAllChildren(*parent->transform());
    ASSERT_EQ(children.size(), 4u);
    EXPECT_EQ(children[2]->name(), "2");

    std::vector<std::string> exact, containing;
    for (Transform* child : TE::FindAll(*parent->transform(), "1")) {
        exact.push_back(child->name());
    }
    // The last argument switches from an exact name to a name that contains the text, so 10 is
    // found as well, in child order.
    for (Transform* child : TE::FindAll(*parent->transform(), "1", true)) {
        containing.push_back(child->name());
    }
    EXPECT_THAT(exact, ElementsAre("1"));
    EXPECT_THAT(containing, ElementsAre("1", "10"));

    SceneObject* other = SceneObject::Create("Other");
    TE::MoveAllChildren(*parent->transform(), other->transform());
    EXPECT_EQ(parent->childCount(), 0u);
    // Last first: each one is appended after those moved before it.
    EXPECT_EQ(other->GetChildObject(0)->name(), "10");
    EXPECT_EQ(other->GetChildObject(3)->name(), "0");
}

TEST_F(TransformExtensions, ResetsAndScalingAroundAPivot) {
    SceneObject* object = SceneObject::Create("Object");
    Transform& transform = *object->transform();
    transform.SetLocalPosition({1, 2, 3});
    transform.SetLocalEulerAngles({10, 20, 30});
    transform.SetLocalScale({2, 2, 2});
    TE::Reset(transform);
    // Position and scale are compared directly, while the angles get a tolerance because they are
    // worked out from a rotation.
    EXPECT_EQ(transform.localPosition(), Vector3(0.0f));
    ExpectNear(transform.localEulerAngles(), Vector3(0.0f));
    EXPECT_EQ(transform.localScale(), Vector3(1.0f));

    transform.SetLocalPosition({3, 0, 0});
    // The distance from the pivot is scaled together with the object: 3 - 1 = 2, doubled to 4,
    // plus the pivot at 1 gives 5.
    TE::ScaleAroundRelative(transform, {1, 0, 0}, {2, 1, 1});
    ExpectNear(transform.localPosition(), {5, 0, 0});
    ExpectNear(transform.localScale(), {2, 1, 1});
    // This variant takes the final scale, not a factor. Going from 2 to 1 halves the distance of
    // 4, so the object returns to 1 + 2 = 3.
    TE::ScaleAround(transform, {1, 0, 0}, {1, 1, 1});
    ExpectNear(transform.localPosition(), {3, 0, 0});
    ExpectNear(transform.localScale(), {1, 1, 1});
}

TEST_F(TransformExtensions, PivotMovesTheParentAndLeavesTheChildrenInPlace) {
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* child = SceneObject::Create("Child", parent->transform());
    child->transform()->SetPosition({2, 0, 0});
    AddBox(*child, {0, 0, 0}, {2, 2, 2});
    // The parent starts at the origin and the only box is centred on the child at x = 2, so the
    // parent moves there while the child keeps its world position.
    TE::MovePivotToBoundsCenter(*parent->transform());
    ExpectNear(parent->transform()->position(), {2, 0, 0});
    ExpectNear(child->transform()->position(), {2, 0, 0});
    TE::PivotTo(*parent->transform(), {-1, 0, 0});
    ExpectNear(child->transform()->position(), {2, 0, 0});
}

TEST_F(TransformExtensions, CalculateBoundsIsInTheObjectsOwnFrame) {
    SceneObject* object = SceneObject::Create("Object");
    object->transform()->SetPosition({5, 0, 0});
    // Turned by 90 degrees, the box has its long side along the world's z axis. Expecting -2 to 2
    // on x below therefore proves that the object's own axes are used.
    object->transform()->SetEulerAngles({0, 90, 0});
    AddBox(*object, {0, 0, 0}, {4, 2, 2});
    SceneObject* child = SceneObject::Create("Child", object->transform());
    // With a box of size 2 centred at z = 3, the child reaches from 2 to 4 and sets the z maximum
    // of the full bounds.
    child->transform()->SetLocalPosition({0, 0, 3});
    auto* effect = child->AddComponent<Engine::ParticleSystemRenderer>();
    effect->SetLocalBounds(Bounds({0, 0, 0}, {2, 2, 2}));
    SceneObject* hidden = SceneObject::Create("Hidden", object->transform());
    AddBox(*hidden, {0, 0, 50}, {1, 1, 1});
    // If inactive objects were measured, this box would push the z maximum to 50.5.
    hidden->SetActive(false);

    const Bounds all = TE::CalculateBounds(*object->transform(), {});
    ExpectNear(all.min(), {-2, -1, -1});
    ExpectNear(all.max(), {2, 1, 4});
    // Passing true leaves out the particle renderer, so the z maximum falls from 4 back to the 1
    // of the object's own box.
    const Bounds noParticles = TE::CalculateBounds(*object->transform(), true, {});
    ExpectNear(noParticles.max(), {2, 1, 1});
    ExpectNear(object->transform()->position(), {5, 0, 0});
    ExpectNear(object->transform()->eulerAngles(), {0, 90, 0});
}

TEST_F(TransformExtensions, CalculateBoundsWithEveryRendererExcludedIsEmptyAndMovesNothing) {
    SceneObject* object = SceneObject::Create("Object");
    object->transform()->SetPosition({1, 2, 3});
    object->transform()->SetEulerAngles({0, 45, 0});
    const Vector3 position = object->transform()->position();
    const Engine::Quaternion rotation = object->transform()->rotation();
    Engine::Renderer* renderer = AddBox(*object, {0, 0, 0}, {1, 1, 1});
    // The second argument lists renderers to ignore. With the only one excluded nothing is
    // measured, and the result is the default box, as for an object that has no renderer.
    EXPECT_EQ(TE::CalculateBounds(*object->transform(), {renderer}), Bounds());
    EXPECT_EQ(object->transform()->position(), position);
    EXPECT_EQ(object->transform()->rotation().value, rotation.value);
    EXPECT_EQ(TE::CalculateBounds(*SceneObject::Create("Empty")->transform(), {}), Bounds());
}

TEST_F(TransformExtensions, CalculateBoundsLeavesAChildOfATurnedScaledParentExactlyInPlace) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->transform()->SetPosition({0.3f, 1.7f, -2.9f});
    parent->transform()->SetEulerAngles({13, 37, 71});
    // Unequal scale combined with rotation cannot be undone exactly through world values, so the
    // test catches a calculation that moves the object and restores it by its world position and
    // rotation.
    parent->transform()->SetLocalScale({1.3f, 0.7f, 2.1f});
    SceneObject* object = SceneObject::Create("Object", parent->transform());
    object->transform()->SetLocalPosition({1.1f, -0.3f, 0.9f});
    object->transform()->SetLocalEulerAngles({21, 43, 17});
    Engine::Renderer* renderer = AddBox(*object, {0, 0, 0}, {1, 1, 1});
    const Vector3 position = object->transform()->localPosition();
    const Engine::Quaternion rotation = object->transform()->localRotation();
    TE::CalculateBounds(*object->transform(), {renderer});
    TE::CalculateBounds(*object->transform(), {});
    TE::CalculateBoundsWithTransforms(*object->transform());
    TE::CalculateBounds(std::vector<Transform*>{object->transform()});
    // Equality is asked for here, without the tolerance of ExpectNear, and only after four calls,
    // so that a small drift left by the calculations would show.
    EXPECT_EQ(object->transform()->localPosition(), position);
    EXPECT_EQ(object->transform()->localRotation().value, rotation.value);
}

TEST_F(TransformExtensions, BoundsOfSeveralTransformsAndWithTransforms) {
    SceneObject* a = SceneObject::Create("A");
    a->transform()->SetPosition({4, 0, 0});
    AddBox(*a, {0, 0, 0}, {2, 2, 2});
    const Bounds several = TE::CalculateBounds(std::vector<Transform*>{a->transform()});
    // Grown from the empty box at the origin to the world box, then shifted by -4 on x.
    ExpectNear(several.min(), {-4, -1, -1});
    // On x the world box runs from 3 to 5, taking in the origin makes it 0 to 5, and the shift by
    // -4 gives -4 to 1.
    ExpectNear(several.max(), {1, 1, 1});

    const Bounds withTransforms = TE::CalculateBoundsWithTransforms(*a->transform());
    ExpectNear(withTransforms.min(), {-1, -1, -1});
    // The object's own box reaches from -1 to 1; the x maximum of 4 matches its position, as if
    // the point (4, 0, 0) had been added to the box.
    ExpectNear(withTransforms.max(), {4, 1, 1});
    ExpectNear(a->transform()->position(), {4, 0, 0});
}

TEST_F(TransformExtensions, BillboardLooksAlongTheCamera) {
    SceneObject* camera = SceneObject::Create("Camera");
    camera->transform()->SetEulerAngles({30, 45, 0});
    SceneObject* sign = SceneObject::Create("Sign");
    // Placed away from the camera so that copying the camera's direction gives a different result
    // from turning to face the camera's position.
    sign->transform()->SetPosition({3, 1, 2});
    TE::BillboardView(*sign->transform(), *camera->AddComponent<Engine::Camera>());
    ExpectNear(sign->transform()->forward(), camera->transform()->forward());
    // Forward alone would leave the sign free to roll around its view axis; checking up as well
    // fixes the whole rotation.
    ExpectNear(sign->transform()->up(), camera->transform()->up());
}

} // namespace
