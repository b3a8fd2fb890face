/*
 * Describes the authored graph's fields and turns the graph into the resolved form that is played.
 * Resolve runs GraphChecker once and keeps the result until AddParameter or AddLayer drops it. The
 * checker takes parameters first, then for each layer its states, default state and transitions,
 * since later steps look up names from earlier ones and store them as indices. An entry that
 * cannot be used is logged and left out, and the rest of the graph is still resolved.
 */
#include "platform/engine/animation/AnimatorGraph.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Engine {

void AnimatorGraph::Parameter::Describe(ClassInfo<Parameter>& c) {
    c.Field("name", &Parameter::name)
        .Field("kind", &Parameter::kind)
        .Field("defaultFloat", &Parameter::defaultFloat)
        .Field("defaultInt", &Parameter::defaultInt)
        .Field("defaultBool", &Parameter::defaultBool);
}

void AnimatorGraph::Condition::Describe(ClassInfo<Condition>& c) {
    c.Field("mode", &Condition::mode)
        .Field("parameter", &Condition::parameter)
        .Field("threshold", &Condition::threshold);
}

void AnimatorGraph::BlendMotion::Describe(ClassInfo<BlendMotion>& c) {
    c.Field("clip", &BlendMotion::clip).Field("threshold", &BlendMotion::threshold);
}

void AnimatorGraph::State::Describe(ClassInfo<State>& c) {
    c.Field("name", &State::name)
        .Field("clip", &State::clip)
        .Field("blendParameter", &State::blendParameter)
        .Field("blend", &State::blend)
        .Field("speed", &State::speed);
}

void AnimatorGraph::Transition::Describe(ClassInfo<Transition>& c) {
    c.Field("from", &Transition::from)
        .Field("to", &Transition::to)
        .Field("conditions", &Transition::conditions)
        .Field("hasExitTime", &Transition::hasExitTime)
        .Field("exitTime", &Transition::exitTime)
        .Field("duration", &Transition::duration);
}

void AnimatorGraph::Layer::Describe(ClassInfo<Layer>& c) {
    c.Field("name", &Layer::name)
        .Field("weight", &Layer::weight)
        .Field("mask", &Layer::mask)
        .Field("defaultState", &Layer::defaultState)
        .Field("states", &Layer::states)
        .Field("transitions", &Layer::transitions);
}

void AnimatorGraph::Describe(ClassInfo<AnimatorGraph, Asset>& c) {
    c.Name("AnimatorGraph")
        .Field("parameters", &AnimatorGraph::_parameters)
        .Field("layers", &AnimatorGraph::_layers);
}

AnimatorGraph::AnimatorGraph() = default;
AnimatorGraph::~AnimatorGraph() = default;

void AnimatorGraph::AddParameter(Parameter parameter) {
    _parameters.push_back(std::move(parameter));
    // The next Resolve builds the resolved form from scratch; references from an earlier call end
    // here.
    _resolved.reset();
}

void AnimatorGraph::AddLayer(Layer layer) {
    _layers.push_back(std::move(layer));
    _resolved.reset();
}

namespace {

// Reads one graph and fills one Resolved. Names are looked up in the output, not in the source, so
// an index never counts an entry that was left out.
class GraphChecker {
public:
    GraphChecker(const AnimatorGraph& graph, AnimatorGraph::Resolved& out)
        : _graph(graph)
        , _out(out) {}

    void Check() {
        for (const AnimatorGraph::Parameter& parameter : _graph.parameters()) {
            if (parameter.name.empty()) {
                Error("a parameter has no name; it is left out");
            } else if (ParameterIndex(parameter.name) >= 0) {
                Error("the parameter \"" + parameter.name + "\" is declared twice; the second is left out");
            } else {
                // Its index is its place here: with "Speed", an unnamed one and "Jump", Jump gets
                // 1.
                _out.parameters.push_back(parameter);
            }
        }
        for (const AnimatorGraph::Layer& layer : _graph.layers()) {
            CheckLayer(layer);
        }
    }

private:
    void Error(const std::string& what) const {
        // A graph without an asset path is reported by its name.
        const std::string& file = _graph.assetPath().empty() ? _graph.name() : _graph.assetPath();
        Log::Error(Log::Format("Animator graph \"{0}\": {1}", file, what));
    }

    int ParameterIndex(const std::string& name) const {
        for (std::size_t i = 0; i < _out.parameters.size(); ++i) {
            if (_out.parameters[i].name == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    static int StateIndex(const AnimatorGraph::ResolvedLayer& layer, std::string_view name) {
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            if (layer.states[i].name == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    void CheckLayer(const AnimatorGraph::Layer& source) {
        // Every layer is kept, even one without states, so layer indices match the source. The
        // reference holds because no other layer is added before this method returns.
        AnimatorGraph::ResolvedLayer& layer = _out.layers.emplace_back();
        layer.name = source.name;
        layer.weight = std::isfinite(source.weight) ? std::clamp(source.weight, 0.0f, 1.0f) : 0.0f;
        layer.mask = source.mask;
        const std::string where = "layer \"" + source.name + "\"";
        for (const AnimatorGraph::State& state : source.states) {
            const std::string entry = where + ", state \"" + state.name + "\"";
            // AnyState is reserved: as the start of a transition it stands for no particular
            // state, so a state of that name could not be told apart.
            if (state.name.empty() || state.name == AnimatorGraph::AnyState) {
                Error(where + ": a state may not be named \"" + state.name + "\"; it is left out");
            } else if (StateIndex(layer, state.name) >= 0) {
                Error(entry + " is declared twice; the second is left out");
            } else {
                layer.states.push_back(CheckState(state, entry));
            }
        }
        // An empty default name picks the first state quietly, an unknown one does so with an
        // error. A layer without states has nothing to point at.
        if (!layer.states.empty()) {
            layer.defaultState = source.defaultState.empty() ? 0 : StateIndex(layer, source.defaultState);
            if (layer.defaultState < 0) {
                Error(where + ": the default state \"" + source.defaultState +
                      "\" is unknown; the first state is the default");
                layer.defaultState = 0;
            }
        }
        // Transitions come after the states because both their ends are looked up by name.
        for (const AnimatorGraph::Transition& transition : source.transitions) {
            const std::string entry =
                where + ", transition \"" + transition.from + "\" -> \"" + transition.to + "\"";
            if (std::optional<AnimatorGraph::ResolvedTransition> checked =
                    CheckTransition(layer, transition, entry)) {
                layer.transitions.push_back(std::move(*checked));
            }
        }
    }

    // Without a blend parameter a state plays its one clip and its blend list is ignored; with
    // one, the blend list is used and the clip is ignored. In the first case a missing clip gives
    // a state without motions and logs nothing.
    AnimatorGraph::ResolvedState CheckState(const AnimatorGraph::State& source, const std::string& entry) {
        AnimatorGraph::ResolvedState state;
        state.name = source.name;
        // Only a speed that is not finite is replaced; zero and negative ones pass through.
        state.speed = std::isfinite(source.speed) ? source.speed : 1.0f;
        if (source.blendParameter.empty()) {
            if (source.clip != nullptr) {
                // The resolved motion holds a plain pointer; the AssetRef stays in the graph's own
                // state.
                state.motions.push_back({source.clip.get(), 0.0f});
            }
            return state;
        }
        const int parameter = ParameterIndex(source.blendParameter);
        // A bad parameter does not drop the state: its motions are still gathered, then cut down
        // to one at the end.
        if (parameter < 0 ||
            _out.parameters[static_cast<std::size_t>(parameter)].kind != AnimatorParameterType::Float) {
            Error(entry + ": the blend parameter \"" + source.blendParameter +
                  (parameter < 0 ? "\" is unknown" : "\" is not a float") + "; the blend is left out");
        } else {
            state.blendParameter = parameter;
        }
        for (std::size_t i = 0; i < source.blend.size(); ++i) {
            const AnimatorGraph::BlendMotion& motion = source.blend[i];
            if (motion.clip == nullptr || !std::isfinite(motion.threshold)) {
                Error(entry +
                      Log::Format(
                          ": the blend's motion {0} has no clip or no finite threshold; it is left out", i));
                continue;
            }
            state.motions.push_back({motion.clip.get(), motion.threshold});
        }
        // Motions run from low to high threshold, and equal thresholds keep their authored order.
        std::stable_sort(state.motions.begin(), state.motions.end(),
                         [](const auto& a, const auto& b) { return a.threshold < b.threshold; });
        if (state.motions.empty()) {
            Error(entry + " has no motion; it passes the layers below through");
        }
        // Without a parameter to choose by, the motion with the lowest threshold is left: 3, 1 and
        // 2 sort to 1, 2 and 3, and 1 stays.
        if (state.blendParameter < 0 && state.motions.size() > 1) {
            state.motions.resize(1);
        }
        return state;
    }

    std::optional<AnimatorGraph::ResolvedTransition>
    CheckTransition(const AnimatorGraph::ResolvedLayer& layer, const AnimatorGraph::Transition& source,
                    const std::string& entry) {
        AnimatorGraph::ResolvedTransition transition{};
        // -1 means any state here, but StateIndex also gives -1 for an unknown name, so the check
        // below looks at the name again.
        transition.from = source.from == AnimatorGraph::AnyState ? -1 : StateIndex(layer, source.from);
        transition.to = StateIndex(layer, source.to);
        // AnyState as a target ends here as well, since no kept state has that name. When both
        // ends are unknown, the message names the target.
        if ((transition.from < 0 && source.from != AnimatorGraph::AnyState) || transition.to < 0) {
            Error(entry + ": the state \"" + (transition.to < 0 ? source.to : source.from) +
                  "\" is unknown; the transition is left out");
            return std::nullopt;
        }
        if (!std::isfinite(source.exitTime) || !std::isfinite(source.duration)) {
            Error(entry +
                  ": the exit time and the duration must be finite numbers; the transition is left out");
            return std::nullopt;
        }
        transition.hasExitTime = source.hasExitTime;
        // Negative values become 0; there is no upper limit.
        transition.exitTime = std::max(source.exitTime, 0.0f);
        transition.duration = std::max(source.duration, 0.0f);
        // One bad condition drops the whole transition, since leaving out just the condition would
        // change when it is taken.
        for (const AnimatorGraph::Condition& condition : source.conditions) {
            const int parameter = ParameterIndex(condition.parameter);
            if (parameter < 0) {
                Error(entry + ": the parameter \"" + condition.parameter +
                      "\" is unknown; the transition is left out");
                return std::nullopt;
            }
            if (!Fits(condition.mode, _out.parameters[static_cast<std::size_t>(parameter)].kind) ||
                !std::isfinite(condition.threshold)) {
                Error(entry + ": a condition does not fit the parameter \"" + condition.parameter +
                      "\"; the transition is left out");
                return std::nullopt;
            }
            transition.conditions.push_back({condition.mode, parameter, condition.threshold});
        }
        return transition;
    }

    // Says which comparisons suit a type. Equality is for ints only, and a trigger can be tested
    // only for being set.
    static bool Fits(AnimatorConditionMode mode, AnimatorParameterType kind) {
        switch (mode) {
        case AnimatorConditionMode::If:
            return kind == AnimatorParameterType::Bool || kind == AnimatorParameterType::Trigger;
        case AnimatorConditionMode::IfNot:
            return kind == AnimatorParameterType::Bool;
        case AnimatorConditionMode::Greater:
        case AnimatorConditionMode::Less:
            return kind == AnimatorParameterType::Float || kind == AnimatorParameterType::Int;
        case AnimatorConditionMode::Equals:
        case AnimatorConditionMode::NotEqual:
            return kind == AnimatorParameterType::Int;
        }
        // A mode not listed above fits nothing.
        return false;
    }

    // Both outlive the checker, which exists only for one call in Resolve.
    const AnimatorGraph& _graph;
    AnimatorGraph::Resolved& _out;
};

} // namespace

const AnimatorGraph::Resolved& AnimatorGraph::Resolve() const {
    // Built on first use, so errors are logged once for each build and not on every call.
    if (_resolved == nullptr) {
        _resolved = std::make_unique<Resolved>();
        GraphChecker(*this, *_resolved).Check();
    }
    return *_resolved;
}

} // namespace Engine
