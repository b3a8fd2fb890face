/*
 * Each late tick divides the body's actual speed by the walker's movementSpeed, rounds and caps
 * the result, and hands it to the locomotion module if it moved far enough from the last one
 * written. The walker's speed and the cap both come from MainCharacterWalkerSpeedController, which
 * sets them together. Construct must run before the first tick, since the module pointer is used
 * there without a test.
 */
#include "idle_arcade/main_character/MainCharacterLocomotionRatioController.h"

#include "idle_arcade/character_modules/CharacterMovingModule.h"
#include "idle_arcade/characters/MainCharacterView.h"
#include "idle_arcade/main_character/MainCharacterWalkerSpeedController.h"
#include "idle_arcade/walkers/MainCharacterSimpleWalkerController.h"
#include "platform/engine/math/Vector.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace OrvelSDK::Modules::IdleArcade::Characters {

void MainCharacterLocomotionRatioController::Describe(
    Engine::ClassInfo<MainCharacterLocomotionRatioController,
                      OrvelCore::Game::Controllers::ControllerInternal, Di::ILateTickable>& c) {
    c.Inject("mainCharacter", &MainCharacterLocomotionRatioController::mainCharacter)
        .Inject("simpleWalkerController", &MainCharacterLocomotionRatioController::simpleWalkerController)
        .Inject("walkerSpeedController", &MainCharacterLocomotionRatioController::walkerSpeedController);
}

void MainCharacterLocomotionRatioController::Construct() {
    ControllerInternal::Construct();
    _locomotionMovingModule = &mainCharacter->GetModule<LocomotionCharacterMovingModule>();
}

// Works on hundredths: 0.125 becomes 12.5, whose floor 12 is even, so it gives 0.12; 0.375 becomes
// 37.5, whose floor 37 is odd, so it gives 0.38.
float MainCharacterLocomotionRatioController::RoundToHundredths(double value) {
    const double scaled = value * 100.0;
    const double below = std::floor(scaled);
    const double rest = scaled - below;
    double rounded = below;
    // For a negative odd floor fmod gives -1, so the test is against 0 and not for 1.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) {
        rounded = below + 1.0;
    }
    return static_cast<float>(rounded / 100.0);
}

void MainCharacterLocomotionRatioController::LateTick() {
    CharacterView* character = mainCharacter.get();
    Walkers::MainCharacterSimpleWalkerController* walker = simpleWalkerController.get();
    if (character == nullptr || walker == nullptr) {
        return;
    }
    float ratio = 0.0f;
    const float speed = walker->movementSpeed;
    // Without a walking speed there is nothing to compare with: the character shows standing.
    if (_locomotionMovingModule->isMoving && speed > 0.0f && std::isfinite(speed)) {
        const Physics::Rigidbody* body = character->rigidbody();
        const double actual =
            body != nullptr ? static_cast<double>(Engine::Magnitude(body->velocity())) : 0.0;
        ratio = RoundToHundredths(actual / static_cast<double>(speed));
    }
    // The cap comes after rounding: a body at 3 with a walker speed of 2 gives 1.5, and a cap of 1
    // makes it 1.
    ratio = std::min(ratio, walkerSpeedController->maxRatio);
    // _prev moves only on a write, so slow changes add up: from 0.50, a climb is written by 0.52
    // at the latest. Its start at -1 lets a first ratio of 0 through.
    if (std::abs(ratio - _prev) > 0.01f) {
        _prev = ratio;
        _locomotionMovingModule->SetRatio(ratio);
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Characters
