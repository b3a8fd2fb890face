#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/SceneObject.h"

namespace Engine {

class World;

// A named set of root scene objects. Scenes are owned by the world; SceneManager loads and unloads
// them.
class Scene {
public:
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    // A number unique among the scenes of the world, for telling apart scenes of the same name.
    int handle() const { return _handle; }
    // False before its loading completes and after it is unloaded.
    bool isLoaded() const { return _isLoaded; }
    World& world() const { return *_world; }

    std::size_t rootCount() const { return _roots.size(); }
    std::vector<SceneObject*> rootObjects() const;

    // Every component that is a T on the scene's objects, depth first in root order; objects inactive
    // in the hierarchy are left out unless includeInactive.
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> result;
        for (const auto& root : _roots) {
            for (T* match : root->GetComponentsInChildren<T>(includeInactive)) {
                result.push_back(match);
            }
        }
        return result;
    }

private:
    friend class World;
    friend class SceneObject;
    friend class Transform;

    Scene(World& world, std::string name, int handle)
        : _name(std::move(name))
        , _world(&world)
        , _handle(handle) {}

    std::string _name;
    World* _world;
    int _handle;
    bool _isLoaded = false;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

} // namespace Engine
