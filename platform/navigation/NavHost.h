#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FrameHook.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Bounds.h"
#include "platform/navigation/GridSearch.h"
#include "platform/navigation/NavGrid.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class World;
} // namespace Engine

namespace Navigation {

class NavAgent;

// An authored grid graph of a host.
struct NavGridDescription {
    std::string name;
    Engine::Vector3 center{0.0f};
    Engine::Vector3 rotation{0.0f};
    int width = 10;
    int depth = 10;
    float nodeSize = 1.0f;
    float maxClimb = 0.4f;
    float maxSlope = 45.0f;
    Neighbours neighbours = Neighbours::Eight;
    std::uint32_t initialPenalty = 0;
    GridCollision collision;

    // Authored fields: the members' names.
    static void Describe(Engine::ClassInfo<NavGridDescription>& c);
};

// Holds a world's grid graphs and plans its agents' paths. One host is active in a world: the first
// enabled on an active object (a later one warns and stays unused). It makes its authored graphs
// when it wakes and scans them all when it starts. Queued updates run at the next BeforeUpdate, in
// queue order, before the agents move: the nodes under each box and a ring of one node around them
// are scanned again (penalties kept) and the agents whose path crosses them plan again.
class NavHost : public Engine::Behaviour {
public:
    std::vector<NavGridDescription> authoredGraphs;

    // The active host of the world, or nullptr.
    static NavHost* active(Engine::World& world);

    const std::vector<std::unique_ptr<NavGrid>>& graphs() const { return _graphs; }
    // A new unscanned graph of 10 x 10 nodes of 1 with its own collision settings, after the others.
    NavGrid& AddGrid();
    void Scan();
    void Scan(NavGrid& grid);
    void QueueUpdate(const Engine::Bounds& worldBox);

    // The graph an agent at the point walks on: the first that covers it, else the first with a
    // walkable node; nullptr when there is none.
    NavGrid* GraphAt(const Engine::Vector3& point);
    GridSearch& search() { return _search; }

    // Authored fields: "graphs".
    static void Describe(Engine::ClassInfo<NavHost, Engine::Behaviour>& c);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    friend class NavAgent;

    void Follow(NavAgent& agent);
    void RunUpdates();
    int characterLayer() const;

    std::vector<std::unique_ptr<NavGrid>> _graphs;
    std::vector<Engine::Bounds> _queued;
    std::vector<Engine::Ref<NavAgent>> _agents;
    GridSearch _search;
    Engine::FrameHook _hook;
};

} // namespace Navigation
