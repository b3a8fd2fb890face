#pragma once

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/math/Vector.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Content {

// Builds an animation clip of a rig's parts from keys in the terms people pose in: rotations as Euler
// degrees (the engine's order), positions as local points, and looping swings sampled so that the last
// key is the first (a looping clip has no seam).
class ClipBuilder {
public:
    ClipBuilder(std::string name, float length, bool loop);

    // Linear rotation keys: (time, Euler degrees).
    ClipBuilder& Rotate(const std::string& path, const std::vector<std::pair<float, Engine::Vector3>>& keys);
    // Linear position keys: (time, local position).
    ClipBuilder& Move(const std::string& path, const std::vector<std::pair<float, Engine::Vector3>>& keys);
    // A rotation of rest + amplitude * sin(2 pi (cycles * t / length + phase)), in `steps` keys a cycle.
    ClipBuilder& Swing(const std::string& path, const Engine::Vector3& rest, const Engine::Vector3& amplitude,
                       float phase = 0.0f, int cycles = 1, int steps = 8);
    // A position of rest + amplitude * sin(...), as Swing.
    ClipBuilder& Bob(const std::string& path, const Engine::Vector3& rest, const Engine::Vector3& amplitude,
                     float phase = 0.0f, int cycles = 1, int steps = 8);
    // A whole turn about the x axis per cycle (a crawl stroke), from the angle `start` on.
    ClipBuilder& Windmill(const std::string& path, float start, int steps = 8);

    // The clip, named; throws std::invalid_argument naming the clip and the track for bad keys.
    std::unique_ptr<Engine::AnimationClip> Build();

private:
    std::vector<float> Times(int keys) const;

    std::string _name;
    float _length;
    bool _loop;
    std::vector<Engine::AnimationTrack> _tracks;
};

} // namespace Content
