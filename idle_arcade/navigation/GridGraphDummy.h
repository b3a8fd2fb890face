#pragma once

#include "foundation/behaviours/InjCoreBehaviour.h"
#include "platform/engine/assets/ClassInfo.h"

#include <cstdint>

namespace OrvelSDK::Modules::IdleArcade {

class NavGridGraphsController;

// A placeholder of a grid graph in the scene: on construction the controller makes it a graph with
// the main graph's walking rules (unscanned; the start-up scan covers it), named after its object,
// centred on its position and turned by its rotation.
class GridGraphDummy : public OrvelCore::Game::Core::InjCoreBehaviour {
public:
    NavGridGraphsController* gridGraphsController = nullptr;

    int width() const { return _width; }
    int depth() const { return _depth; }
    float nodeSize() const { return _nodeSize; }
    std::uint32_t initialPenalty() const { return _initialPenalty; }

    void Construct() override;

    // Injected: "gridGraphsController"; authored fields: "_width", "_depth", "_nodeSize",
    // "_initialPenalty".
    static void Describe(Engine::ClassInfo<GridGraphDummy, OrvelCore::Game::Core::InjCoreBehaviour>& c);

private:
    int _width = 10;
    int _depth = 10;
    float _nodeSize = 1.0f;
    std::uint32_t _initialPenalty = 0;
};

} // namespace OrvelSDK::Modules::IdleArcade
