#pragma once

#include "platform/engine/animation/AnimatorGraph.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Animator;
class Transform;

// One animator's play of its graph: the state machine of each layer and the pose it writes into the
// rig below the animator's object. Made once per graph and rig; everything a frame needs is made
// here, so advancing and writing allocate nothing.
class AnimatorPlayback {
public:
    // Binds the tracks of the graph's clips to the parts below `root`; a part missing there is warned
    // about once (naming the animator's object and the path) and its tracks are left out.
    AnimatorPlayback(const AnimatorGraph::Resolved& graph, Transform& root);

    // Every layer back at its default state, from its start.
    void Restart();
    // Moves the state machines on by deltaTime seconds: state times, fades, then the first transition
    // that holds on each layer (using up its triggers).
    void Advance(float deltaTime, Animator& animator);
    // Writes each animated part's pose: the rest pose, overridden layer by layer by the layer's weight.
    void WritePose(const Animator& animator);

    // The state the layer is in (the one being left while a fade runs), or nullptr when the layer
    // has no states.
    const std::string* currentStateName(int layer) const;
    // The playing state's normalised time (loops counted), for tests and tools; 0 without states.
    float normalizedTime(int layer) const;

private:
    struct Channel {
        Ref<Transform> target;
        AnimatedProperty property;
        Vector4 rest;
        Vector4 value;
    };
    struct LayerPlay {
        const AnimatorGraph::ResolvedLayer* graph = nullptr;
        // The channels this layer moves, and per state the track of each motion for each of them
        // (motion * channels.size() + channel; -1: the clip leaves it at rest).
        std::vector<int> channels;
        std::vector<std::vector<int>> tracks;
        // The layer's pose, the pose of the state a fade leaves, and the pose an interrupted fade showed.
        std::vector<Vector4> pose;
        std::vector<Vector4> sourcePose;
        std::vector<Vector4> snapshot;
        int current = -1;
        int playing = -1;
        float time = 0.0f;
        bool fading = false;
        bool fromSnapshot = false;
        int source = -1;
        float sourceTime = 0.0f;
        float fadeElapsed = 0.0f;
        float fadeDuration = 0.0f;
    };
    struct BlendWeights {
        int first = 0;
        float firstWeight = 1.0f;
        int second = -1;
        float secondWeight = 0.0f;
    };

    void Bind(Transform& root);
    int ChannelOf(Transform& part, AnimatedProperty property);
    void EvaluateLayer(LayerPlay& layer, const Animator& animator);
    // The pose of one state of the layer at a normalised time.
    void AddState(const LayerPlay& layer, int state, float time, const Animator& animator,
                  std::vector<Vector4>& pose) const;
    bool Holds(const AnimatorGraph::ResolvedTransition& transition, const LayerPlay& layer,
               const Animator& animator) const;
    void Fire(LayerPlay& layer, const AnimatorGraph::ResolvedTransition& transition, Animator& animator);
    static BlendWeights WeightsOf(const AnimatorGraph::ResolvedState& state, const Animator& animator);
    static float DurationOf(const AnimatorGraph::ResolvedState& state, const Animator& animator);

    const AnimatorGraph::Resolved& _graph;
    std::vector<Channel> _channels;
    std::vector<LayerPlay> _layers;
};

} // namespace Engine
