#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace OrvelSDK::Modules::IdleArcade::Characters {

class MainCharacterView;

// The place of the player's speed upgrade; the speed module follows the upgrade itself, so it does
// nothing yet.
class MainCharacterSpeedUpgradeController : public OrvelCore::Game::Controllers::ControllerInternal {
public:
    static void Describe(Engine::ClassInfo<MainCharacterSpeedUpgradeController,
                                           OrvelCore::Game::Controllers::ControllerInternal>& c) {
        c.Inject("mainCharacterView", &MainCharacterSpeedUpgradeController::mainCharacterView);
    }

    Engine::Ref<MainCharacterView> mainCharacterView;
};

} // namespace OrvelSDK::Modules::IdleArcade::Characters
