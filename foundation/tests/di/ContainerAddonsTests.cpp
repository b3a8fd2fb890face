/*
 * Tests two additions to the dependency container: a factory that creates a named object carrying
 * an injected component, and a component that collects installers from an object tree for an
 * ObjectContext. Installers log their object's name into a shared list when they run, so the list
 * shows which were found and in what order. The collecting component must be in place before the
 * context runs, and the tests cover both sides of that rule, in code and in authored JSON.
 */
#include "foundation/di/ContainerAddonTypes.h"
#include "foundation/di/ContextAutoFillerByChildren.h"
#include "foundation/di/SceneObjectWithComponentFactory.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/di/ObjectContext.h"
#include "platform/engine/assets/ObjectTreeReader.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using OrvelCore::Game::Misc::ContextAutoFillerByChildren;
using OrvelCore::Tools::ContainerAddons::SceneObjectWithComponentFactory;
using ::testing::ElementsAre;

struct Service {};

class Walker : public Engine::Behaviour {
public:
    Service* service = nullptr;
    bool constructed = false;
    // True only if the service was already set when Construct ran, so the flag checks the order of
    // injection and construction as well as the injection.
    void Construct() { constructed = service != nullptr; }
    static void Describe(Engine::ClassInfo<Walker, Engine::Behaviour>& c) {
        c.Inject("service", &Walker::service);
    }
};

TEST(SceneObjectWithComponentFactoryTest, CreatesANamedObjectWithAnInjectedComponent) {
    Engine::World world;
    Di::Container container("GameScene");
    container.Bind<Service>().AsSingle();
    // The factory is bound under its interface, so the caller asks for something that makes a
    // Walker from a string and never names the concrete factory.
    container.Bind<Di::IFactory<Walker, std::string>>()
        .To<SceneObjectWithComponentFactory<Walker>>()
        .AsSingle();

    Walker* walker = container.Resolve<Di::IFactory<Walker, std::string>>().Create("Helper");
    // A component reports the name of its object, so this shows that the factory argument became
    // the object's name.
    EXPECT_EQ(walker->name(), "Helper");
    EXPECT_TRUE(walker->constructed);
}

// Shared by the tests below, which is why each of them clears it first.
std::vector<std::string> installed;

class NamedInstaller : public Engine::Component, public Di::IInstaller {
public:
    void InstallBindings(Di::Container&) override { installed.push_back(name()); }
};

TEST(ContextAutoFillerByChildrenTest, AppendsTheInstallersOfTheTreeInSearchOrderBeforeTheContextRuns) {
    installed.clear();
    Engine::World world;
    NamedInstaller listed;
    Engine::SceneObject* room = nullptr;
    {
        // Activation is held back until this scope closes. Without the batch the context would run
        // as soon as it was added, before the children and their installers exist.
        Engine::World::ActivationBatch batch(world);
        room = Engine::SceneObject::Create("Room");
        room->AddComponent<ContextAutoFillerByChildren>();
        auto* context = room->AddComponent<Di::ObjectContext>();
        room->AddComponent<NamedInstaller>();
        Engine::SceneObject* first = Engine::SceneObject::Create("first", room->transform());
        first->AddComponent<NamedInstaller>();
        Engine::SceneObject::Create("nested", first->transform())->AddComponent<NamedInstaller>();
        Engine::SceneObject* hidden = Engine::SceneObject::Create("hidden", room->transform());
        hidden->AddComponent<NamedInstaller>();
        // With the default settings inactive objects are skipped, so this installer must not show
        // up in the result.
        hidden->SetActive(false);
        Engine::SceneObject::Create("second", room->transform())->AddComponent<NamedInstaller>();
        // The room's own installer is listed by hand and is also found by the search. It is not
        // filtered out as a duplicate, hence Room appears twice at the front.
        context->AddInstaller(*room->GetComponent<NamedInstaller>());
    }
    EXPECT_TRUE(room->GetComponent<Di::ObjectContext>()->hasRun());
    EXPECT_FALSE(room->GetComponent<ContextAutoFillerByChildren>()->UseContainer());
    // The listed installer comes first, followed by the search in depth-first order: the room,
    // then first with its child nested, then second.
    EXPECT_THAT(installed, ElementsAre("Room", "Room", "first", "nested", "second"));
}

TEST(ContextAutoFillerByChildrenTest, HasNoEffectOnAContextThatAlreadyRan) {
    installed.clear();
    Engine::World world;
    Engine::SceneObject* room = Engine::SceneObject::Create("Room");
    // No batch is open, so the context runs right here with no installers. The filler added two
    // lines later comes too late, and the context's list stays empty.
    room->AddComponent<Di::ObjectContext>();
    Engine::SceneObject::Create("child", room->transform())->AddComponent<NamedInstaller>();
    room->AddComponent<ContextAutoFillerByChildren>();
    EXPECT_TRUE(installed.empty());
    EXPECT_TRUE(room->GetComponent<Di::ObjectContext>()->installers().empty());
}

TEST(ContextAutoFillerByChildrenTest, AuthoredContainerAndInactiveSearchAreHonoured) {
    installed.clear();
    Engine::World world;
    OrvelCore::Tools::ContainerAddons::RegisterContainerAddonTypes();
    // The reader creates components by their type names, so these have to be registered before the
    // JSON is read.
    Engine::ComponentRegistry::Register<Di::ObjectContext>("ObjectContext");
    Engine::ComponentRegistry::Register<NamedInstaller>("NamedInstaller");
    // The search is redirected to the object with id 5, which appears later in the same text than
    // the reference to it. The installers on Room and outside lie beyond that subtree.
    const Engine::Json room = Engine::Json::Parse(R"({"name": "Room", "components": [
        {"type": "ContextAutoFillerByChildren",
         "fields": {"_useContainer": true, "_container": {"ref": 5}, "_includeInactive": true}},
        {"type": "ObjectContext"},
        {"type": "NamedInstaller"}],
      "children": [
        {"name": "Installers", "id": 5, "components": [{"type": "NamedInstaller"}], "children": [
          {"name": "hidden", "active": false, "components": [{"type": "NamedInstaller"}]}]},
        {"name": "outside", "components": [{"type": "NamedInstaller"}]}]})");
    Engine::ObjectTreeReader reader("Room.json");
    Engine::SceneObject* object = reader.Add(room, nullptr);
    // Finish has to come before the checks, and a result of 0 is required for the tree to count as
    // read without problems.
    EXPECT_EQ(reader.Finish(), 0);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->GetComponent<ContextAutoFillerByChildren>()->UseContainer());
    // Only the subtree of the referenced object is searched. The inactive child is included this
    // time because _includeInactive is set.
    EXPECT_THAT(installed, ElementsAre("Installers", "hidden"));
}

} // namespace
