#include "foundation/cameras/CanvasesRef.h"
#include "foundation/cameras/MainCameraRef.h"

#include "platform/camera_rig/CameraBrain.h"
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
    EXPECT_EQ(reference->camera(), nullptr);
    auto* camera = object->AddComponent<Engine::Camera>();
    auto* brain = object->AddComponent<CameraRig::CameraBrain>();
    EXPECT_EQ(reference->camera(), camera) << "looked up again while none was found";
    Engine::Camera* asCamera = *reference;
    CameraRig::CameraBrain* asBrain = *reference;
    EXPECT_EQ(asCamera, camera);
    EXPECT_EQ(asBrain, brain);

    reference->_brainUpdateMethod = BrainUpdateMethod::FixedUpdate;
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
    auto* first =
        Engine::SceneObject::Create("UI Camera", holder->transform())->AddComponent<Engine::Camera>();
    Engine::SceneObject::Create("Other Camera", root->transform())->AddComponent<Engine::Camera>();
    EXPECT_EQ(canvases->cameraUI(), first);
    EXPECT_EQ(canvases->rectTransform(), &rect);
    UI::RectTransform* converted = *canvases;
    EXPECT_EQ(converted, &rect);
}

} // namespace
