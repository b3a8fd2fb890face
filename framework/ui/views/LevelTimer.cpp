/*
 * Counts a level's seconds down in a coroutine and redraws the label after each change. SetSec and
 * the routine both keep _sec at 0 or above and go through Refresh, while Run replaces the routine
 * it started before, so two countdowns don't share _sec.
 */
#include "framework/ui/views/LevelTimer.h"

#include "platform/ui/text/Text.h"

#include <algorithm>
#include <cstdio>

namespace OrvelCore::Game::UI {

void LevelTimer::Describe(Engine::ClassInfo<LevelTimer, Engine::Behaviour>& c) {
    c.Name("LevelTimer");
    c.Field("_txtTimer", &LevelTimer::_txtTimer)
        .Field("_normalColor", &LevelTimer::_normalColor)
        .Field("_warningColor", &LevelTimer::_warningColor)
        .Field("_sec", &LevelTimer::_sec);
}

std::string LevelTimer::Text(int seconds) {
    // Whole hours drop out: 3725 s gives 62 % 60 = 2 minutes and 5 seconds, so "02:05".
    const int minutes = (seconds / 60) % 60;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds % 60);
    return text;
}

void LevelTimer::SetSec(int value) {
    _sec = std::max(value, 0);
    Refresh();
}

void LevelTimer::Refresh() {
    if (_txtTimer == nullptr) {
        return;
    }
    _txtTimer->SetText(Text(_sec));
    if (_sec <= 5) {
        _txtTimer->SetColor(_sec % 2 != 0 ? _warningColor : _normalColor);
    }
}

void LevelTimer::Run() {
    if (_sec > 0) {
        StopRoutine(_routine);
        _routine = StartRoutine(CountDown());
    }
}

void LevelTimer::Stop() {
    StopRoutine(_routine);
    Refresh();
}

Engine::Routine LevelTimer::CountDown() {
    do {
        // Waiting comes first, so from 3 the label steps through 2, 1 and 0.
        co_await Engine::WaitForSeconds{1.0f};
        _sec = std::max(_sec - 1, 0);
        Refresh();
    } while (_sec > 0);
    _onComplete.Dispatch();
}

} // namespace OrvelCore::Game::UI
