/*
 * Builds the movement direction from the character's own axes, so the same input walks another way
 * once the character has turned.
 */
#include "idle_arcade/walkers/VisitorCharacterSimpleWalkerController.h"

namespace OrvelSDK::Modules::IdleArcade::Walkers {

Engine::Vector3 VisitorCharacterSimpleWalkerController::CalculateMovementDirectionInternal() {
    const Engine::Transform& own = *trs();
    const Walker::WalkerInput& input = *characterInput();
    return own.right() * input.horizontalInput() + own.forward() * input.verticalInput();
}

} // namespace OrvelSDK::Modules::IdleArcade::Walkers
