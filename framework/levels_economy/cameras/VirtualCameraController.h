#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/cameras/MainCameraRef.h"
#include "foundation/signals/TheSignal.h"
#include "framework/kernel/controllers/InSceneController.h"
#include "framework/levels_economy/cameras/VirtualCameraLink.h"
#include "platform/camera_rig/CameraBrain.h"
#include "platform/camera_rig/VirtualCamera.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace OrvelCore::Game::Cameras {

// The scene's virtual cameras by string id, and which of them is shown: the main camera ("Main",
// or a temporary main a trigger set), a chosen camera for a while and then back, or a trigger's
// camera. A camera is switched by activating its object and deactivating the previous one's; the
// rig's brain then blends to it, and the controller announces the start of each switch and, after
// the blend in unscaled time, its completion.
class VirtualCameraController : public Controllers::InSceneController, public Di::IInitializable {
public:
    static void Describe(
        Engine::ClassInfo<VirtualCameraController, Controllers::InSceneController, Di::IInitializable>& c) {
        c.Inject("mainCameraRef", &VirtualCameraController::mainCameraRef)
            .Inject("virtualCameraLinks", &VirtualCameraController::virtualCameraLinks);
    }

    static constexpr const char* kMainId = "Main";
    // Tween ids of the delayed completion and of the timed return.
    static const int BlendId;
    static const int ActivateId;

    Engine::Ref<MainCameraRef> mainCameraRef;
    // The scene's links, read in Construct.
    std::vector<Engine::Ref<VirtualCameraLink>> virtualCameraLinks;

    OrvelSignals::TheSignal<> onCameraSwitchStart;
    OrvelSignals::TheSignal<> onCameraSwitchComplete;
    OrvelSignals::TheSignal<> onMainCameraActive;

    ~VirtualCameraController() override;

    void Construct() override;
    void Initialize() override {}
    void Dispose() override;

    // The camera, or null after logging "Does not contain virtual camera with id " and the id.
    CameraRig::VirtualCamera* Get(const std::string& id);
    // A taken id logs "Already have virtual camera with such id: " and the id, keeping the first.
    void Add(const std::string& id, CameraRig::VirtualCamera* camera);
    void Remove(const std::string& id);
    void SetFollow(Engine::Transform* follow, const std::vector<std::string>& ids);

    // The temporary main while one is set and alive, else the registered one.
    CameraRig::VirtualCamera* main();
    bool isMainActive();
    CameraRig::VirtualCamera* activeVCam() const { return _activeVCam.get(); }

    // Shows the camera. Nothing for the camera already active, or for none (an unknown id keeps
    // the camera shown).
    void SetActive(CameraRig::VirtualCamera* camera);
    void SetActive(const std::string& id);
    void SetActiveMain();
    // Shows the camera at once and, delay + duration unscaled seconds later, the one shown before.
    void SetActive(CameraRig::VirtualCamera* camera, float duration, float delay = 0.0f);
    void TryActivateMain();
    void SetTempMain(CameraRig::VirtualCamera* camera, const void* setter);
    void ResetTempMain(CameraRig::VirtualCamera* camera, const void* setter);

private:
    CameraRig::VirtualCamera* registeredMain();
    void Release();
    void OnCameraActivated();
    static void SetObjectActive(CameraRig::VirtualCamera* camera, bool value);

    std::map<std::string, Engine::Ref<CameraRig::VirtualCamera>> _cameras;
    Engine::Ref<CameraRig::VirtualCamera> _registeredMain;
    Engine::Ref<CameraRig::VirtualCamera> _tempMain;
    const void* _tempMainSetter = nullptr;
    Engine::Ref<CameraRig::VirtualCamera> _activeVCam;
    Engine::Ref<CameraRig::CameraBrain> _brain;
    CameraRig::RigEvent<CameraRig::VirtualCamera*, CameraRig::VirtualCamera*>::Handle _brainListener = 0;
};

} // namespace OrvelCore::Game::Cameras
