#pragma once

#include "foundation/signals/TheSignal.h"
#include "framework/kernel/controllers/ControllerInternal.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <vector>

namespace OrvelSDK::Modules::IdleArcade {

namespace Products {
class InteractorCharacterProductCarriersController;
}

namespace Visitors {
class VisitorsStackingsCollection;
}

namespace Walkers {
class MainCharacterSimpleWalkerController;
}

namespace Characters {

class LocomotionCharacterMovingModule;
class MainCharacterSpeedModule;
class MainCharacterView;

// Keeps the player's walking speed and the cap of its locomotion blend in step with what it carries
// (its visitors and its products): a loaded player walks (blend at most the walking ratio), an
// empty-handed one runs. It follows the carried visitors, the carriers and the speed module until its
// context ends.
class MainCharacterWalkerSpeedController : public OrvelCore::Game::Controllers::ControllerInternal,
                                           public Di::IInitializable {
public:
    static void
    Describe(Engine::ClassInfo<MainCharacterWalkerSpeedController,
                               OrvelCore::Game::Controllers::ControllerInternal, Di::IInitializable>& c);

    Visitors::VisitorsStackingsCollection* visitorsStackingsCollection = nullptr;
    Products::InteractorCharacterProductCarriersController* productCarriersController = nullptr;
    Engine::Ref<Walkers::MainCharacterSimpleWalkerController> simpleWalkerController;
    Engine::Ref<MainCharacterView> mainCharacter;

    // The most the locomotion blend may show now.
    float maxRatio = 1.0f;

    void Construct() override;
    void Initialize() override;
    void Dispose() override;

    void Validate();

private:
    MainCharacterSpeedModule* _speedModule = nullptr;
    LocomotionCharacterMovingModule* _locomotionMovingModule = nullptr;
    std::vector<OrvelSignals::TheSignal<>::CallbackPtr> _subscriptions;
};

} // namespace Characters
} // namespace OrvelSDK::Modules::IdleArcade
