#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <memory>
#include <utility>
#include <vector>

namespace Navigation {
class NavGrid;
class NavHost;
} // namespace Navigation

namespace Physics {
class Collider;
}

namespace OrvelSDK::Modules::IdleArcade {

class GridGraphDummy;

namespace NavGraphTuners {
class GraphUpdateBounds;
}

// The scene's grid graphs: the host's main graph "Main", the graphs made from placeholders in the
// scene with Main's walking rules, the scan of them all 150 ms after start-up and the local updates
// units ask for when they open.
class NavGridGraphsController : public OrvelCore::Game::Controllers::ControllerInternal,
                                public Di::IInitializable {
public:
    static void
    Describe(Engine::ClassInfo<NavGridGraphsController, ControllerInternal, Di::IInitializable>&) {}

    static constexpr int kScanDelayMilliseconds = 150;

    NavGridGraphsController() = default;
    ~NavGridGraphsController() override;

    // Finds the first graph named "Main" of the level world's active host; without one, an error.
    void Construct() override;
    // Scans every graph after kScanDelayMilliseconds.
    void Initialize() override;
    void Dispose() override;

    // A new unscanned graph of the host for the placeholder: its object's name, world position and
    // Euler angles, Main's climb, slope, collision settings (shared) and neighbours, its own penalty
    // and dimensions; it replaces the placeholder's earlier graph in the list. Without a main graph
    // it logs an error naming the placeholder and keeps the layer's defaults.
    ::Navigation::NavGrid* CreateGridGraph(GridGraphDummy& dummy, bool scan);
    // Every graph of the host.
    void Scan();
    // The placeholder's graph; one never made logs the warning "Didn't find grid graph with id: {0}".
    void Scan(GridGraphDummy& dummy);
    // One update over the collider's world box.
    void Scan(Physics::Collider& collider);
    // One update over each of the boxes.
    void Scan(NavGraphTuners::GraphUpdateBounds& updateBounds);

    ::Navigation::NavGrid* mainGridGraph() const;
    ::Navigation::NavGrid* GridGraphOf(const GridGraphDummy& dummy) const;

private:
    ::Navigation::NavHost* host() const;

    Engine::Ref<::Navigation::NavHost> _host;
    ::Navigation::NavGrid* _mainGridGraph = nullptr;
    std::vector<std::pair<Engine::Ref<GridGraphDummy>, ::Navigation::NavGrid*>> _gridGraphs;
    // Lets the delayed scan know whether the controller is still there.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace OrvelSDK::Modules::IdleArcade
