/*
 * Turns pose keys into animation tracks and hands them over as one clip. Swing, Bob and Windmill
 * only compute keys, spaced evenly over the clip by Times, and pass them to Rotate or Move, which
 * each append one track to the shared list. Nothing is checked on the way in: Build gives the
 * tracks to the clip one by one, and a track the clip refuses becomes an exception there.
 */
#include "content/ClipBuilder.h"

#include "platform/engine/math/Quaternion.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Content {

using Engine::AnimatedProperty;
using Engine::AnimationTrack;
using Engine::KeyInterpolation;
using Engine::Vector3;
using Engine::Vector4;

namespace {

// Track values are four-component whatever the property, so a rotation travels as its quaternion
// in x, y, z, w order.
Vector4 RotationValue(const Vector3& euler) {
    const Engine::Quaternion rotation = Engine::Quaternion::Euler(euler);
    return {rotation.x(), rotation.y(), rotation.z(), rotation.w()};
}

// Both arguments count whole turns, not radians: a phase of 0.25 starts the wave at its peak,
// sin(pi / 2) = 1.
float Wave(float cyclesDone, float phase) {
    return std::sin(2.0f * std::numbers::pi_v<float> * (cyclesDone + phase));
}

} // namespace

ClipBuilder::ClipBuilder(std::string name, float length, bool loop)
    : _name(std::move(name))
    , _length(length)
    , _loop(loop) {}

// Spreads the keys from 0 to the clip's length, both ends included: 5 keys over a length of 2 fall
// at 0, 0.5, 1, 1.5 and 2. It divides by keys - 1, so it needs at least two keys.
std::vector<float> ClipBuilder::Times(int keys) const {
    std::vector<float> times;
    for (int i = 0; i < keys; ++i) {
        times.push_back(_length * static_cast<float>(i) / static_cast<float>(keys - 1));
    }
    return times;
}

ClipBuilder& ClipBuilder::Rotate(const std::string& path,
                                 const std::vector<std::pair<float, Vector3>>& keys) {
    AnimationTrack track{path, AnimatedProperty::LocalRotation, KeyInterpolation::Linear, {}, {}};
    for (const auto& [time, euler] : keys) {
        track.times.push_back(time);
        track.values.push_back(RotationValue(euler));
    }
    _tracks.push_back(std::move(track));
    return *this;
}

ClipBuilder& ClipBuilder::Move(const std::string& path, const std::vector<std::pair<float, Vector3>>& keys) {
    AnimationTrack track{path, AnimatedProperty::LocalPosition, KeyInterpolation::Linear, {}, {}};
    for (const auto& [time, position] : keys) {
        track.times.push_back(time);
        // The fourth component only pads the position to the track's value type.
        track.values.emplace_back(position, 0.0f);
    }
    _tracks.push_back(std::move(track));
    return *this;
}

ClipBuilder& ClipBuilder::Swing(const std::string& path, const Vector3& rest, const Vector3& amplitude,
                                float phase, int cycles, int steps) {
    // One key more than the steps, to close the last cycle: 2 cycles of 8 steps make 17 keys.
    const int keys = cycles * steps + 1;
    std::vector<std::pair<float, Vector3>> values;
    const std::vector<float> times = Times(keys);
    for (int i = 0; i < keys; ++i) {
        // Counts cycles rather than the share of the clip: with 8 steps, key 12 is 1.5 cycles in.
        const float done = static_cast<float>(i) / static_cast<float>(steps);
        // The last key repeats the first exactly, whatever the sine's rounding.
        const float wave = i == keys - 1 ? Wave(0.0f, phase) : Wave(done, phase);
        values.emplace_back(times[static_cast<std::size_t>(i)], rest + amplitude * wave);
    }
    return Rotate(path, values);
}

ClipBuilder& ClipBuilder::Bob(const std::string& path, const Vector3& rest, const Vector3& amplitude,
                              float phase, int cycles, int steps) {
    // Sampled as in Swing, closing key included, but the results are positions and so go to Move.
    const int keys = cycles * steps + 1;
    std::vector<std::pair<float, Vector3>> values;
    const std::vector<float> times = Times(keys);
    for (int i = 0; i < keys; ++i) {
        const float done = static_cast<float>(i) / static_cast<float>(steps);
        const float wave = i == keys - 1 ? Wave(0.0f, phase) : Wave(done, phase);
        values.emplace_back(times[static_cast<std::size_t>(i)], rest + amplitude * wave);
    }
    return Move(path, values);
}

ClipBuilder& ClipBuilder::Windmill(const std::string& path, float start, int steps) {
    std::vector<std::pair<float, Vector3>> values;
    const std::vector<float> times = Times(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        // The closing key takes the start angle itself. An angle 360 degrees lower is the same
        // pose, but its quaternion has the opposite sign, so the ends would not match. With 8
        // steps from 0 the keys run 0, -45, down to -315, then 0.
        const int at = i == steps ? 0 : i;
        values.emplace_back(
            times[static_cast<std::size_t>(i)],
            Vector3(start - 360.0f * static_cast<float>(at) / static_cast<float>(steps), 0.0f, 0.0f));
    }
    return Rotate(path, values);
}

std::unique_ptr<Engine::AnimationClip> ClipBuilder::Build() {
    auto clip = std::make_unique<Engine::AnimationClip>();
    clip->SetName(_name);
    clip->SetLength(_length);
    clip->SetLoop(_loop);
    for (AnimationTrack& track : _tracks) {
        // Copied first, because the track is moved from before the message may need its path.
        const std::string path = track.path;
        std::string problem;
        if (!clip->AddTrack(std::move(track), &problem)) {
            throw std::invalid_argument("the clip \"" + _name + "\" has a bad track of \"" + path +
                                        "\": " + problem);
        }
    }
    // The tracks were moved into the clip, so a later Build starts from those added after this
    // one; name, length and loop flag stay.
    _tracks.clear();
    return clip;
}

} // namespace Content
