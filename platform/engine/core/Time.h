#pragma once

// The clock of the current world (see World). Scaled values follow timeScale (0 pauses them); the
// unscaled ones follow the frame steps the world is given; nothing here reads the wall clock.
// Inside a physics step, deltaTime and time report the fixed step and the physics time.
namespace Engine::Time {

float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();
// The fixed step in unscaled seconds (fixedDeltaTime / timeScale while the time scale is positive).
float fixedUnscaledDeltaTime();
// Scaled seconds since the world started (the physics time inside a physics step).
float time();
double timeAsDouble();
float fixedTime();
float unscaledTime();
// Real seconds since the world started.
double realtimeSinceStartup();
int frameCount();
float timeScale();
bool inFixedTimeStep();
// The longest scaled frame time a single frame may report (default 1/3 s).
float maximumDeltaTime();
// Frames per second the run aims at (default 60); RunFrames steps by its inverse.
int targetFrameRate();

// Negative values are refused with an error.
void SetTimeScale(float value);
// Values at or below zero are refused with an error.
void SetFixedDeltaTime(float value);
void SetMaximumDeltaTime(float value);
void SetTargetFrameRate(int framesPerSecond);

} // namespace Engine::Time
