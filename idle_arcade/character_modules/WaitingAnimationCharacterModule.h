#pragma once

#include "foundation/animation/AnimatorParameterApplier.h"
#include "idle_arcade/characters/CharacterModule.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/routines/Routine.h"

namespace OrvelSDK::Modules::IdleArcade::Characters {

// Idle animations a waiting character plays now and then.
class WaitingAnimationCharacterModule : public CharacterModule {
public:
    static void Describe(Engine::ClassInfo<WaitingAnimationCharacterModule, CharacterModule>& c) {
        c.Name("WaitingAnimationCharacterModule");
    }

    virtual void Run() = 0;
    // Empty here.
    virtual void Stop() {}
};

// Plays the waiting parameter after a random start delay, then again after each random gap (scaled
// seconds), _loops times in all (-1: for ever). The count left is kept, so a later Run goes on with it.
class SimpleWaitingAnimationCharacterModule : public WaitingAnimationCharacterModule {
public:
    static void
    Describe(Engine::ClassInfo<SimpleWaitingAnimationCharacterModule, WaitingAnimationCharacterModule>& c) {
        using Self = SimpleWaitingAnimationCharacterModule;
        c.Name("SimpleWaitingAnimationCharacterModule")
            .Field("_waiting", &Self::_waiting)
            .Field("_startDelayMinMax", &Self::_startDelayMinMax)
            .Field("_timeGapMinMax", &Self::_timeGapMinMax)
            .Field("_loops", &Self::_loops);
    }

    Engine::Ref<OrvelCore::Game::Misc::AnimatorParameterApplier> _waiting;
    Engine::Vector2 _startDelayMinMax{0.5f, 1.0f};
    Engine::Vector2 _timeGapMinMax{3.0f, 6.0f};
    int _loops = -1;

    // Starts the routine on this module (a running one is replaced).
    void Run() override;
    // Stops the routine and puts the character into its idle.
    void Stop() override;
    bool running() const { return _routine.running(); }

private:
    Engine::Routine Waiting();

    Engine::RoutineHandle _routine;
};

} // namespace OrvelSDK::Modules::IdleArcade::Characters
