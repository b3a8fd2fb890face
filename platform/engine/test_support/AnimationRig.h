#pragma once

#include "platform/engine/animation/AnimationClip.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector.h"

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A character rig for animator tests and benchmarks: the parts of a castaway made below a root,
// rotation tracks in degrees, and clips made in code and kept alive while the animators play them.
namespace EngineTesting {

// A castaway's parts by their paths below the animator's object, each after the part it hangs from.
inline constexpr const char* castawayParts[] = {"Hips",
                                                "Hips/Torso",
                                                "Hips/Torso/Head",
                                                "Hips/Torso/ArmL",
                                                "Hips/Torso/ArmL/HandL",
                                                "Hips/Torso/ArmR",
                                                "Hips/Torso/ArmR/HandR",
                                                "Hips/LegL",
                                                "Hips/LegL/FootL",
                                                "Hips/LegR",
                                                "Hips/LegR/FootR"};

// A root object named `name` with a castaway's parts below it.
inline Engine::SceneObject* MakeCastawayRig(const std::string& name) {
    Engine::SceneObject* root = Engine::SceneObject::Create(name);
    for (const std::string_view path : castawayParts) {
        const std::size_t slash = path.rfind('/');
        const bool onRoot = slash == std::string_view::npos;
        Engine::Transform* parent =
            onRoot ? root->transform() : root->transform()->Find(path.substr(0, slash));
        Engine::SceneObject* part =
            Engine::SceneObject::Create(std::string(onRoot ? path : path.substr(slash + 1)));
        part->transform()->SetParent(parent, false);
    }
    return root;
}

// The angle in degrees a part of the rig below root is turned by from its rest.
inline float TurnedAngle(const Engine::SceneObject& root, const char* path) {
    const Engine::Transform* part = root.transform()->Find(path);
    if (part == nullptr) {
        throw std::invalid_argument(std::string("no part \"") + path + "\" in the rig");
    }
    return Engine::Quaternion::Angle(Engine::Quaternion::identity(), part->localRotation());
}

// A linear rotation track turning the part at path about axis, one key of degrees at each time.
inline Engine::AnimationTrack TurnTrack(const char* path, std::vector<float> times,
                                        const std::vector<float>& degrees,
                                        const Engine::Vector3& axis = Engine::Directions::right) {
    Engine::AnimationTrack track{path,
                                 Engine::AnimatedProperty::LocalRotation,
                                 Engine::KeyInterpolation::Linear,
                                 std::move(times),
                                 {}};
    for (const float angle : degrees) {
        const Engine::Quaternion q = Engine::Quaternion::AngleAxis(angle, axis);
        track.values.emplace_back(q.x(), q.y(), q.z(), q.w());
    }
    return track;
}

// Clips made in code, alive as long as the set. A track the clip refuses throws, naming it and why.
class ClipSet {
public:
    Engine::AnimationClip* Add(float length, bool loop, std::vector<Engine::AnimationTrack> tracks) {
        auto clip = std::make_unique<Engine::AnimationClip>();
        clip->SetLength(length);
        clip->SetLoop(loop);
        for (Engine::AnimationTrack& track : tracks) {
            const std::string path = track.path;
            std::string problem;
            if (!clip->AddTrack(std::move(track), &problem)) {
                throw std::invalid_argument("track \"" + path + "\" refused: " + problem);
            }
        }
        clips_.push_back(std::move(clip));
        return clips_.back().get();
    }
    Engine::AnimationClip& operator[](std::size_t index) const { return *clips_.at(index); }

private:
    std::vector<std::unique_ptr<Engine::AnimationClip>> clips_;
};

} // namespace EngineTesting
