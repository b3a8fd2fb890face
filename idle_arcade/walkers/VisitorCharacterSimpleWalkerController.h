#pragma once

#include "idle_arcade/walkers/IASimpleWalkerController.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelSDK::Modules::IdleArcade::Walkers {

// A walker whose input's axes are the character's own right and forward.
class VisitorCharacterSimpleWalkerController : public IASimpleWalkerController {
public:
    static void
    Describe(Engine::ClassInfo<VisitorCharacterSimpleWalkerController, IASimpleWalkerController>& c) {
        c.Name("VisitorCharacterSimpleWalkerController");
    }

protected:
    Engine::Vector3 CalculateMovementDirectionInternal() override;
};

} // namespace OrvelSDK::Modules::IdleArcade::Walkers
