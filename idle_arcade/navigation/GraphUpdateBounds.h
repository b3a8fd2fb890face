#pragma once

#include "foundation/behaviours/CoreBehaviour.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Bounds.h"

#include <vector>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Physics {
class Collider;
}

namespace OrvelSDK::Modules::IdleArcade::NavGraphTuners {

// The world boxes whose graph nodes are checked again when a unit opens. Units use it while it is
// enabled.
class GraphUpdateBounds : public OrvelCore::Game::Core::CoreBehaviour {
public:
    virtual const std::vector<Engine::Bounds>& bounds() = 0;

protected:
    void Start() override {}
};

// The world box of one collider, measured on first use and kept.
class AssignColliderGraphUpdateBounds : public GraphUpdateBounds {
public:
    const std::vector<Engine::Bounds>& bounds() override;
    void SetCollider(Physics::Collider* collider) { _collider = collider; }

    // Authored fields: "_collider".
    static void Describe(Engine::ClassInfo<AssignColliderGraphUpdateBounds, GraphUpdateBounds>& c);

private:
    Engine::Ref<Physics::Collider> _collider;
    std::vector<Engine::Bounds> _bounds;
    bool _measured = false;
};

// The world boxes of every collider of an object (and of its children, inactive ones included, when
// _fromChild), measured on first use and kept. Colliders of inactive objects are measured where they
// are, without waking anything.
class GetColliderGraphUpdateBounds : public GraphUpdateBounds {
public:
    const std::vector<Engine::Bounds>& bounds() override;
    void SetColliderOwner(Engine::SceneObject* owner, bool fromChild) {
        _colliderOwner = owner;
        _fromChild = fromChild;
    }

    // Authored fields: "_colliderOwner", "_fromChild".
    static void Describe(Engine::ClassInfo<GetColliderGraphUpdateBounds, GraphUpdateBounds>& c);

private:
    Engine::Ref<Engine::SceneObject> _colliderOwner;
    bool _fromChild = false;
    std::vector<Engine::Bounds> _bounds;
    bool _measured = false;
};

} // namespace OrvelSDK::Modules::IdleArcade::NavGraphTuners
