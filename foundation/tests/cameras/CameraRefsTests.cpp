/*
 * Covers components that hand out references to cameras, a brain and a rect transform, and their
 * registration for authored files. The references are found by searching the scene objects, so the
 * tests build small hierarchies and compare the returned pointers. One test steps the world to see
 * a configured update mode reach the brain, and another reads the same setting from JSON.
 */
#include "foundation/cameras/CameraReferenceTypes.h"
#include "foundation/cameras/CanvasesRef.h"
#include "foundation/cameras/MainCameraRef.h"

#include "foundation/event_catchers/EventCatcher.h"
#include "foundation/event_catchers/EventCatcherTypes.h"
#include "platform/camera_rig/CameraBrain.h"
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/ui/rect/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using CameraRig::BrainUpdateMethod;
using OrvelCore::Game::Cameras::CanvasesRef;
using OrvelCore::Game::Cameras::MainCameraRef;

TEST(CameraRefs, MainCameraRefHandsOutItsCameraAndBrainAndSetsTheBrainModeAtStart) {
    Engine::World world;
    auto* object = Engine::SceneObject::Create("Main Camera");
    auto* reference = object->AddComponent<MainCameraRef>();
    // Asking before a camera exists gives null, and that result must not stick, since the camera
    // is added only afterwards.
    EXPECT_EQ(reference->camera(), nullptr);
    auto* camera = object->AddComponent<Engine::Camera>();
    auto* brain = object->AddComponent<CameraRig::CameraBrain>();
    EXPECT_EQ(reference->camera(), camera) << "looked up again while none was found";
    // The reference converts implicitly to either pointer type, and the type of the variable
    // selects the conversion.
    Engine::Camera* asCamera = *reference;
    CameraRig::CameraBrain* asBrain = *reference;
    EXPECT_EQ(asCamera, camera);
    EXPECT_EQ(asBrain, brain);

    reference->_brainUpdateMethod = BrainUpdateMethod::FixedUpdate;
    // Setting the field alone changes nothing on the brain, which still has LateUpdate. The value
    // is applied during the first world step.
    EXPECT_EQ(brain->updateMethod(), BrainUpdateMethod::LateUpdate);
    world.Step(0.02f);
    EXPECT_EQ(brain->updateMethod(), BrainUpdateMethod::FixedUpdate);
}

TEST(CameraRefs, CanvasesRefFindsTheFirstCameraBelowTheRootAndItsRect) {
    Engine::World world;
    auto* root = Engine::SceneObject::Create("UI");
    UI::RectTransform& rect = UI::RectOf(*root);
    auto* canvases = root->AddComponent<CanvasesRef>();
    auto* holder = Engine::SceneObject::Create("Holder", root->transform());
    // This camera sits two levels down but under the first child, while the other one is a direct
    // child created later. Expecting this one fixes the search as depth first; a search level by
    // level would return the other camera.
    auto* first =
        Engine::SceneObject::Create("UI Camera", holder->transform())->AddComponent<Engine::Camera>();
    Engine::SceneObject::Create("Other Camera", root->transform())->AddComponent<Engine::Camera>();
    EXPECT_EQ(canvases->cameraUI(), first);
    // The rect is the one on the root object itself, next to the component, and not one found
    // below it.
    EXPECT_EQ(canvases->rectTransform(), &rect);
    UI::RectTransform* converted = *canvases;
    EXPECT_EQ(converted, &rect);
}

} // namespace

namespace {

TEST(CameraRefs, TheReferencesAndCatchersAreKnownToAuthoredFiles) {
    OrvelCore::Game::Cameras::RegisterCameraReferenceTypes();
    OrvelCore::Game::Tools::EventCatcherService::RegisterEventCatcherTypes();
    for (const char* name : {"MainCameraRef", "CanvasesRef", "EventCatcher", "EventCatcherRepeater"}) {
        // The name is streamed into the failure message because the loop would otherwise not tell
        // which type was missing.
        EXPECT_NE(Engine::ComponentRegistry::Find(name), nullptr) << name;
    }
    Engine::World world;
    auto* reference = Engine::SceneObject::Create("Main Camera")->AddComponent<MainCameraRef>();
    Engine::ReadContext context("Scene.json");
    // The enum is authored by name here, and the zero error count confirms that the reader
    // accepted that form.
    Engine::FieldsOf<MainCameraRef>().Read(Engine::Json{{"_brainUpdateMethod", "FixedUpdate"}}, *reference,
                                           context);
    EXPECT_EQ(context.errorCount(), 0);
    EXPECT_EQ(reference->_brainUpdateMethod, BrainUpdateMethod::FixedUpdate);

    // The catcher keeps its event trigger's authored entries.
    const auto& fields =
        Engine::FieldsOf<OrvelCore::Game::Tools::EventCatcherService::EventCatcher>().entries();
    // This stops the test before fields[0] is read from an empty list, and it also pins that the
    // catcher exposes a single authored field.
    ASSERT_EQ(fields.size(), 1U);
    EXPECT_EQ(fields[0].name, "triggers");
}

} // namespace
