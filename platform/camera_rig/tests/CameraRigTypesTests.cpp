/*
 * Checks that the four rig components can be found in the component registry by name and that
 * their fields are filled from JSON. Each part of the test adds one component to a scene object,
 * passes a small JSON object to Read and compares the resulting members with the values written
 * there.
 */
#include "platform/camera_rig/CameraRigTypes.h"

#include "platform/camera_rig/CameraBrain.h"
#include "platform/camera_rig/FramingBody.h"
#include "platform/camera_rig/NoiseStage.h"
#include "platform/camera_rig/VirtualCamera.h"
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"

#include <gtest/gtest.h>

namespace {

using Engine::Json;

// Fills target through the field table of T; a read problem counted in the context fails the test
// under the type's name, but the test goes on.
template <typename T>
void Read(const Json& json, T& target) {
    Engine::ReadContext context("Rig.json");
    Engine::FieldsOf<T>().Read(json, target, context);
    EXPECT_EQ(context.errorCount(), 0) << typeid(T).name();
}

TEST(CameraRigTypes, ComponentsAreKnownByNameAndReadTheirAuthoredFields) {
    CameraRig::RegisterCameraRigTypes();
    // The repeated call checks that registering twice leaves the lookups below working.
    CameraRig::RegisterCameraRigTypes();
    for (const char* name : {"VirtualCamera", "FramingBody", "NoiseStage", "CameraBrain"}) {
        EXPECT_NE(Engine::ComponentRegistry::Find(name), nullptr) << name;
    }
    Engine::World world;
    Engine::SceneObject* object = Engine::SceneObject::Create("Rig");
    auto* camera = object->AddComponent<CameraRig::VirtualCamera>();
    Read(Json{{"priority", 20}, {"lens", {{"fieldOfView", 35.0}, {"orthographicSize", 3.0}}}}, *camera);
    EXPECT_EQ(camera->priority, 20);
    EXPECT_EQ(camera->lens.fieldOfView, 35.0f);
    EXPECT_EQ(camera->lens.orthographicSize, 3.0f);

    auto* framing = object->AddComponent<CameraRig::FramingBody>();
    Read(Json{{"cameraDistance", 14.0}, {"trackedObjectOffset", {0.0, 1.0, 0.0}}, {"damping", 0.5}},
         *framing);
    EXPECT_EQ(framing->cameraDistance, 14.0f);
    EXPECT_EQ(framing->trackedObjectOffset, Engine::Vector3(0, 1, 0));

    auto* noise = object->AddComponent<CameraRig::NoiseStage>();
    Read(Json{{"positionAmplitude", {0.1, 0.2, 0.3}}, {"frequency", 2.0}, {"amplitudeGain", 0.0}}, *noise);
    EXPECT_EQ(noise->positionAmplitude, Engine::Vector3(0.1f, 0.2f, 0.3f));
    // An authored zero has to arrive as zero, not be taken for an absent field.
    EXPECT_EQ(noise->amplitudeGain, 0.0f);

    auto* brain = Engine::SceneObject::Create("Main Camera")->AddComponent<CameraRig::CameraBrain>();
    // Enumerations are given by name, and the blend is a nested object with fields of its own.
    Read(Json{{"updateMethod", "FixedUpdate"}, {"defaultBlend", {{"style", "Cut"}, {"time", 1.5}}}}, *brain);
    EXPECT_EQ(brain->updateMethod(), CameraRig::BrainUpdateMethod::FixedUpdate);
    EXPECT_EQ(brain->defaultBlend.style, CameraRig::BlendDefinition::Style::Cut);
    EXPECT_EQ(brain->defaultBlend.time, 1.5f);
}

} // namespace
