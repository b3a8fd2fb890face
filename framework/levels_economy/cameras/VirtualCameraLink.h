#pragma once

#include <string>

#include "framework/kernel/config/VirtualCameraIdDataConfig.h"
#include "platform/camera_rig/VirtualCamera.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"

namespace OrvelCore::Game::Cameras {

// Gives the virtual camera on its object its string id, so that code finds it among the scene's
// links.
class VirtualCameraLink : public Engine::Component {
public:
    Engine::AssetRef<Configs::DataConfigs::VirtualCameraIdDataConfig> _idConfig;

    // The id of its id config; empty without one.
    std::string id() const;
    // The virtual camera of the same object, looked up on first use (and again while the one found
    // is gone).
    CameraRig::VirtualCamera* virtualCamera();

    static void Describe(Engine::ClassInfo<VirtualCameraLink, Engine::Component>& c);

private:
    Engine::Ref<CameraRig::VirtualCamera> _virtualCamera;
};

} // namespace OrvelCore::Game::Cameras
