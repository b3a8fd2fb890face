#pragma once

#include "foundation/signals/TheSignal.h"
#include "foundation/ui/ILevelTimer.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/routines/Routine.h"

#include <string>

namespace UI {
class Text;
} // namespace UI

namespace OrvelCore::Game::UI {

// A level's countdown in whole seconds, shown as "mm:ss" (hours are not shown); from 5 s down the
// text blinks between the warning colour (odd seconds) and the normal one (even seconds).
class LevelTimer : public Engine::Behaviour, public ILevelTimer {
public:
    Engine::Ref<::UI::Text> _txtTimer;
    Engine::Color _normalColor = Engine::Color::white();
    Engine::Color _warningColor = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
    int _sec = 0;

    int sec() const override { return _sec; }
    // Clamped to 0 and above, then shown.
    void SetSec(int value) override;
    // Counts down once a second of scaled time while above 0, then dispatches onComplete.
    void Run() override;
    void Stop() override;
    OrvelSignals::TheSignal<>& onComplete() override { return _onComplete; }

    // "mm:ss" of the seconds.
    static std::string Text(int seconds);

    static void Describe(Engine::ClassInfo<LevelTimer, Engine::Behaviour>& c);

private:
    void Refresh();
    Engine::Routine CountDown();

    OrvelSignals::TheSignal<> _onComplete;
    Engine::RoutineHandle _routine;
};

} // namespace OrvelCore::Game::UI
