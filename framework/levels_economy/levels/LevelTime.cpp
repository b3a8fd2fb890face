/*
 * Stamps four moments of a level with the engine's time and derives durations by subtraction. The
 * Record methods overwrite their stamp on each call, and the getters read the clock only while a
 * finish or end stamp is unset.
 */
#include "framework/levels_economy/levels/LevelTime.h"

#include "platform/engine/core/Time.h"
#include "platform/log/Log.h"

#include <string>

namespace OrvelCore::Game::Levels {

void LevelTime::RecordToInitialize() {
    initializeTimestamp = Engine::Time::time();
}

void LevelTime::RecordToPlay() {
    playTimestamp = Engine::Time::time();
}

void LevelTime::RecordToFinish() {
    finishTimestamp = Engine::Time::time();
}

void LevelTime::RecordToEnd() {
    endTimestamp = Engine::Time::time();
}

// Maps an unset stamp to the current time: -1 gives now, while 0 counts as a real stamp and is
// returned as it is.
float LevelTime::OrNow(float stamp) {
    return stamp <= -1.0f ? Engine::Time::time() : stamp;
}

// With initialize at 10 and no end stamp, a call at time 25 gives 15 and keeps growing; once the
// end is stamped at 40 it stays at 30.
float LevelTime::GetLevelTime() const {
    return OrNow(endTimestamp) - initializeTimestamp;
}

float LevelTime::GetPlayTime() const {
    return OrNow(endTimestamp) - playTimestamp;
}

float LevelTime::GetLevelTimeTillFinish() const {
    return OrNow(finishTimestamp) - initializeTimestamp;
}

float LevelTime::GetPlayTimeTillFinish() const {
    return OrNow(finishTimestamp) - playTimestamp;
}

void LevelTime::Log() const {
    ::Log::Info(std::string("Level times: ") +
                ::Log::Format("Play time till Finish: {0}. ", GetPlayTimeTillFinish()) +
                ::Log::Format("Play time: {0}. ", GetPlayTime()) +
                ::Log::Format("Level time till Finish: {0}. ", GetLevelTimeTillFinish()) +
                ::Log::Format("Level time: {0}.", GetLevelTime()));
}

} // namespace OrvelCore::Game::Levels
