#include "platform/camera_rig/NoiseStage.h"

#include <cmath>
#include <numbers>

namespace CameraRig {

namespace {

// Each axis is two sine waves of unrelated frequencies and fixed phases, weighted to stay within
// [-1, 1], so the motion never repeats visibly and never jumps.
struct Wave {
    float phase;
    float secondPhase;
};
constexpr Wave positionWaves[3] = {{0.0f, 1.3f}, {2.1f, 0.4f}, {4.2f, 2.9f}};
constexpr Wave rotationWaves[3] = {{1.1f, 3.7f}, {3.3f, 5.1f}, {5.0f, 0.8f}};
constexpr double secondFrequency = 2.17;

float Sample(const Wave& wave, double cycles) {
    constexpr double tau = 2.0 * std::numbers::pi;
    return static_cast<float>(0.6 * std::sin(tau * cycles + wave.phase) +
                              0.4 * std::sin(tau * secondFrequency * cycles + wave.secondPhase));
}

Engine::Vector3 Offset(const Wave (&waves)[3], double cycles, const Engine::Vector3& amplitude, float gain) {
    return Engine::Vector3(Sample(waves[0], cycles), Sample(waves[1], cycles), Sample(waves[2], cycles)) *
           amplitude * gain;
}

} // namespace

void NoiseStage::Advance(float deltaTime) {
    if (deltaTime > 0.0f) {
        _cycles += static_cast<double>(deltaTime) * frequency * frequencyGain;
    }
}

Engine::Vector3 NoiseStage::positionOffset() const {
    return Offset(positionWaves, _cycles, positionAmplitude, amplitudeGain);
}

Engine::Vector3 NoiseStage::rotationOffset() const {
    return Offset(rotationWaves, _cycles, rotationAmplitude, amplitudeGain);
}

} // namespace CameraRig
