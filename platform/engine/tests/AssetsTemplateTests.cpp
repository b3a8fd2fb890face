/*
 * Builds object trees from JSON and checks what comes out, for templates, copies of live objects,
 * scene files, and a tree written out and read back. One fixture reads the authored data folder,
 * the other an empty folder that its tests fill with small JSON files. A test usually loads a
 * template, instantiates it, then compares the objects, the journal that component hooks append
 * to, and the captured log. The journal, the asset root and the loaded assets are shared between
 * tests, so both fixtures set the root and clear the journal before a test and unload the assets
 * after it.
 */
#include "AssetsFolderFixture.h"
#include "AssetsTestTypes.h"

#include "platform/engine/assets/ObjectTreeWriter.h"
#include "platform/engine/assets/SceneFile.h"
#include "platform/log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace AssetsTest;
using Engine::SceneObject;
using Engine::Template;
using testing::ElementsAre;

// The world is a member, so it exists before SetUp runs and is destroyed only after TearDown has
// unloaded the assets.
class AssetsTemplate : public testing::Test {
protected:
    void SetUp() override {
        // Component types are found by the names written in the JSON, and an unknown name is
        // logged and not built, so registration has to come before a test instantiates anything.
        RegisterTypes();
        Engine::Assets::SetRoot(DataFolder());
        Engine::Resources::SetRoot({});
        // Journal checks compare the full list of entries, so lines left by an earlier test in the
        // same process would make them fail.
        Journal().clear();
    }
    void TearDown() override { Engine::Assets::UnloadAll(); }

    // Throws on failure because gtest's ASSERT macros can only be used in functions returning
    // void, and this one has to return a reference. The local handle is gone once the function
    // returns, so callers depend on the asset staying loaded until TearDown.
    static Template& Boat() {
        auto boat = Engine::Assets::Load<Template>("Templates/Boat");
        if (boat == nullptr) {
            throw std::runtime_error("Templates/Boat did not load");
        }
        return *boat;
    }
    // Takes a reference but returns a pointer, so deeper lookups dereference at each step:
    // Child(*Child(*boat, 0), 0) is the first child of the boat's first child, which is the mast.
    static SceneObject* Child(SceneObject& object, std::size_t index) { return object.GetChildObject(index); }

    // SceneObject::Create is given no world and uses the current one, which is this world unless a
    // test constructs another.
    Engine::World _world;
};

TEST_F(AssetsTemplate, InstanceHasTheExactNamePlacementAndFields) {
    SceneObject* parent = SceneObject::Create("Sea");
    // Moving the parent off the origin makes local and world placement differ. If the template's
    // (1, 0, 2) were taken as a world position, the local x would come out as -9 and the check
    // below would fail.
    parent->transform()->SetLocalPosition({10, 0, 0});
    SceneObject* boat = Engine::Instantiate(Boat(), parent->transform());
    ASSERT_NE(boat, nullptr);
    EXPECT_EQ(boat->name(), "Boat");
    EXPECT_EQ(boat->parent(), parent);
    EXPECT_EQ(boat->layer(), 4);
    EXPECT_EQ(boat->tag(), "Player");
    // The template's placement is local to the parent.
    EXPECT_EQ(boat->transform()->localPosition(), Engine::Vector3(1, 0, 2));
    // The rotation is compared within a small tolerance because angles read back from it may carry
    // rounding; position and scale must match exactly.
    EXPECT_NEAR(boat->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(boat->transform()->localScale(), Engine::Vector3(2, 2, 2));
    ASSERT_EQ(boat->childCount(), 2u);
    SceneObject* mast = Child(*Child(*boat, 0), 0);
    EXPECT_EQ(mast->name(), "Mast");
    EXPECT_FALSE(Child(*boat, 1)->activeSelf());

    auto* mover = boat->GetComponent<TestMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->_speed, 3.0f);
    // Pointer equality shows that the field refers to the one loaded settings asset and not to a
    // copy made for this instance.
    EXPECT_EQ(mover->_settings.get(), Engine::Resources::Load<TestSettings>("Settings/TestSettings"));
    // The oar is inactive, yet both its movers already exist with their own enabled flags. The
    // hook test below relies on this pair, the first enabled and the second not.
    const std::vector<TestMover*> oars = Child(*boat, 1)->GetComponents<TestMover>();
    ASSERT_EQ(oars.size(), 2u);
    EXPECT_TRUE(oars[0]->enabled());
    EXPECT_FALSE(oars[1]->enabled());
}

// Two instances are made so that a reference resolved into the wrong copy shows up; a single
// instance could not reveal that.
TEST_F(AssetsTemplate, ReferencesInsideTheTemplatePointIntoEachInstance) {
    SceneObject* first = Engine::Instantiate(Boat());
    SceneObject* second = Engine::Instantiate(Boat());
    for (SceneObject* boat : {first, second}) {
        auto* mover = boat->GetComponent<TestMover>();
        SceneObject* oar = Child(*boat, 1);
        // The three field kinds (transform, object, component) point from the root to itself and
        // to deeper objects, and the oar points back up to the root's mover. No building order
        // could satisfy both directions at once, so references must be resolved after the objects
        // exist.
        EXPECT_EQ(mover->_target.get(), Child(*Child(*boat, 0), 0)->transform());
        EXPECT_EQ(mover->_home.get(), boat);
        EXPECT_EQ(mover->_partner.get(), oar->GetComponents<TestMover>()[0]);
        EXPECT_EQ(oar->GetComponents<TestMover>()[0]->_partner.get(), mover);
    }
    // The loop would also pass if both calls had returned the same tree, so this check proves that
    // the instances are separate.
    EXPECT_NE(first->GetComponent<TestMover>()->_target.get(),
              second->GetComponent<TestMover>()->_target.get());
}

TEST_F(AssetsTemplate, HooksRunAfterTheWholeTreeIsBuiltAndOnlyForActiveObjects) {
    SceneObject* boat = Engine::Instantiate(Boat());
    // Fields are set before the creation hook; the inactive oar's components wait.
    EXPECT_THAT(Journal(), ElementsAre("Awake Boat speed 3", "OnEnable Boat"));
    // Start does not run during Instantiate but in the first frame. The journal was not cleared,
    // so the two earlier lines are still expected in front of it.
    _world.Step(0.02f);
    EXPECT_THAT(Journal(), ElementsAre("Awake Boat speed 3", "OnEnable Boat", "Start Boat"));

    Journal().clear();
    // Activation handles the movers one after another: the first gets both its hooks before the
    // second, with speed 5, gets its Awake.
    Child(*boat, 1)->SetActive(true);
    // The disabled mover is created but not enabled.
    EXPECT_THAT(Journal(), ElementsAre("Awake Oar speed 1", "OnEnable Oar", "Awake Oar speed 5"));
}

// A copy made under an object of a world that is not the current one is built in that world, its
// fields read before its hooks run.
TEST_F(AssetsTemplate, ACopyUnderAnotherWorldsObjectIsBuiltThereBeforeItsHooksRun) {
    Template& template_ = Boat();
    // The parent must be created before the second world is constructed, because afterwards Create
    // would no longer place it in the fixture's world.
    SceneObject* sea = SceneObject::Create("Sea");
    Engine::World other;
    // The parent's world decides where the copy goes, both for a template and for a live object,
    // even though another world is current at this point.
    SceneObject* boat = Engine::Instantiate(template_, sea->transform());
    SceneObject* copy = Engine::Instantiate(*boat, sea->transform());
    ASSERT_TRUE(boat != nullptr && copy != nullptr);
    EXPECT_EQ(&boat->world(), &_world);
    EXPECT_EQ(&copy->world(), &_world);
    EXPECT_THAT(Journal(),
                ElementsAre("Awake Boat speed 3", "OnEnable Boat", "Awake Boat speed 3", "OnEnable Boat"));
    _world.Step(0.02f);
    // Four entries from the two builds plus one Start for each boat make 6. Had the copies landed
    // in the other world, stepping this one would have left the count at 4.
    EXPECT_EQ(Journal().size(), 6u); // both started by their own world's frame
}

TEST_F(AssetsTemplate, CopyOfAnExistingObjectRemapsInnerReferencesAndKeepsOuterOnes) {
    SceneObject* buoy = SceneObject::Create("Buoy");
    SceneObject* original = Engine::Instantiate(Boat());
    auto* originalMover = original->GetComponent<TestMover>();
    // The speed is moved away from the template's 3, so finding 8 in the copy proves that the live
    // object was read and not the template it came from.
    originalMover->_speed = 8.0f;
    // One stop lies outside the copied tree and one inside. In the copy the first must still be
    // the same buoy, while the second must become the copy's own first child.
    originalMover->_stops = {Engine::Ref<SceneObject>(buoy), Engine::Ref<SceneObject>(Child(*original, 0))};
    Child(*original, 0)->transform()->SetLocalPosition({0, 1, 0});

    SceneObject* copy = Engine::Instantiate(*original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Boat");
    EXPECT_NE(copy, original);
    auto* mover = copy->GetComponent<TestMover>();
    EXPECT_EQ(mover->_speed, 8.0f);
    EXPECT_EQ(mover->_target.get(), Child(*Child(*copy, 0), 0)->transform());
    EXPECT_EQ(mover->_home.get(), copy);
    ASSERT_EQ(mover->_stops.size(), 2u);
    EXPECT_EQ(mover->_stops[0].get(), buoy);
    EXPECT_EQ(mover->_stops[1].get(), Child(*copy, 0));
    EXPECT_EQ(mover->_settings.get(), originalMover->_settings.get());
    EXPECT_EQ(Child(*copy, 0)->transform()->localPosition(), Engine::Vector3(0, 1, 0));
    EXPECT_FALSE(Child(*copy, 1)->GetComponents<TestMover>()[1]->enabled());

    // Copying a component gives the copy's counterpart.
    auto* secondOar = Child(*original, 1)->GetComponents<TestMover>()[1];
    // Instantiating a component copies the object that holds it and returns the matching
    // component. The oar carries two movers, with speeds 1 and 5, so getting 5 shows that the
    // second was matched and not simply the first of its type.
    TestMover* copiedOar = Engine::Instantiate(*secondOar);
    ASSERT_NE(copiedOar, nullptr);
    EXPECT_EQ(copiedOar->_speed, 5.0f);
    EXPECT_EQ(copiedOar->sceneObject()->name(), "Oar");
    EXPECT_NE(copiedOar, secondOar);
}

TEST_F(AssetsTemplate, WrittenTreeReadsBackToTheSameDescription) {
    SceneObject* boat = Engine::Instantiate(Boat());
    const Engine::Json written = Engine::ObjectTreeWriter().Write(*boat);
    // An asset reference is written as a path with the Resources/ prefix, although Resources::Load
    // takes the same path without it.
    EXPECT_EQ(written["components"][0]["fields"]["_settings"], "Resources/Settings/TestSettings");

    Engine::ObjectTreeReader reader("round trip");
    SceneObject* rebuilt = reader.Add(written, nullptr);
    // Add builds the objects and Finish completes the reading, so the rebuilt tree is compared
    // only after Finish has returned 0.
    EXPECT_EQ(reader.Finish(), 0);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(Engine::ObjectTreeWriter().Write(*rebuilt), written);
    // Comparing two written descriptions can't reveal something the writer leaves out of both, so
    // one inner reference is also checked on the live objects.
    EXPECT_EQ(rebuilt->GetComponent<TestMover>()->_target.get(), Child(*Child(*rebuilt, 0), 0)->transform());
}

TEST_F(AssetsTemplate, MalformedTemplateIsLoggedPreciselyAndBuildsWhatItCan) {
    // Loading succeeds although the contents are bad: the mistakes are reported when the tree is
    // built. The capture therefore starts after the load and counts only what Instantiate logs.
    auto wreck = Engine::Assets::Load<Template>("Templates/Malformed");
    ASSERT_NE(wreck, nullptr);
    Log::Capture log;
    SceneObject* instance = Engine::Instantiate(*wreck);
    ASSERT_NE(instance, nullptr);

    const std::string file = (DataFolder() / "Templates/Malformed.json").string();
    const std::string expected[] = {
        file + ": object \"Wreck\", field \"colour\": unknown object property",
        file + ": object \"Wreck\", field \"components[0]\": unknown component type \"NoSuchComponent\"",
        file + ": object \"Wreck\", field \"components[2]\": a component needs a \"type\" text",
        file + ": object \"Wreck\": an object description must be a JSON object, found 42",
        file + ": object \"Wreck/Plank\", field \"id\": id 1 is used twice in this file",
        file + ": object \"Wreck/Plank\", field \"layer\": expected a layer index 0 to 31 or a layer name",
        file + ": object \"Wreck/Plank\", field \"transform.position\": expected [x, y, z]",
        file + ": object \"Wreck\", component TestMover, field \"_speed\": expected a number",
        file +
            ": object \"Wreck\", component TestMover, field \"_target\": no object or component with id 99",
        file + ": object \"Wreck\", component TestMover, field \"_wings\": unknown field",
        file + ": object \"Wreck\", component TestMover, field \"\": unknown field",
    };
    for (const std::string& message : expected) {
        EXPECT_TRUE(log.Contains(Log::Level::Error, message)) << message;
    }
    // The loop proves that each expected message is there; the matching count of 11 proves that
    // nothing else was logged, such as a follow-up error for a part already reported.
    EXPECT_EQ(log.Count(Log::Level::Error), std::size(expected));

    // What was sound is built, with code defaults where the data was bad.
    ASSERT_EQ(instance->childCount(), 2u);
    // A bad entry does not stop the ones beside it: the second child still gets its mover with the
    // speed from the file.
    EXPECT_EQ(Child(*instance, 1)->GetComponent<TestMover>()->_speed, 4.0f);
    auto* mover = instance->GetComponent<TestMover>();
    ASSERT_NE(mover, nullptr);
    // The rejected text leaves the field at the value the class gives it in code, 1, and the
    // reference to the unknown id 99 stays null.
    EXPECT_EQ(mover->_speed, 1.0f);
    EXPECT_TRUE(mover->_target == nullptr);
}

TEST_F(AssetsTemplate, ComponentTemplateInstantiatesAsItsComponent) {
    auto settings = Engine::Resources::Load<TestSettings>("Settings/TestSettings");
    ASSERT_NE(settings, nullptr);
    // The typed template returns the component itself, so the caller does not have to search the
    // new object for it.
    TestEffect* effect = settings->vfx.Instantiate();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->name(), "Splash");
    EXPECT_EQ(effect->duration, 0.5f);

    // A template without the component: logged, and the stray copy goes at the end of the frame.
    Engine::TemplateOf<TestMover> wrong(settings->vfx.get());
    Log::Capture log;
    // The template is the same one as before, only wrapped under a component type that it lacks.
    // The object is still built before the mismatch is noticed, which is why a stray copy exists
    // until the frame ends.
    EXPECT_EQ(wrong.Instantiate(), nullptr);
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
    _world.Step(0.02f);
    // Two effects were created, one by each Instantiate. One remaining means the stray was removed
    // and the rightful one kept.
    EXPECT_EQ(Engine::FindObjectsOfType<TestEffect>().size(), 1u);
}

TEST_F(AssetsTemplate, SceneFileFillsTheSceneWithReferencesAcrossRoots) {
    Engine::Scene& harbour = _world.CreateScene("Harbour");
    std::vector<std::string> created;
    // The loader leaves the making of root objects to the callback, which lets the test record
    // that it is called once for each root, in file order.
    const auto roots = Engine::LoadSceneFile(DataFolder() / "Scenes/Harbour.json", [&](std::string name) {
        // The name is copied here because the next line moves it away.
        created.push_back(name);
        return SceneObject::Create(std::move(name));
    });
    ASSERT_TRUE(roots.has_value());
    ASSERT_EQ(roots->size(), 2u);
    EXPECT_THAT(created, ElementsAre("Pier", "Dinghy"));
    // Ids are shared by the whole scene file, so a component under one root can refer to another
    // root.
    EXPECT_EQ((*roots)[1]->GetComponent<TestMover>()->_home.get(), (*roots)[0]);
    // The hooks have already run when the loader returns, without a world step.
    EXPECT_THAT(Journal(), ElementsAre("Awake Dinghy speed 2", "OnEnable Dinghy"));
    (void)harbour;

    Log::Capture log;
    // A missing file gives an empty optional, which a caller can tell apart from a scene that has
    // no roots.
    EXPECT_FALSE(Engine::LoadSceneFile(DataFolder() / "Scenes/Missing.json", [](std::string name) {
                     return SceneObject::Create(std::move(name));
                 }).has_value());
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
}

// Template files written into a fresh assets folder.
using AssetsTemplateFiles = AssetsFolderTest;

// The `external` index asks for an object outside the tree, which a template instance can't
// supply. The second reference names id 1, the object itself, while the field wants a TestMover,
// so it resolves to that object's mover.
TEST_F(AssetsTemplateFiles, AReferenceOutOfTheFileIsAnErrorNotASilentNull) {
    WriteFile("Outside", R"({"object": {"name": "Boat", "id": 1, "components": [
        {"type": "TestMover", "fields": {"_home": {"external": 0}, "_partner": {"ref": 1}}}]}})");
    auto outside = Engine::Assets::Load<Template>("Outside");
    ASSERT_NE(outside, nullptr);
    Log::Capture log;
    SceneObject* instance = Engine::Instantiate(*outside);
    ASSERT_NE(instance, nullptr);
    auto* mover = instance->GetComponent<TestMover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_TRUE(mover->_home == nullptr);
    EXPECT_EQ(mover->_partner.get(), mover);
    EXPECT_TRUE(log.Contains(Log::Level::Error,
                             FileName("Outside") + ": object \"Boat\", component TestMover, field \"_home\": "
                                                   "no object outside this tree with index 0"));
    // A single error also shows that the reference to id 1 was resolved without complaint.
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
}

TEST_F(AssetsTemplateFiles, ASceneFilePlacesTemplatesWithIdsOfTheirOwnAndWakesThemWithTheScene) {
    // Both files use id 1: the copy's reference stays inside the copy, the scene's inside the scene.
    WriteFile("Buoy", R"({"object": {"name": "Buoy", "id": 1, "children": [
        {"name": "Lamp", "components": [{"type": "TestMover", "fields": {"_home": {"ref": 1}, "_speed": 5}}]}]}})");
    WriteFile("Bay", R"({"objects": [
        {"name": "Pier", "id": 1},
        {"template": "Buoy"},
        {"template": "Missing"},
        {"template": "Buoy", "colour": "red"},
        {"template": "Buoy", "name": "Far buoy", "transform": {"position": [4, 0, 2], "scale": [2, 2, 2]}},
        {"name": "Dinghy", "components": [{"type": "TestMover", "fields": {"_home": {"ref": 1}, "_speed": 2}}]}]})");
    Log::Capture log;
    const auto roots =
        Engine::LoadSceneFile(_root / "Bay.json", [](std::string name) { return SceneObject::Create(name); });
    ASSERT_TRUE(roots.has_value());
    // Six entries give four roots: the missing template and the entry with the extra `colour` key
    // are dropped whole. Later roots move up, so the far buoy is at index 2 and the dinghy at
    // index 3.
    ASSERT_EQ(roots->size(), 4u);
    EXPECT_EQ((*roots)[0]->name(), "Pier");
    SceneObject& buoy = *(*roots)[1];
    EXPECT_EQ(buoy.name(), "Buoy");
    EXPECT_EQ(buoy.GetChildObject(0)->GetComponent<TestMover>()->_home.get(), &buoy);
    // A copy renamed and placed where the entry says, its own references still inside it.
    SceneObject& farBuoy = *(*roots)[2];
    EXPECT_EQ(farBuoy.name(), "Far buoy");
    EXPECT_EQ(farBuoy.transform()->localPosition(), Engine::Vector3(4, 0, 2));
    EXPECT_EQ(farBuoy.transform()->localScale(), Engine::Vector3(2, 2, 2));
    EXPECT_EQ(farBuoy.GetChildObject(0)->GetComponent<TestMover>()->_home.get(), &farBuoy);
    // Id 1 was also used inside both placed buoys, yet the dinghy's reference still finds the
    // pier, because a placed template's ids don't leak into the scene's.
    EXPECT_EQ((*roots)[3]->GetComponent<TestMover>()->_home.get(), (*roots)[0]);
    // The copies' hooks waited until the whole scene was built, then ran in creation order.
    EXPECT_THAT(Journal(), ElementsAre("Awake Lamp speed 5", "OnEnable Lamp", "Awake Lamp speed 5",
                                       "OnEnable Lamp", "Awake Dinghy speed 2", "OnEnable Dinghy"));
    // A template that can't be loaded, and an entry with more than a name and a placement, are named
    // and left out.
    EXPECT_TRUE(log.Contains(Log::Level::Error,
                             FileName("Bay") + ": the placed template \"Missing\" can't be loaded"));
    EXPECT_EQ(log.Count(Log::Level::Error), 2u);
}

TEST_F(AssetsTemplateFiles, AChildEntryPlacesACopyOfATemplateUnderItsParent) {
    WriteFile("Body", R"({"object": {"name": "Body", "id": 1, "children": [
        {"name": "Arm", "components": [{"type": "TestMover", "fields": {"_home": {"ref": 1}, "_speed": 5}}]}]}})");
    // This template lists itself as a child. Unless the reader noticed that, building it would
    // never end.
    WriteFile("Loop", R"({"object": {"name": "Loop", "children": [{"template": "Loop"}]}})");
    WriteFile("Castaway", R"({"object": {"name": "Castaway", "id": 1, "children": [
        {"name": "Sensor"},
        {"template": "Body", "name": "Rig", "transform": {"position": [0, 1, 0]}},
        {"template": "Missing"},
        {"template": "Body", "colour": "red"},
        {"template": "Loop"},
        {"name": "Hat", "components": [{"type": "TestMover", "fields": {"_home": {"ref": 1}, "_speed": 2}}]}]}})");
    auto castaway = Engine::Assets::Load<Template>("Castaway");
    ASSERT_NE(castaway, nullptr);
    Log::Capture log;
    SceneObject* instance = Engine::Instantiate(*castaway);
    ASSERT_NE(instance, nullptr);
    // Of six child entries, the missing template and the one with the extra key are left out, so
    // Loop ends up at index 2 and Hat at index 3.
    ASSERT_EQ(instance->childCount(), 4u);
    EXPECT_EQ(instance->GetChildObject(0)->name(), "Sensor");
    // Renamed and placed as the entry says, its references inside the copy.
    SceneObject& rig = *instance->GetChildObject(1);
    EXPECT_EQ(rig.name(), "Rig");
    EXPECT_EQ(rig.transform()->localPosition(), Engine::Vector3(0, 1, 0));
    EXPECT_EQ(rig.GetChildObject(0)->GetComponent<TestMover>()->_home.get(), &rig);
    // A template placing itself stops at its first copy.
    EXPECT_EQ(instance->GetChildObject(2)->name(), "Loop");
    EXPECT_EQ(instance->GetChildObject(2)->childCount(), 0u);
    // Body also gives id 1 to its own root, but Hat's reference is resolved by the ids of the file
    // it is written in, so it finds the castaway.
    EXPECT_EQ(instance->GetChildObject(3)->GetComponent<TestMover>()->_home.get(), instance);
    // The copy's hooks ran with the whole tree's, in creation order.
    EXPECT_THAT(Journal(),
                ElementsAre("Awake Arm speed 5", "OnEnable Arm", "Awake Hat speed 2", "OnEnable Hat"));
    // The index in the message is the entry's position in the file, not the position of a built
    // child; index 2 among the built children is the Loop copy.
    EXPECT_TRUE(log.Contains(
        Log::Level::Error, FileName("Castaway") + ": object \"Castaway\", field \"children[2]\": the placed "
                                                  "template \"Missing\" can't be loaded"));
    // The error names Loop's own file, where the faulty entry stands, and not the file that placed
    // it.
    EXPECT_TRUE(log.Contains(Log::Level::Error, FileName("Loop") +
                                                    ": object \"Loop\", field \"children[0]\": "
                                                    "the placed template \"Loop\" places itself"));
    // The three errors are the missing template, the extra key and the self-placement.
    EXPECT_EQ(log.Count(Log::Level::Error), 3u);
}

// The id 7 is given by the placing entry, so the placing file can refer to the copy's root. It is
// separate from id 1, which Body gives the same object within its own file.
TEST_F(AssetsTemplateFiles, APlacedTemplateWithAnIdIsReferredToByTheFileThatPlacesIt) {
    WriteFile("Body", R"({"object": {"name": "Body", "id": 1, "children": [{"name": "Arm"}]}})");
    WriteFile("Level", R"({"object": {"name": "Level", "children": [
        {"template": "Body", "name": "Castaway", "id": 7},
        {"name": "Camera", "components": [{"type": "TestMover", "fields": {"_home": {"ref": 7}}}]}]}})");
    auto level = Engine::Assets::Load<Template>("Level");
    ASSERT_NE(level, nullptr);
    Log::Capture log;
    SceneObject* instance = Engine::Instantiate(*level);
    ASSERT_NE(instance, nullptr);
    ASSERT_EQ(instance->childCount(), 2u);
    EXPECT_EQ(instance->GetChildObject(1)->GetComponent<TestMover>()->_home.get(),
              instance->GetChildObject(0));
    EXPECT_EQ(log.Count(Log::Level::Error), 0u);
}

TEST_F(AssetsTemplateFiles, InstanceHooksRunParentFirstOnceTheTreeIsBuiltAndWaitUnderAnInactiveParent) {
    WriteFile("Tree",
              R"({"object": {"name": "Root", "components": [{"type": "TestMover", "fields": {"_speed": 2}}],
        "children": [{"name": "Child", "components": [{"type": "TestMover", "fields": {"_speed": 3}}],
            "children": [{"name": "Grand", "components": [{"type": "TestMover", "fields": {"_speed": 4}}]}]}]}})");
    auto tree = Engine::Assets::Load<Template>("Tree");
    ASSERT_NE(tree, nullptr);
    // The speeds 2, 3 and 4 mark the depth in the tree. An object gets both its hooks before its
    // child gets the first. The same list serves for a direct instance, a delayed one and a copy
    // of a live object.
    const std::vector<std::string> expected{"Awake Root speed 2",  "OnEnable Root",
                                            "Awake Child speed 3", "OnEnable Child",
                                            "Awake Grand speed 4", "OnEnable Grand"};
    SceneObject* instance = Engine::Instantiate(*tree);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->name(), "Root");
    EXPECT_EQ(Journal(), expected);

    Journal().clear();
    SceneObject* hidden = SceneObject::Create("Hidden");
    // The parent is switched off before the instance is made, so the instance is never active and
    // its hooks have to wait.
    hidden->SetActive(false);
    SceneObject* waiting = Engine::Instantiate(*tree, hidden->transform());
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(Journal().empty());
    // Activating the parent releases the waiting hooks of the whole tree, in the same order as a
    // direct instantiation.
    hidden->SetActive(true);
    EXPECT_EQ(Journal(), expected);

    Journal().clear();
    SceneObject* copy = Engine::Instantiate(*instance);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Root");
    EXPECT_EQ(Journal(), expected);
}

// A buoy's depth means something else in files than in code; the moored one inherits that.
class Buoy : public Engine::Behaviour {
public:
    float depth = 1.0f;
    static void Describe(Engine::ClassInfo<Buoy, Engine::Behaviour>& c) {
        c.Field("depth", &Buoy::depth);
        // Applied only to components read from a file, before the fields the file gives. A file
        // that leaves depth out gets 5, one that says 2 gets 2, and AddComponent leaves it at 1.
        c.FileDefaults([](Buoy& buoy) { buoy.depth = 5.0f; });
    }
};
class MooredBuoy : public Buoy {
public:
    int chain = 0;
    static void Describe(Engine::ClassInfo<MooredBuoy, Buoy>& c) {
        c.Field("chain", &MooredBuoy::chain);
        // Sets only its own field. The base class's file defaults are applied as well, so a moored
        // buoy read without fields has depth 5 and chain 3.
        c.FileDefaults([](MooredBuoy& buoy) { buoy.chain = 3; });
    }
};

TEST_F(AssetsTemplate, FileDefaultsFillWhatAFileLeavesOutAndCodeMadeComponentsKeepTheirOwn) {
    Engine::ComponentRegistry::Register<Buoy>("Buoy");
    Engine::ComponentRegistry::Register<MooredBuoy>("MooredBuoy");
    // The template is built straight from parsed JSON, so the text is the object description
    // itself, without the outer "object" key that template files have.
    const Template harbour(Engine::Json::Parse(R"({"name": "Harbour", "components": [
        {"type": "Buoy", "fields": {"depth": 2}}, {"type": "MooredBuoy"}]})"),
                           "Harbour.json");
    SceneObject* read = Engine::Instantiate(harbour);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetComponent<Buoy>()->depth, 2.0f);
    auto* moored = read->GetComponent<MooredBuoy>();
    EXPECT_EQ(moored->depth, 5.0f);
    EXPECT_EQ(moored->chain, 3);

    // A copy of a live object carries the values it has, not the file defaults.
    moored->chain = 7;
    read->GetComponent<Buoy>()->depth = 4.0f;
    SceneObject* copy = Engine::Instantiate(*read);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<Buoy>()->depth, 4.0f);
    EXPECT_EQ(copy->GetComponent<MooredBuoy>()->chain, 7);

    SceneObject* made = SceneObject::Create("Made");
    // Adding a component in code skips the file defaults of both classes, leaving depth at 1 and
    // chain at 0.
    EXPECT_EQ(made->AddComponent<MooredBuoy>()->depth, 1.0f);
    EXPECT_EQ(made->GetComponent<MooredBuoy>()->chain, 0);
}

} // namespace
