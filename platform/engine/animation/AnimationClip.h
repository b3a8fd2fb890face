#pragma once

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Engine {

// What a track of a clip moves on its part.
enum class AnimatedProperty { LocalPosition, LocalRotation, LocalScale };

// How a track goes from one key to the next: straight (rotations by the shortest arc), or holding
// each key's value until the next key.
enum class KeyInterpolation { Linear, Step };

// The keys of one property of one part of a rig. The part is named by its path below the animator's
// object ("Hips/Torso/ArmL"). Values are (x, y, z) for positions and scales (w unused) and the
// rotation's (x, y, z, w) for rotations; times are seconds from the clip's start, ascending.
struct AnimationTrack {
    std::string path{};
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    std::vector<float> times{};
    std::vector<Vector4> values{};
};

// An animation: tracks of rig parts over a length in seconds, played once or looping. Before its
// first key and after its last a track holds the end value; a looping clip wraps its time into
// [0, length). Loaded as the parts of a model file ("Characters/Castaway.gltf#Walk") or made in code.
class AnimationClip : public Asset {
public:
    static void Describe(ClassInfo<AnimationClip, Asset>& c) { c.Name("AnimationClip"); }

    float length() const { return _length; }
    void SetLength(float seconds);
    bool loop() const { return _loop; }
    void SetLoop(bool value) { _loop = value; }

    // Adds a track once its keys are checked: at least one key, as many values as times, every time
    // and value finite, times strictly ascending, rotations not zero (they are normalised) and a path
    // that is not empty (the animator's own object is moved by walkers and tweens, not clips).
    // Otherwise the track is left out, false is returned and `problem` says why.
    bool AddTrack(AnimationTrack track, std::string* problem = nullptr);
    const std::vector<AnimationTrack>& tracks() const { return _tracks; }

    // The time within the clip that `seconds` of playing reach: wrapped into [0, length) when looping,
    // else held within [0, length].
    float ClipTime(float seconds) const;
    // A track's value at a time within the clip (the end values outside its keys).
    Vector4 Sample(std::size_t track, float clipTime) const;
    Vector3 SampleVector(std::size_t track, float clipTime) const;
    Quaternion SampleRotation(std::size_t track, float clipTime) const;

    // Whether the values of a track with that property are rotations.
    static bool IsRotation(AnimatedProperty property) { return property == AnimatedProperty::LocalRotation; }
    // The rotation t of the way from one rotation to another along the shortest arc, as (x, y, z, w).
    static Vector4 BlendRotation(const Vector4& from, const Vector4& to, float t);

private:
    float _length = 0.0f;
    bool _loop = false;
    std::vector<AnimationTrack> _tracks;
};

} // namespace Engine
