/*
 * Builds the camera scene that the camera tests share and gives them ways to extend and observe
 * it. A test adds its linked cameras first and then calls MakeController, which hands over the
 * links gathered so far; a camera added later has to be passed to the controller by pointer. From
 * then on the controller's signals collect in one list, and the brain can be asked which camera it
 * really shows.
 */
#pragma once

#include "foundation/cameras/MainCameraRef.h"
#include "foundation/signals/SignalHub.h"
#include "framework/kernel/config/VirtualCameraIdDataConfig.h"
#include "framework/levels_economy/cameras/VirtualCameraController.h"
#include "framework/levels_economy/cameras/VirtualCameraLink.h"
#include "platform/camera_rig/CameraBrain.h"
#include "platform/camera_rig/FramingBody.h"
#include "platform/camera_rig/NoiseStage.h"
#include "platform/camera_rig/VirtualCamera.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace CameraTests {

// The messages of one level, in order.
inline std::vector<std::string> Messages(const Log::Capture& log, Log::Level level = Log::Level::Error) {
    std::vector<std::string> messages;
    for (const Log::Entry& entry : log.entries()) {
        // Matches this level exactly, so more severe entries are left out too.
        if (entry.level == level) {
            messages.push_back(entry.message);
        }
    }
    return messages;
}

using OrvelCore::Game::Cameras::MainCameraRef;
using OrvelCore::Game::Cameras::VirtualCameraController;
using OrvelCore::Game::Cameras::VirtualCameraLink;
using OrvelCore::Game::Configs::DataConfigs::VirtualCameraIdDataConfig;

// A scene made by hand: the real camera with the rig's brain (cuts unless a test sets a blend) and
// linked virtual cameras by id, "Main" first with a framing body and a noise stage; `events`
// records the controller's signals.
class CameraSceneFixture : public ::testing::Test {
protected:
    CameraSceneFixture() {
        auto* object = Engine::SceneObject::Create("Main Camera");
        object->AddComponent<Engine::Camera>();
        brain = object->AddComponent<CameraRig::CameraBrain>();
        brain->defaultBlend.style = CameraRig::BlendDefinition::Style::Cut;
        mainCameraRef = object->AddComponent<MainCameraRef>();
        main = AddLinked("Main", {0, 10, -10});
        // Known starting values: the distance tests expect to come back to 12, and the shake tests
        // to fade to 0.
        main->sceneObject()->AddComponent<CameraRig::FramingBody>()->cameraDistance = 12.0f;
        main->sceneObject()->AddComponent<CameraRig::NoiseStage>()->amplitudeGain = 0.0f;
    }
    // The time scale is static and some tests stop it, so it is restored for the next test.
    ~CameraSceneFixture() override { Engine::Time::SetTimeScale(1.0f); }

    CameraRig::VirtualCamera* AddLinked(const std::string& id, Engine::Vector3 at, bool active = true) {
        auto* object = Engine::SceneObject::Create("VCam " + id);
        object->transform()->SetPosition(at);
        // Done before the components are added, so those of an inactive camera start on an
        // inactive object.
        object->SetActive(active);
        auto* camera = object->AddComponent<CameraRig::VirtualCamera>();
        auto* link = object->AddComponent<VirtualCameraLink>();
        link->_idConfig = Config(id);
        links.emplace_back(link);
        return camera;
    }
    // Gives the same object for the same id each time, so a link and a trigger that both name "A"
    // share one config. The map owns it, and the address holds while other ids are added.
    VirtualCameraIdDataConfig* Config(const std::string& id) {
        // A new id inserts an empty pointer here, which the check below then fills.
        auto& config = configs[id];
        if (!config) {
            config = std::make_unique<VirtualCameraIdDataConfig>();
            config->id = id;
        }
        return config.get();
    }
    // The controller as the scene context makes it.
    void MakeController() {
        controller = std::make_unique<VirtualCameraController>();
        controller->mainCameraRef = mainCameraRef;
        controller->virtualCameraLinks = links;
        controller->hub = &hub;
        // The fields are set before this call, and the listeners are added after it, so a signal
        // raised during construction is not recorded.
        controller->Construct();
        controller->onCameraSwitchStart.On([this] { events.push_back("start"); });
        controller->onCameraSwitchComplete.On([this] { events.push_back("complete"); });
        controller->onMainCameraActive.On([this] { events.push_back("main"); });
    }
    // Asks the brain, not the controller: the two can differ until the world has been stepped
    // after a switch.
    std::string Live() const {
        const CameraRig::VirtualCamera* live = brain->activeVirtualCamera();
        return live != nullptr ? live->name() : "none";
    }

    // Members are destroyed in reverse order: the controller goes before the hub and the world it
    // works with, and the configs that the links refer to go last.
    std::map<std::string, std::unique_ptr<VirtualCameraIdDataConfig>> configs;
    Engine::World world;
    OrvelSignals::SignalHub hub{"Scene"};
    CameraRig::CameraBrain* brain = nullptr;
    MainCameraRef* mainCameraRef = nullptr;
    CameraRig::VirtualCamera* main = nullptr;
    std::vector<Engine::Ref<VirtualCameraLink>> links;
    std::unique_ptr<VirtualCameraController> controller;
    std::vector<std::string> events;
};

} // namespace CameraTests
