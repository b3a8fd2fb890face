#pragma once

#include <string>
#include <vector>

#include "foundation/behaviours/InjCoreBehaviour.h"
#include "foundation/tools/ActionPermissionAuditor.h"
#include "framework/kernel/config/VirtualCameraIdDataConfig.h"
#include "framework/levels_economy/cameras/VirtualCameraController.h"
#include "framework/levels_economy/cameras/VirtualCameraLink.h"
#include "platform/camera_rig/VirtualCamera.h"
#include "platform/di/Container.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactListeners.h"

namespace OrvelCore::Game::Cameras {

// A trigger volume that shows its virtual camera while a camera-switch user (an object tagged
// "VirtualCameraSwitchUser" with an IVirtualCameraSwitchUser on it or above it) stands in it, and,
// when so authored, returns to the main camera once the user leaves. Overlapping triggers of one
// kind share one class-wide count for the whole run: the first entered wins, and the camera returns
// only when every occupied trigger of the kind has been left. A trigger switched off or destroyed
// while occupied withdraws from the count without switching.
class VirtualCameraSwitchTrigger : public Core::InjCoreBehaviour, public Physics::ITriggerListener {
public:
    Engine::AssetRef<Configs::DataConfigs::VirtualCameraIdDataConfig> _idConfig;
    bool _onExitSwitchToMain = false;

    VirtualCameraController* virtualCameraController = nullptr;
    std::vector<Engine::Ref<VirtualCameraLink>> virtualCameraLinks;

    // Finds its camera among the links; a disabled trigger, or one whose id has no link (logged as
    // information), stays inert for its whole life.
    void Construct() override;

    // The own collider, looked up on first use.
    Physics::Collider* collider();
    std::string id() const;
    CameraRig::VirtualCamera* virtualCamera() const { return _camera.get(); }
    bool occupied() const { return _user != nullptr; }

    virtual void SetActiveCamera();
    virtual void SetActiveMainCamera();

    void OnTriggerEnter(Physics::Collider& other) override;
    void OnTriggerExit(Physics::Collider& other) override;

    // The shared count of the plain triggers.
    static Misc::ActionPermissionAuditor& enterAuditor();

    static void Describe(Engine::ClassInfo<VirtualCameraSwitchTrigger, Core::InjCoreBehaviour>& c);

protected:
    void OnDestroy() override;
    // The count this kind of trigger shares.
    virtual Misc::ActionPermissionAuditor& auditor() { return enterAuditor(); }

    Engine::Ref<CameraRig::VirtualCamera> _camera;

private:
    // The switch user of the collider's object or above it, when the object is tagged.
    static const void* UserOf(Physics::Collider& other);
    void Withdraw();

    Engine::Ref<Physics::Collider> _collider;
    const void* _user = nullptr;
    bool _listening = false;
};

// Makes its camera the temporary main camera while occupied, and gives the main camera back when
// left; its own class-wide count.
class VirtualCameraSwitchMainTrigger : public VirtualCameraSwitchTrigger {
public:
    static void Describe(Engine::ClassInfo<VirtualCameraSwitchMainTrigger, VirtualCameraSwitchTrigger>& c) {
        c.Name("VirtualCameraSwitchMainTrigger");
    }
    void SetActiveCamera() override;
    void SetActiveMainCamera() override;

    static Misc::ActionPermissionAuditor& mainEnterAuditor();

protected:
    Misc::ActionPermissionAuditor& auditor() override { return mainEnterAuditor(); }
};

} // namespace OrvelCore::Game::Cameras
