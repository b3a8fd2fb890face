/*
 * Checks the component, scene object, template and caching helpers against a live world that the
 * fixture owns. Many tests start from the same small tree of markers and compare names, which
 * makes the search order visible. Destruction is only requested by the helpers and takes effect
 * when the world is stepped, so those tests hold a Ref, step, and then ask the Ref. Component
 * registrations belong to the whole process and outlast a single test. Tests that expect errors
 * open a log capture before making the failing call.
 */
#include "foundation/extensions/CachedChildrenList.h"
#include "foundation/extensions/CachedComponent.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "foundation/extensions/SceneObjectExtensions.h"
#include "foundation/extensions/TemplateTransformExtensions.h"
#include "foundation/extensions/TemplateUtils.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Engine::SceneObject;
using testing::ElementsAre;
namespace CE = OrvelCore::Tools::ComponentExtensions;
namespace SOE = OrvelCore::Tools::SceneObjectExtensions;

class Marker : public Engine::Behaviour {
public:
    std::vector<std::string>* destroyed = nullptr;

protected:
    void OnDestroy() override {
        if (destroyed != nullptr) {
            destroyed->push_back(name());
        }
    }
};

// Serves as the component type that an object does not have yet, and as a plain owner from which
// the helpers are called.
class Other : public Engine::Component {};
// Registered by no test: the registry is the whole process's.
class NeverRegistered : public Engine::Component {};

// Gives the list template a concrete class that can be added to an object and registered under a
// name.
class Markers : public OrvelCore::Tools::CachedChildrenList<Marker> {};

// A behaviour whose engine part is not its first base, so its address differs from its component's.
struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};
// Listener comes first so that the engine part lies at an offset inside the object; swapping the
// bases would normally make the addresses equal and empty the test of meaning.
class Mixed : public Listener, public Engine::Behaviour {};

class SceneExtensions : public testing::Test {
protected:
    // Builds Root with the children A and Hidden, and B under A, each with one Marker. Hidden is
    // made before B but follows it in depth-first order, so the expected lists can tell a tree
    // walk from creation order. Tests rely on the child indexes: A is 0 and Hidden is 1.
    SceneObject* MakeTree() {
        SceneObject* root = SceneObject::Create("Root");
        root->AddComponent<Marker>();
        SceneObject* a = SceneObject::Create("A", root->transform());
        a->AddComponent<Marker>();
        SceneObject* hidden = SceneObject::Create("Hidden", root->transform());
        hidden->AddComponent<Marker>();
        hidden->SetActive(false);
        SceneObject::Create("B", a->transform())->AddComponent<Marker>();
        return root;
    }
    // Keeps the order and any duplicates of the list. Each reference is followed without a check,
    // so all of them must still have a live target.
    static std::vector<std::string> Names(const std::vector<Engine::Ref<Marker>>& markers) {
        std::vector<std::string> names;
        for (const auto& marker : markers) {
            names.push_back(marker->name());
        }
        return names;
    }

    // SceneObject::Create is given no world, so this one must exist before a test makes its first
    // object. The fixture is built anew for each test, which keeps objects from leaking into the
    // next one.
    Engine::World _world;
};

TEST_F(SceneExtensions, GetOrAddComponentFindsOrAdds) {
    SceneObject* object = SceneObject::Create("Object");
    Marker* marker = object->AddComponent<Marker>();
    EXPECT_EQ(CE::GetOrAddComponent<Marker>(*marker), marker);
    Other* other = CE::GetOrAddComponent<Other>(*marker);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(SOE::GetOrAddComponent<Other>(*object), other);
    // Two calls asked for an Other, one through the component and one through the object; a count
    // of one shows that the second found what the first had added.
    EXPECT_EQ(object->GetComponents<Other>().size(), 1u);

    // The overload that takes a type_info cannot construct the type by itself and depends on the
    // registry, so Marker has to be registered before it is asked for.
    Engine::ComponentRegistry::Register<Marker>("ExtensionsTestMarker");
    SceneObject* bare = SceneObject::Create("Bare");
    Other* holder = bare->AddComponent<Other>();
    Engine::Component* added = CE::GetOrAddComponent(*holder, typeid(Marker));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added, bare->GetComponent<Marker>());
    EXPECT_EQ(CE::GetOrAddComponent(*holder, typeid(Marker)), added);

    // The capture must already exist when the failing call logs, or the error would not be
    // counted.
    Log::Capture log;
    EXPECT_EQ(CE::GetOrAddComponent(*holder, typeid(NeverRegistered)), nullptr);
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
}

TEST_F(SceneExtensions, ChildrenSearchLeavesOutTheComponentItself) {
    SceneObject* root = MakeTree();
    Marker* self = root->GetComponent<Marker>();
    // Root's own marker would be the first hit of a depth-first search; leaving it out moves the
    // answer on to A.
    EXPECT_EQ(CE::GetComponentInChildrenExcludeThis<Marker>(*self, false)->name(), "A");
    SceneObject* lone = SceneObject::Create("Lone");
    Marker* only = lone->AddComponent<Marker>();
    EXPECT_EQ(CE::GetComponentInChildrenExcludeThis<Marker>(*only, true), nullptr);
    // From an inactive object only when inactive objects are searched.
    SceneObject* hidden = root->transform()->GetChild(1)->sceneObject();
    // Puts a second marker on the same object, so that the search has something to find besides
    // the one it starts from.
    hidden->AddComponent<Marker>();
    Marker* first = hidden->GetComponent<Marker>();
    EXPECT_EQ(CE::GetComponentInChildrenExcludeThis<Marker>(*first, false), nullptr);
    // Only the starting component is left out, not its object: the second marker on Hidden itself
    // is a valid answer.
    EXPECT_NE(CE::GetComponentInChildrenExcludeThis<Marker>(*first, true), nullptr);
}

TEST_F(SceneExtensions, ChildrenSearchLeavesOutItselfWhenTheComponentIsNotTheFirstBase) {
    SceneObject* root = SceneObject::Create("Root");
    Mixed* own = root->AddComponent<Mixed>();
    EXPECT_EQ(CE::GetComponentInChildrenExcludeThis<Mixed>(*own, true), nullptr);
    Mixed* child = SceneObject::Create("Child", root->transform())->AddComponent<Mixed>();
    EXPECT_EQ(CE::GetComponentInChildrenExcludeThis<Mixed>(*own, true), child);
}

TEST_F(SceneExtensions, IsDestroyedOnlyForADestroyedTarget) {
    // An empty reference never had a target, so it counts as unset and not as destroyed.
    EXPECT_FALSE(SOE::IsDestroyed(Engine::Ref<SceneObject>()));
    SceneObject* object = SceneObject::Create("Object");
    Engine::Ref<SceneObject> held(object);
    EXPECT_FALSE(SOE::IsDestroyed(held));
    SOE::DestroySceneObject(object);
    EXPECT_FALSE(SOE::IsDestroyed(held)); // at the end of the frame
    // Carries out the queued destruction. From here on the raw pointer dangles and only the Ref
    // may be asked.
    _world.Step(0.02f);
    EXPECT_TRUE(SOE::IsDestroyed(held));
}

TEST_F(SceneExtensions, DestroyHelpersWaitForTheEndOfTheFrame) {
    SceneObject* object = SceneObject::Create("Object");
    Other* other = object->AddComponent<Other>();
    // Taken while the component is alive, since after the step there would be no valid way to ask
    // about it through the raw pointer.
    Engine::Ref<Other> component(other);
    SOE::DestroyComponent(other);
    SOE::DestroyComponent(nullptr);
    _world.Step(0.02f);
    EXPECT_TRUE(component.isDestroyed());
    Engine::Ref<SceneObject> held(object);
    // Given a component, the helper destroys the whole object that carries it, which is why the
    // Ref checked below points at the object.
    SOE::DestroySceneObject(object->AddComponent<Other>());
    _world.Step(0.02f);
    EXPECT_TRUE(held.isDestroyed());
}

TEST_F(SceneExtensions, SetLayerRecursivelyReachesEveryDescendant) {
    SceneObject* root = MakeTree();
    SOE::SetLayerRecursively(*root, "Water");
    const int water = _world.layers().NameToLayer("Water");
    // Passing true includes inactive objects, so Hidden is checked along with the rest.
    for (Marker* marker : root->GetComponentsInChildren<Marker>(true)) {
        EXPECT_EQ(marker->sceneObject()->layer(), water) << marker->name();
    }
    SOE::SetLayerRecursively(*root, 2);
    // This is B, two levels below Root, so setting only the direct children would not be enough.
    EXPECT_EQ(root->transform()->GetChild(0)->GetChild(0)->sceneObject()->layer(), 2);
}

TEST_F(SceneExtensions, TemplateUtilsMakesExactNamesAndReportsAMissingTemplate) {
    SceneObject* original = MakeTree();
    SceneObject* parent = SceneObject::Create("Parent");
    Engine::ComponentRegistry::Register<Marker>("ExtensionsTestMarker");
    SceneObject* copy = OrvelCore::Tools::TemplateUtils::Instantiate(original, parent->transform());
    ASSERT_NE(copy, nullptr);
    // The copy carries the original's exact name, with nothing added to mark it as a copy.
    EXPECT_EQ(copy->name(), "Root");
    EXPECT_EQ(copy->parent(), parent);
    // Given a component, the helper copies its object too and returns the component on the copy,
    // which is why the name is Root again.
    Marker* marker = OrvelCore::Tools::TemplateUtils::Instantiate(original->GetComponent<Marker>());
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->name(), "Root");

    Log::Capture log;
    // The casts choose the overload, as a bare nullptr would fit more than one pointer type. Each
    // of the two calls returns null and logs one error, hence the count of 2.
    EXPECT_EQ(OrvelCore::Tools::TemplateUtils::Instantiate(static_cast<const Engine::Template*>(nullptr)),
              nullptr);
    EXPECT_EQ(OrvelCore::Tools::TemplateUtils::Instantiate(static_cast<const Marker*>(nullptr)), nullptr);
    EXPECT_EQ(log.Count(Log::Level::Error), 2u);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Instance is null"));
    EXPECT_FALSE(OrvelCore::Tools::TemplateTransformExtensions::RevertAllAddedChildren(*copy->transform()));
}

TEST_F(SceneExtensions, CachedChildrenListIsBuiltOnceInDepthFirstOrder) {
    SceneObject* root = MakeTree();
    auto* markers = root->AddComponent<Markers>();
    // The list takes in the marker on its own object and, with the default setting, the one on the
    // inactive object.
    EXPECT_THAT(Names(markers->list()), ElementsAre("Root", "A", "B", "Hidden"));
    EXPECT_EQ(markers->Count(), 4);

    // Not refreshed by itself.
    SceneObject::Create("Late", root->transform())->AddComponent<Marker>();
    EXPECT_EQ(markers->Count(), 4);
    markers->Cache();
    EXPECT_EQ(markers->Count(), 5);
}

TEST_F(SceneExtensions, CachedChildrenListOperationsActOnTheCachedList) {
    SceneObject* root = SceneObject::Create("Root");
    std::vector<Marker*> made;
    for (const char* name : {"One", "Two", "Three"}) {
        made.push_back(SceneObject::Create(name, root->transform())->AddComponent<Marker>());
    }
    auto* markers = root->AddComponent<Markers>();
    Marker* spare = SceneObject::Create("Spare")->AddComponent<Marker>();
    // Replaces the entry for Two in the cached list only; the scene keeps that child, yet IndexOf
    // no longer finds its marker.
    markers->Set(1, spare);
    EXPECT_EQ(markers->Count(), 3);
    EXPECT_THAT(Names(markers->list()), ElementsAre("One", "Spare", "Three"));
    EXPECT_EQ(markers->IndexOf(made[1]), -1);
    EXPECT_TRUE(markers->Contains(spare));
    EXPECT_TRUE(markers->Remove(spare));
    // The return value says whether anything was removed, so a second attempt gives false and does
    // not throw.
    EXPECT_FALSE(markers->Remove(spare));
    markers->Insert(0, spare);
    EXPECT_EQ((*markers)[0], spare);
    EXPECT_THROW((*markers)[3], std::out_of_range);
    EXPECT_THROW(markers->RemoveAt(-1), std::out_of_range);
    // Three items are cached at this point, so index 3 is already too far for reading, and 5 lies
    // beyond even an insertion at the end.
    EXPECT_THROW(markers->Insert(5, spare), std::out_of_range);
    std::vector<Engine::Ref<Marker>> copy(4);
    markers->CopyTo(copy, 1);
    EXPECT_EQ(copy[1].get(), spare);
    // Three items starting at slot 2 would need five slots and the target has four. CopyTo throws
    // instead of growing the target; starting at 1 just fits.
    EXPECT_THROW(markers->CopyTo(copy, 2), std::out_of_range);
    int visited = 0;
    markers->ForEach([&](Marker*) { ++visited; });
    EXPECT_EQ(visited, 3);
    EXPECT_FALSE(markers->IsReadOnly());
}

TEST_F(SceneExtensions, CachedChildrenListLeavesOutInactiveOnesWhenAsked) {
    SceneObject* root = MakeTree();
    Engine::ComponentRegistry::Register<Markers>("ExtensionsTestMarkers");
    Engine::ReadContext context("test");
    auto* markers = root->AddComponent<Markers>();
    // The flag has to be set before the list is first asked for, because a list that has been
    // built is not refreshed by itself.
    Engine::FieldsOf<Markers>().Read(Engine::Json{{"_includeInactive", false}}, *markers, context);
    EXPECT_THAT(Names(markers->list()), ElementsAre("Root", "A", "B"));
}

TEST_F(SceneExtensions, CachedChildrenListForEachSurvivesAnActionThatChangesTheList) {
    SceneObject* raft = SceneObject::Create("Raft");
    Marker* first = raft->AddComponent<Marker>();
    raft->AddComponent<Marker>();
    Markers* markers = raft->AddComponent<Markers>();
    ASSERT_EQ(markers->Count(), 2);
    int calls = 0;
    markers->ForEach([&](Marker*) {
        if (++calls == 1) {
            for (int i = 0; i < 16; ++i) {
                markers->Add(first);
            }
            // The list goes from 2 to 18 and then to 17 items during the first call. The walk
            // continues at index 1 and ends after index 16, giving 17 calls in all.
            markers->RemoveAt(0);
        }
    });
    EXPECT_EQ(calls, 17);
    int removed = 0;
    markers->ForEach([&](Marker*) {
        ++removed;
        // Empties the list under the walk, which must look at the size again before taking another
        // item.
        markers->Clear();
    });
    EXPECT_EQ(removed, 1);
}

TEST_F(SceneExtensions, CachedComponentSearchesUntilItFindsOne) {
    SceneObject* object = SceneObject::Create("Object");
    Other* owner = object->AddComponent<Other>();
    OrvelCore::Tools::CachedComponent<Marker> cached(*owner);
    // A failed search is not remembered: the same object finds the marker once one has been added.
    EXPECT_EQ(cached.value(), nullptr);
    Marker* marker = object->AddComponent<Marker>();
    EXPECT_EQ(cached.value(), marker);
    object->AddComponent<Marker>();
    EXPECT_EQ(cached.value(), marker);
}

} // namespace
