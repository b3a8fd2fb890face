/*
 * Reads and adjusts the clock of whichever world is current at the moment of the call, so the same
 * getter can answer differently once another world becomes current. Inside a fixed step the delta
 * and time getters switch to the physics values. A setter that refuses its input logs an error and
 * leaves the clock as it was.
 */
#include "platform/engine/core/Time.h"

#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

namespace Engine::Time {

namespace {
Clock& clock() {
    return World::current().clock();
}
} // namespace

float deltaTime() {
    return clock().inFixedStep ? clock().fixedDeltaTime : clock().deltaTime;
}
float unscaledDeltaTime() {
    return clock().inFixedStep ? fixedUnscaledDeltaTime() : clock().unscaledDeltaTime;
}
float fixedDeltaTime() {
    return clock().fixedDeltaTime;
}
float fixedUnscaledDeltaTime() {
    const Clock& c = clock();
    // A step of 0.02 at time scale 0.5 gives 0.04; at scale 0 the step itself is returned, which
    // avoids dividing by zero.
    return c.timeScale > 0.0f ? c.fixedDeltaTime / c.timeScale : c.fixedDeltaTime;
}
float time() {
    return static_cast<float>(timeAsDouble());
}
double timeAsDouble() {
    return clock().inFixedStep ? clock().fixedTime : clock().time;
}
float fixedTime() {
    return static_cast<float>(clock().fixedTime);
}
float unscaledTime() {
    return static_cast<float>(clock().unscaledTime);
}
double realtimeSinceStartup() {
    return clock().realtimeSinceStartup;
}
int frameCount() {
    return clock().frameCount;
}
float timeScale() {
    return clock().timeScale;
}
bool inFixedTimeStep() {
    return clock().inFixedStep;
}
float maximumDeltaTime() {
    return clock().maximumDeltaTime;
}
int targetFrameRate() {
    return clock().targetFrameRate;
}

void SetTimeScale(float value) {
    // Written as a negated comparison so that NaN, which fails every ordered comparison, is
    // refused as well.
    if (!(value >= 0.0f)) {
        Log::Error(Log::Format("The time scale cannot be negative, got {0}.", value));
        return;
    }
    clock().timeScale = value;
}

void SetFixedDeltaTime(float value) {
    if (!(value > 0.0f)) {
        Log::Error(Log::Format("The fixed step must be positive, got {0}.", value));
        return;
    }
    clock().fixedDeltaTime = value;
}

void SetMaximumDeltaTime(float value) {
    if (!(value > 0.0f)) {
        Log::Error(Log::Format("The maximum frame time must be positive, got {0}.", value));
        return;
    }
    clock().maximumDeltaTime = value;
}

void SetTargetFrameRate(int framesPerSecond) {
    // Zero or below asks for the platform default.
    clock().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 60;
}

} // namespace Engine::Time
