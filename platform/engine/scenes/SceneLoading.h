#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/core/FrameHook.h"
#include "platform/engine/scenes/SceneManager.h"

namespace Engine {

class World;

// The scene manager's state in one world: the known scenes and the queue of operations, advanced at
// the end of each frame.
class SceneLoading {
public:
    explicit SceneLoading(World& world);

    void Register(std::string name, SceneFiller filler) { _registered[std::move(name)] = std::move(filler); }
    void SetSource(std::function<std::optional<SceneFiller>(const std::string&)> source) {
        _source = std::move(source);
    }
    std::optional<SceneFiller> Find(const std::string& name) const;
    AsyncOperation Load(const std::string& name, LoadSceneMode mode, bool immediate);
    AsyncOperation Unload(Scene& scene);
    // The world is ending: operations still queued never complete.
    void AbandonQueued();

private:
    struct Operation {
        std::shared_ptr<AsyncOperationState> state;
        int scene;
        SceneFiller filler;
        LoadSceneMode mode;
        bool unload;
        bool immediate;
    };

    void Advance();
    void Activate(Operation& operation);

    World& _world;
    std::map<std::string, SceneFiller, std::less<>> _registered;
    std::function<std::optional<SceneFiller>(const std::string&)> _source;
    std::deque<Operation> _queue;
    FrameHook _hook;
};

} // namespace Engine
