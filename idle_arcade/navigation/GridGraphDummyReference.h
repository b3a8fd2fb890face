#pragma once

#include "foundation/behaviours/CoreBehaviour.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace OrvelSDK::Modules::IdleArcade {

class GridGraphDummy;

// Names the grid-graph placeholder an object belongs to.
class GridGraphDummyReference : public OrvelCore::Game::Core::CoreBehaviour {
public:
    virtual GridGraphDummy* gridGraphDummy() = 0;
};

// The first placeholder on its object or among its parents, inactive ones included, looked up once.
class ParentGridGraphDummyReference : public GridGraphDummyReference {
public:
    static void Describe(Engine::ClassInfo<ParentGridGraphDummyReference, GridGraphDummyReference>& c) {
        c.Name("ParentGridGraphDummyReference");
    }

    GridGraphDummy* gridGraphDummy() override;

private:
    Engine::Ref<GridGraphDummy> _found;
    bool _lookedUp = false;
};

} // namespace OrvelSDK::Modules::IdleArcade
