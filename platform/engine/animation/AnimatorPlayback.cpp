/*
 * Plays an animator's resolved graph on a rig: layered state machines pick clip poses, which are
 * blended and written to the transforms. Binding comes first and turns each animated part and
 * property into one shared channel, with a table per state that leads from channel to clip track.
 * Advance then moves times, fades and transitions from the animator's parameters, and WritePose
 * samples the result, mixes the layers bottom to top in the channels' values and sets the
 * transforms. Both work on the same per-layer play data, so a frame's pose shows the new times
 * only when Advance runs before WritePose.
 */
#include "platform/engine/animation/AnimatorPlayback.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <set>

namespace Engine {

namespace {

// Packs a property into the four floats all channels share. Rotations go in as x, y, z, w, the
// order WritePose unpacks; positions and scales leave w at 0.
Vector4 RestOf(const Transform& part, AnimatedProperty property) {
    switch (property) {
    case AnimatedProperty::LocalPosition:
        return Vector4(part.localPosition(), 0.0f);
    case AnimatedProperty::LocalRotation: {
        const Quaternion& rotation = part.localRotation();
        return Vector4(rotation.x(), rotation.y(), rotation.z(), rotation.w());
    }
    case AnimatedProperty::LocalScale:
        return Vector4(part.localScale(), 0.0f);
    }
    return Vector4(0.0f);
}

// A quaternion and its negation are the same rotation, so a value pointing away from the sum is
// subtracted instead of added; otherwise the two would cancel out. The first value meets a zero
// sum, whose dot product is 0, and is added as it is.
void Accumulate(Vector4& sum, const Vector4& value, float weight, bool rotation) {
    if (rotation && glm::dot(sum, value) < 0.0f) {
        sum -= value * weight;
    } else {
        sum += value * weight;
    }
}

// From one value toward another by t: rotations along the shortest arc, the rest straight.
Vector4 Mix(const Vector4& from, const Vector4& to, float t, bool rotation) {
    return rotation ? AnimationClip::BlendRotation(from, to, t) : from + (to - from) * t;
}

} // namespace

// Keeps a reference to the graph, and each layer keeps a pointer into it, so the graph must
// outlive the playback and its layers must stay in place. Bind comes first because Restart walks
// the layers it makes and reads their graph pointers.
AnimatorPlayback::AnimatorPlayback(const AnimatorGraph::Resolved& graph, Transform& root)
    : _graph(graph) {
    Bind(root);
    Restart();
}

// Works in two passes per layer. The first finds the channel of each track and collects the
// layer's distinct channels; the second fills the lookup tables, whose row width is the final
// channel count and so is not known earlier. Motions are taken to have a clip: the pointer is not
// checked.
void AnimatorPlayback::Bind(Transform& root) {
    std::set<std::string> warned;
    auto find = [&](const std::string& path) -> Transform* {
        Transform* part = root.Find(path);
        if (part == nullptr && warned.insert(path).second) {
            Log::Warning(
                Log::Format("Animator on \"{0}\": the part \"{1}\" is missing; what moves it is left out",
                            root.sceneObject()->name(), path));
        }
        return part;
    };
    _layers.resize(_graph.layers.size());
    for (std::size_t l = 0; l < _graph.layers.size(); ++l) {
        const AnimatorGraph::ResolvedLayer& source = _graph.layers[l];
        LayerPlay& layer = _layers[l];
        layer.graph = &source;
        std::vector<Transform*> mask;
        for (const std::string& path : source.mask) {
            if (Transform* part = find(path)) {
                mask.push_back(part);
            }
        }
        // Judged by the authored mask, not by the parts found: a mask whose paths are all missing
        // makes the layer move nothing, rather than everything.
        const bool masked = !source.mask.empty();
        auto inMask = [&](const Transform& part) {
            return !masked || std::any_of(mask.begin(), mask.end(),
                                          [&](const Transform* top) { return part.IsChildOf(*top); });
        };
        // Per state and motion, the channel each track moves (-1: left out).
        std::vector<std::vector<std::vector<int>>> trackChannels(source.states.size());
        for (std::size_t s = 0; s < source.states.size(); ++s) {
            for (const AnimatorGraph::ResolvedMotion& motion : source.states[s].motions) {
                std::vector<int>& channels = trackChannels[s].emplace_back();
                for (const AnimationTrack& track : motion.clip->tracks()) {
                    Transform* part = find(track.path);
                    const int channel =
                        part != nullptr && inMask(*part) ? ChannelOf(*part, track.property) : -1;
                    channels.push_back(channel);
                    // Several clips of a layer often move the same part, so a channel is listed
                    // only once and takes one slot in the layer's poses.
                    if (channel >= 0 && std::find(layer.channels.begin(), layer.channels.end(), channel) ==
                                            layer.channels.end()) {
                        layer.channels.push_back(channel);
                    }
                }
            }
        }
        const std::size_t count = layer.channels.size();
        layer.pose.assign(count, Vector4(0.0f));
        layer.sourcePose.assign(count, Vector4(0.0f));
        layer.snapshot.assign(count, Vector4(0.0f));
        layer.tracks.resize(source.states.size());
        for (std::size_t s = 0; s < source.states.size(); ++s) {
            std::vector<int>& table = layer.tracks[s];
            // One row per motion, one column per layer channel, all -1 until a track claims the
            // slot. With 3 channels, motion 1 and local channel 2 use slot 1 * 3 + 2 = 5.
            table.assign(source.states[s].motions.size() * count, -1);
            for (std::size_t m = 0; m < trackChannels[s].size(); ++m) {
                const std::vector<int>& channels = trackChannels[s][m];
                for (std::size_t track = 0; track < channels.size(); ++track) {
                    if (channels[track] < 0) {
                        continue;
                    }
                    const auto local = static_cast<std::size_t>(
                        std::find(layer.channels.begin(), layer.channels.end(), channels[track]) -
                        layer.channels.begin());
                    table[m * count + local] = static_cast<int>(track);
                }
            }
        }
    }
}

// Finds or adds the channel for a part and property. Layers moving the same property of a part get
// the same index and so override one another. Indices are handed out rather than pointers because
// the vector may reallocate as it grows.
int AnimatorPlayback::ChannelOf(Transform& part, AnimatedProperty property) {
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        if (_channels[i].target.get() == &part && _channels[i].property == property) {
            return static_cast<int>(i);
        }
    }
    // The rest pose is whatever the part holds at this moment, so the rig must stand in its rest
    // pose when the playback is made.
    const Vector4 rest = RestOf(part, property);
    _channels.push_back(Channel{Ref<Transform>(&part), property, rest, rest});
    return static_cast<int>(_channels.size()) - 1;
}

void AnimatorPlayback::Restart() {
    for (LayerPlay& layer : _layers) {
        // The default is -1 for a layer without states, which Advance and WritePose then skip. The
        // fade times need no reset, as Fire sets them before they are read again. The animator's
        // parameters are left alone.
        layer.current = layer.playing = layer.graph->defaultState;
        layer.time = 0.0f;
        layer.fading = false;
        layer.fromSnapshot = false;
        layer.source = -1;
    }
}

const std::string* AnimatorPlayback::currentStateName(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size() ||
        _layers[static_cast<std::size_t>(layer)].current < 0) {
        return nullptr;
    }
    const LayerPlay& play = _layers[static_cast<std::size_t>(layer)];
    // Points into the graph's own state, so it is valid only as long as the graph is.
    return &play.graph->states[static_cast<std::size_t>(play.current)].name;
}

float AnimatorPlayback::normalizedTime(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size()) {
        return 0.0f;
    }
    return _layers[static_cast<std::size_t>(layer)].time;
}

// Picks the one or two motions that play and their shares, which add up to 1. The default result
// is the first motion alone; a second of -1 means there is none.
AnimatorPlayback::BlendWeights AnimatorPlayback::WeightsOf(const AnimatorGraph::ResolvedState& state,
                                                           const Animator& animator) {
    const std::size_t count = state.motions.size();
    if (state.blendParameter < 0 || count < 2) {
        return {};
    }
    const float value = animator._parameters[static_cast<std::size_t>(state.blendParameter)].floatValue;
    // Written as a negation so that a NaN parameter also ends here, on the first motion, instead
    // of reaching the search below.
    if (!(value > state.motions.front().threshold)) {
        return {};
    }
    if (value >= state.motions.back().threshold) {
        return {static_cast<int>(count) - 1, 1.0f, -1, 0.0f};
    }
    // The value lies below the last threshold, so the search stops inside the list, and high is
    // above low, so the division is never by zero. With thresholds 0, 1, 3 and a value of 1.5,
    // upper ends at 2 and t is 0.25: motion 1 gets 0.75 and motion 2 gets 0.25.
    std::size_t upper = 1;
    while (state.motions[upper].threshold <= value) {
        ++upper;
    }
    const float low = state.motions[upper - 1].threshold;
    const float high = state.motions[upper].threshold;
    const float t = (value - low) / (high - low);
    return {static_cast<int>(upper) - 1, 1.0f - t, static_cast<int>(upper), t};
}

// The length in seconds of one pass through the state, mixed by the same shares as the pose. Clips
// of 1.0 s and 0.5 s at shares 0.75 and 0.25 give 0.875 s. The result is always above zero, so
// Advance can divide by it.
float AnimatorPlayback::DurationOf(const AnimatorGraph::ResolvedState& state, const Animator& animator) {
    if (state.motions.empty()) {
        return 1.0f;
    }
    const BlendWeights weights = WeightsOf(state, animator);
    float duration =
        state.motions[static_cast<std::size_t>(weights.first)].clip->length() * weights.firstWeight;
    if (weights.second >= 0) {
        duration +=
            state.motions[static_cast<std::size_t>(weights.second)].clip->length() * weights.secondWeight;
    }
    // A pose of one key still passes its time, as if it lasted a second.
    return duration > 1e-6f ? duration : 1.0f;
}

void AnimatorPlayback::Advance(float deltaTime, Animator& animator) {
    for (LayerPlay& layer : _layers) {
        if (layer.playing < 0) {
            continue;
        }
        const auto& states = layer.graph->states;
        const AnimatorGraph::ResolvedState& playing = states[static_cast<std::size_t>(layer.playing)];
        // Time counts passes, not seconds, and is not wrapped: 0.1 s at speed 2 in a 0.5 s state
        // adds 0.4. Because it is normalised, a blend that changes its duration does not make the
        // state jump.
        layer.time += deltaTime * playing.speed / DurationOf(playing, animator);
        if (layer.fading) {
            if (!layer.fromSnapshot) {
                const AnimatorGraph::ResolvedState& source = states[static_cast<std::size_t>(layer.source)];
                layer.sourceTime += deltaTime * source.speed / DurationOf(source, animator);
            }
            layer.fadeElapsed += deltaTime;
            // Only a finished fade moves current on; until then currentStateName still reports the
            // state being left.
            if (layer.fadeElapsed >= layer.fadeDuration) {
                layer.fading = false;
                layer.current = layer.playing;
            }
        }
        // Matched against the playing state, the one being faded to, so a running fade can be
        // interrupted. An any-state transition is skipped while its target plays, or it would
        // restart that state for as long as its conditions hold. At most one transition fires per
        // layer and call, and a trigger it uses up is already gone for the layers after it.
        for (const AnimatorGraph::ResolvedTransition& transition : layer.graph->transitions) {
            const bool applies =
                transition.from < 0 ? transition.to != layer.playing : transition.from == layer.playing;
            if (applies && Holds(transition, layer, animator)) {
                Fire(layer, transition, animator);
                break;
            }
        }
    }
}

// All parts must hold: the exit time, if there is one, and then every condition. A transition with
// neither holds at once.
bool AnimatorPlayback::Holds(const AnimatorGraph::ResolvedTransition& transition, const LayerPlay& layer,
                             const Animator& animator) const {
    if (transition.hasExitTime) {
        const AnimatorGraph::ResolvedState& state =
            layer.graph->states[static_cast<std::size_t>(layer.playing)];
        // The first motion's clip decides for a whole blend. On a looping state an exit time of
        // 0.75 is met at time 2.8, as the fraction 0.8 is past it; an exit time of 2 is compared
        // with the full count and so waits for two passes.
        const bool loops = !state.motions.empty() && state.motions.front().clip->loop();
        const float time =
            loops && transition.exitTime < 1.0f ? layer.time - std::floor(layer.time) : layer.time;
        if (time < transition.exitTime) {
            return false;
        }
    }
    for (const AnimatorGraph::ResolvedCondition& condition : transition.conditions) {
        const Animator::Parameter& parameter =
            animator._parameters[static_cast<std::size_t>(condition.parameter)];
        const float number = parameter.type == AnimatorParameterType::Int
                                 ? static_cast<float>(parameter.intValue)
                                 : parameter.floatValue;
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If:
            holds = parameter.boolValue;
            break;
        case AnimatorConditionMode::IfNot:
            holds = !parameter.boolValue;
            break;
        case AnimatorConditionMode::Greater:
            holds = number > condition.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = number < condition.threshold;
            break;
        case AnimatorConditionMode::Equals:
            // The threshold is stored as a float, so it is rounded to the nearest integer before
            // the exact comparison.
            holds = parameter.intValue == static_cast<int>(std::lround(condition.threshold));
            break;
        case AnimatorConditionMode::NotEqual:
            holds = parameter.intValue != static_cast<int>(std::lround(condition.threshold));
            break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Starts a transition that Holds has accepted. Triggers are cleared first, on the animator itself,
// so they cannot fire a second transition; plain bools keep their value.
void AnimatorPlayback::Fire(LayerPlay& layer, const AnimatorGraph::ResolvedTransition& transition,
                            Animator& animator) {
    for (const AnimatorGraph::ResolvedCondition& condition : transition.conditions) {
        Animator::Parameter& parameter = animator._parameters[static_cast<std::size_t>(condition.parameter)];
        if (parameter.type == AnimatorParameterType::Trigger) {
            parameter.boolValue = false;
        }
    }
    // A cut rather than a fade. Handling it here also keeps a zero duration out of fadeDuration,
    // by which EvaluateLayer divides.
    if (transition.duration <= 0.0f) {
        layer.current = layer.playing = transition.to;
        layer.time = 0.0f;
        layer.fading = false;
        return;
    }
    if (layer.fading) {
        // Interrupted: the new fade starts from the pose shown now.
        EvaluateLayer(layer, animator);
        layer.snapshot = layer.pose;
        layer.fromSnapshot = true;
    } else {
        layer.fromSnapshot = false;
        layer.source = layer.playing;
        layer.sourceTime = layer.time;
    }
    // Overwritten only now, since the steps above still read the old state and time, both for the
    // snapshot and for the source that keeps running during the fade.
    layer.playing = transition.to;
    layer.time = 0.0f;
    layer.fading = true;
    layer.fadeElapsed = 0.0f;
    layer.fadeDuration = transition.duration;
}

void AnimatorPlayback::AddState(const LayerPlay& layer, int state, float time, const Animator& animator,
                                std::vector<Vector4>& pose) const {
    const AnimatorGraph::ResolvedState& source = layer.graph->states[static_cast<std::size_t>(state)];
    const std::size_t count = layer.channels.size();
    // Motions are summed into the pose below, so what the last call left must go first.
    std::fill(pose.begin(), pose.end(), Vector4(0.0f));
    if (source.motions.empty()) {
        // An empty state passes the pose of the layers below through.
        for (std::size_t i = 0; i < count; ++i) {
            pose[i] = _channels[static_cast<std::size_t>(layer.channels[i])].value;
        }
        return;
    }
    const std::vector<int>& table = layer.tracks[static_cast<std::size_t>(state)];
    const BlendWeights weights = WeightsOf(source, animator);
    for (const auto& [motion, share] :
         {std::pair{weights.first, weights.firstWeight}, std::pair{weights.second, weights.secondWeight}}) {
        // Passes over the missing second motion, and one with no share, such as when the value
        // sits exactly on a lower threshold.
        if (motion < 0 || share <= 0.0f) {
            continue;
        }
        const AnimationClip& clip = *source.motions[static_cast<std::size_t>(motion)].clip;
        // Each clip is sampled at the same fraction of its own length, which keeps blended clips
        // in step: time 0.5 is 0.6 s into a 1.2 s clip and 0.4 s into a 0.8 s one.
        const float clipTime = clip.ClipTime(time * clip.length());
        const int* tracks = table.data() + static_cast<std::size_t>(motion) * count;
        for (std::size_t i = 0; i < count; ++i) {
            const Channel& channel = _channels[static_cast<std::size_t>(layer.channels[i])];
            // A channel the clip does not move still adds its rest value; otherwise the shares
            // would not add up to 1 and the part would shrink toward zero.
            const Vector4 value =
                tracks[i] >= 0 ? clip.Sample(static_cast<std::size_t>(tracks[i]), clipTime) : channel.rest;
            Accumulate(pose[i], value, share, AnimationClip::IsRotation(channel.property));
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Channel& channel = _channels[static_cast<std::size_t>(layer.channels[i])];
        if (AnimationClip::IsRotation(channel.property)) {
            // A weighted sum of unit quaternions is shorter than 1: two with a dot product of 0,
            // at half each, give about 0.71. It is scaled back to unit length, or replaced by the
            // rest when too short to have a direction.
            const float length = glm::length(pose[i]);
            pose[i] = length > 1e-6f ? pose[i] / length : channel.rest;
        }
    }
}

// Leaves the layer's pose for this moment in layer.pose, fade included. An empty state reads the
// channel values, so in WritePose the layers must be evaluated from the lowest up.
void AnimatorPlayback::EvaluateLayer(LayerPlay& layer, const Animator& animator) {
    AddState(layer, layer.playing, layer.time, animator, layer.pose);
    if (!layer.fading) {
        return;
    }
    if (!layer.fromSnapshot) {
        AddState(layer, layer.source, layer.sourceTime, animator, layer.sourcePose);
    }
    const std::vector<Vector4>& from = layer.fromSnapshot ? layer.snapshot : layer.sourcePose;
    // The share of the state being entered: 0.05 s into a 0.2 s fade gives 0.25, so three quarters
    // of the old pose still show.
    const float blend = std::clamp(layer.fadeElapsed / layer.fadeDuration, 0.0f, 1.0f);
    for (std::size_t i = 0; i < layer.channels.size(); ++i) {
        const Channel& channel = _channels[static_cast<std::size_t>(layer.channels[i])];
        layer.pose[i] = Mix(from[i], layer.pose[i], blend, AnimationClip::IsRotation(channel.property));
    }
}

void AnimatorPlayback::WritePose(const Animator& animator) {
    // Each write starts again from the rest pose, so nothing builds up between frames, and a part
    // no active layer moves returns to rest.
    for (Channel& channel : _channels) {
        channel.value = channel.rest;
    }
    for (std::size_t l = 0; l < _layers.size(); ++l) {
        LayerPlay& layer = _layers[l];
        // The live weight comes from the animator, not from the graph, and a layer it has no entry
        // for counts as 0. Such a layer is not shown, but Advance still runs its states.
        const float weight = l < animator._layers.size() ? animator._layers[l].weight : 0.0f;
        if (layer.playing < 0 || weight <= 0.0f) {
            continue;
        }
        EvaluateLayer(layer, animator);
        for (std::size_t i = 0; i < layer.channels.size(); ++i) {
            Channel& channel = _channels[static_cast<std::size_t>(layer.channels[i])];
            // At full weight the layer replaces what lies below; otherwise it is mixed over it, so
            // a weight of 0.5 takes a position from 2 halfway to 4, to 3.
            channel.value = weight >= 1.0f ? layer.pose[i]
                                           : Mix(channel.value, layer.pose[i], weight,
                                                 AnimationClip::IsRotation(channel.property));
        }
    }
    for (Channel& channel : _channels) {
        Transform* part = channel.target.get();
        // A channel without its part is skipped, and the rest of the rig is still posed.
        if (part == nullptr) {
            continue;
        }
        switch (channel.property) {
        case AnimatedProperty::LocalPosition:
            part->SetLocalPosition(Vector3(channel.value));
            break;
        case AnimatedProperty::LocalRotation:
            part->SetLocalRotation(
                Quaternion(channel.value.x, channel.value.y, channel.value.z, channel.value.w));
            break;
        case AnimatedProperty::LocalScale:
            part->SetLocalScale(Vector3(channel.value));
            break;
        }
    }
}

} // namespace Engine
