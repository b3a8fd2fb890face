#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/math/Vector.h"

namespace OrvelCore::Game::Misc {

// A box's centre and size that several BoundsMB components can share.
class BoundsMBData : public Engine::Component {
public:
    Engine::Vector3 center{0.0f};
    Engine::Vector3 size{0.0f};

    static void Describe(Engine::ClassInfo<BoundsMBData, Engine::Component>& c) {
        c.Name("BoundsMBData").Field("center", &BoundsMBData::center).Field("size", &BoundsMBData::size);
    }
};

} // namespace OrvelCore::Game::Misc
