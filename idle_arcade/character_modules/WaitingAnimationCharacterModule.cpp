/*
 * Repeats a waiting animation from a coroutine. Run and Stop share one routine handle and both end
 * the routine it holds first, so two never play at once.
 */
#include "idle_arcade/character_modules/WaitingAnimationCharacterModule.h"

#include "idle_arcade/characters/CharacterView.h"
#include "platform/engine/random/Random.h"

namespace OrvelSDK::Modules::IdleArcade::Characters {

namespace {

constexpr int kEndless = -1;

} // namespace

void SimpleWaitingAnimationCharacterModule::Run() {
    StopRoutine(_routine);
    _routine = StartRoutine(Waiting());
}

void SimpleWaitingAnimationCharacterModule::Stop() {
    StopRoutine(_routine);
    _routine = {};
    if (CharacterView* view = character()) {
        view->SetIdle();
    }
}

Engine::Routine SimpleWaitingAnimationCharacterModule::Waiting() {
    co_await Engine::WaitForSeconds{Engine::Random::Range(_startDelayMinMax.x, _startDelayMinMax.y)};
    // A _loops of 0 ends the routine after the start delay with nothing played.
    while (_loops > 0 || _loops == kEndless) {
        if (OrvelCore::Game::Misc::AnimatorParameterApplier* waiting = _waiting.get()) {
            waiting->Apply();
        }
        co_await Engine::WaitForSeconds{Engine::Random::Range(_timeGapMinMax.x, _timeGapMinMax.y)};
        // Counted after the gap, so with 3 left, a stop during the first gap still leaves 3. The
        // endless -1 must not be decremented, or -2 would end the loop.
        if (_loops > 0) {
            --_loops;
        }
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Characters
