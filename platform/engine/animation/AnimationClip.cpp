/*
 * Checks keyframe tracks as they are added and reads values from them at a given time. AddTrack is
 * the only way into _tracks, and Sample relies on its checks: keys present, times rising,
 * rotations of unit length. A player first turns its running time into a time within the clip with
 * ClipTime, then asks Sample, or one of its typed forms, for a track's value.
 */
#include "platform/engine/animation/AnimationClip.h"

#include "platform/log/Log.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

bool Finite(const Vector4& value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z) &&
           std::isfinite(value.w);
}

glm::quat AsQuat(const Vector4& value) {
    // The constructor is given w first, while Vector4 keeps it last.
    return glm::quat(value.w, value.x, value.y, value.z);
}

Vector4 AsVector(const glm::quat& value) {
    return Vector4(value.x, value.y, value.z, value.w);
}

// Always returns false, so a failed check can report and leave in one statement.
bool Refuse(std::string* problem, std::string why) {
    if (problem != nullptr) {
        *problem = std::move(why);
    }
    return false;
}

} // namespace

void AnimationClip::SetLength(float seconds) {
    _length = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
}

bool AnimationClip::AddTrack(AnimationTrack track, std::string* problem) {
    if (track.path.empty()) {
        return Refuse(problem, "the track has no path: clips move the parts below the animator");
    }
    if (track.times.empty()) {
        return Refuse(problem, "the track of \"" + track.path + "\" has no keys");
    }
    if (track.times.size() != track.values.size()) {
        return Refuse(problem, Log::Format("the track of \"{0}\" has {1} times but {2} values", track.path,
                                           track.times.size(), track.values.size()));
    }
    for (std::size_t key = 0; key < track.times.size(); ++key) {
        if (!std::isfinite(track.times[key]) || !Finite(track.values[key])) {
            return Refuse(problem,
                          Log::Format("the key {0} of \"{1}\" is not a finite number", key, track.path));
        }
        // Equal times are refused too, which keeps the divisor in Sample above zero.
        if (key > 0 && !(track.times[key] > track.times[key - 1])) {
            return Refuse(problem, Log::Format("the key {0} of \"{1}\" does not come after the key before it",
                                               key, track.path));
        }
        if (IsRotation(track.property)) {
            const float length = glm::length(track.values[key]);
            // A key near zero has no direction, so dividing by its length would not give a
            // rotation.
            if (!(length > 1e-6f)) {
                return Refuse(problem,
                              Log::Format("the key {0} of \"{1}\" is not a rotation", key, track.path));
            }
            track.values[key] /= length;
        }
    }
    _tracks.push_back(std::move(track));
    return true;
}

float AnimationClip::ClipTime(float seconds) const {
    if (!(_length > 0.0f)) {
        return 0.0f;
    }
    if (_loop) {
        // fmod keeps the sign of its input: with a length of 2, 5 gives 1, while -0.5 stays -0.5
        // and becomes 1.5 below.
        const float wrapped = std::fmod(seconds, _length);
        return wrapped < 0.0f ? wrapped + _length : wrapped;
    }
    return std::clamp(seconds, 0.0f, _length);
}

// The index must be below tracks().size(); it is not checked.
Vector4 AnimationClip::Sample(std::size_t track, float clipTime) const {
    const AnimationTrack& keys = _tracks[track];
    const std::vector<float>& times = keys.times;
    if (clipTime <= times.front()) {
        return keys.values.front();
    }
    if (clipTime >= times.back()) {
        return keys.values.back();
    }
    // The first key after clipTime; the one before it exists since clipTime is past the first key.
    const auto next =
        static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), clipTime) - times.begin());
    // With keys at 0, 1 and 3, a clipTime of 2 gives next = 2 and previous = 1, so t is (2 - 1) /
    // (3 - 1) = 0.5.
    const std::size_t previous = next - 1;
    if (keys.interpolation == KeyInterpolation::Step) {
        return keys.values[previous];
    }
    const float t = (clipTime - times[previous]) / (times[next] - times[previous]);
    // Blending the components in a straight line would shorten the quaternion and turn at an
    // uneven speed, so rotations go through slerp.
    if (IsRotation(keys.property)) {
        return AsVector(
            glm::normalize(glm::slerp(AsQuat(keys.values[previous]), AsQuat(keys.values[next]), t)));
    }
    return keys.values[previous] + (keys.values[next] - keys.values[previous]) * t;
}

Vector3 AnimationClip::SampleVector(std::size_t track, float clipTime) const {
    return Vector3(Sample(track, clipTime));
}

Quaternion AnimationClip::SampleRotation(std::size_t track, float clipTime) const {
    const Vector4 value = Sample(track, clipTime);
    return Quaternion(value.x, value.y, value.z, value.w);
}

Vector4 AnimationClip::BlendRotation(const Vector4& from, const Vector4& to, float t) {
    return AsVector(glm::normalize(glm::slerp(AsQuat(from), AsQuat(to), t)));
}

} // namespace Engine
