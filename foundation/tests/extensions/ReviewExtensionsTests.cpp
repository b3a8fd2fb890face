#include "foundation/extensions/ArrayExtensions.h"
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
class Mixed : public Listener, public Engine::Behaviour {};

TEST(ReviewExtensions, ChildrenSearchLeavesOutItselfWhenTheComponentIsNotTheFirstBase) {
    Engine::World world;
    SceneObject* root = SceneObject::Create("Root");
    Mixed* own = root->AddComponent<Mixed>();
    EXPECT_EQ(CE::GetComponentInChildrenExcludeThis<Mixed>(*own, true), nullptr);
    Mixed* child = SceneObject::Create("Child", root->transform())->AddComponent<Mixed>();
    EXPECT_EQ(CE::GetComponentInChildrenExcludeThis<Mixed>(*own, true), child);
}

TEST(ReviewExtensions, CalculateBoundsLeavesAChildOfATurnedScaledParentExactlyInPlace) {
    Engine::World world;
    SceneObject* parent = SceneObject::Create("Parent");
    parent->transform()->SetPosition({0.3f, 1.7f, -2.9f});
    parent->transform()->SetEulerAngles({13, 37, 71});
    parent->transform()->SetLocalScale({1.3f, 0.7f, 2.1f});
    SceneObject* object = SceneObject::Create("Object", parent->transform());
    object->transform()->SetLocalPosition({1.1f, -0.3f, 0.9f});
    object->transform()->SetLocalEulerAngles({21, 43, 17});
    auto* renderer = object->AddComponent<Engine::Renderer>();
    renderer->SetLocalBounds(Engine::Bounds({0, 0, 0}, {1, 1, 1}));
    const Engine::Vector3 position = object->transform()->localPosition();
    const Engine::Quaternion rotation = object->transform()->localRotation();
    TE::CalculateBounds(*object->transform(), {renderer});
    TE::CalculateBounds(*object->transform(), {});
    TE::CalculateBoundsWithTransforms(*object->transform());
    TE::CalculateBounds(std::vector<Engine::Transform*>{object->transform()});
    EXPECT_EQ(object->transform()->localPosition(), position);
    EXPECT_EQ(object->transform()->localRotation().value, rotation.value);
}

TEST(ReviewExtensions, AddingAListToItselfDoublesIt) {
    std::vector<std::string> list{"raft", "oar", "sail"};
    OrvelCore::Tools::ArrayExtensions::Add(list, list);
    EXPECT_EQ(list, (std::vector<std::string>{"raft", "oar", "sail", "raft", "oar", "sail"}));
}

} // namespace
