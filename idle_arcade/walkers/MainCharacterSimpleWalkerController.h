#pragma once

#include "foundation/cameras/MainCameraRef.h"
#include "idle_arcade/walkers/IASimpleWalkerController.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace OrvelSDK::Modules::IdleArcade::Walkers {

// The player's walker: the input's axes map onto the main camera's right and forward laid onto the
// walker's ground plane, so that pushing the stick up walks away from the camera whatever its tilt.
// Walking can be turned off (the character then stands, gravity aside).
class MainCharacterSimpleWalkerController : public IASimpleWalkerController, public Di::IInjectable {
public:
    static void
    Describe(Engine::ClassInfo<MainCharacterSimpleWalkerController, IASimpleWalkerController>& c) {
        c.Name("MainCharacterSimpleWalkerController")
            .Field("_isTurnedOn", &MainCharacterSimpleWalkerController::_isTurnedOn)
            .InjectOptional("mainCameraRef", &MainCharacterSimpleWalkerController::mainCameraRef);
    }

    Engine::Ref<OrvelCore::Game::Cameras::MainCameraRef> mainCameraRef;
    bool _isTurnedOn = true;

    void TurnOffMovement() { _isTurnedOn = false; }
    void TurnOnMovement() { _isTurnedOn = true; }
    bool isTurnedOn() const { return _isTurnedOn; }

protected:
    Engine::Vector3 CalculateMovementDirectionInternal() override;
};

} // namespace OrvelSDK::Modules::IdleArcade::Walkers
