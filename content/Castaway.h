#pragma once

#include "content/GltfFile.h"

#include "platform/engine/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace Content {

// The castaway's rig and clips. The rig's parts stand 1 unit tall over the origin, facing +z; the
// castaway template in the game's data builds the same parts of primitives, and its animator plays
// these clips on them.
namespace Castaway {

struct Part {
    std::string path;
    Engine::Vector3 rest;
};

// Every part by its path below the castaway, parents first.
const std::vector<Part>& Rig();
// Idle, Walk (0.9 s), Run (0.6 s), Swim (1.0 s), Tread and the Carry pose.
std::vector<std::unique_ptr<Engine::AnimationClip>> Clips();
// The model file: the rig's nodes at rest and the clips.
GltfFile Model(const std::vector<std::unique_ptr<Engine::AnimationClip>>& clips);

} // namespace Castaway

} // namespace Content
