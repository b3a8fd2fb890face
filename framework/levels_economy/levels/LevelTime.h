#pragma once

namespace OrvelCore::Game::Levels {

// The stamps of a level's life in seconds of scaled game time; a finish or end stamp of -1 or less is
// not stamped yet and stands for the current time in the durations.
class LevelTime {
public:
    float initializeTimestamp = 0.0f;
    float playTimestamp = 0.0f;
    float finishTimestamp = -1.0f;
    float endTimestamp = -1.0f;

    void RecordToInitialize();
    void RecordToPlay();
    void RecordToFinish();
    void RecordToEnd();

    // end - initialize, end - play, finish - initialize, finish - play.
    float GetLevelTime() const;
    float GetPlayTime() const;
    float GetLevelTimeTillFinish() const;
    float GetPlayTimeTillFinish() const;

    // One line: "Level times: Play time till Finish: {0}. Play time: {0}. Level time till Finish: {0}.
    // Level time: {0}."
    void Log() const;

private:
    static float OrNow(float stamp);
};

} // namespace OrvelCore::Game::Levels
