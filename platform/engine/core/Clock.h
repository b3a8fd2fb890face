#pragma once

namespace Engine {

// The world's time state, advanced by World::Step. Read it through Engine::Time.
struct Clock {
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int targetFrameRate = 60;

    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double fixedTime = 0.0;
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    int frameCount = 0;
    bool inFixedStep = false;
};

} // namespace Engine
