/*
 * Moves an object to its camera's x and z through a frame hook that lives from OnEnable to
 * OnDisable.
 */
#include "platform/render/WaterFollow.h"

#include <cmath>

#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Render {

namespace {

float Snapped(float value, float cell) {
    // With a cell of 2, 4.9 goes to 4 and 5.1 to 6. The test also keeps a zero cell out of the
    // division.
    return cell > 0.0f ? std::round(value / cell) * cell : value;
}

} // namespace

void WaterFollow::Describe(Engine::ClassInfo<WaterFollow, Engine::Behaviour>& c) {
    c.Name("WaterFollow").Field("_camera", &WaterFollow::_camera).Field("_cellSize", &WaterFollow::_cellSize);
}

void WaterFollow::OnEnable() {
    if (GetComponent<Physics::Collider>() != nullptr || GetComponent<Physics::Rigidbody>() != nullptr) {
        Log::Error(
            Log::Format("WaterFollow of {0} does not move it: the object has a collider or a rigid body",
                        sceneObject()->name()));
        // No hook is added, so Follow does not run; the check is made again at the next enabling.
        return;
    }
    _hook = Engine::World::of(*this).AddHook(Engine::FramePhase::Layout, [this] { Follow(); });
}

void WaterFollow::OnDisable() {
    // The hook's callback holds a bare `this`, so it is dropped when the component is disabled.
    _hook.Reset();
}

void WaterFollow::Follow() {
    // Looked up on each call, so a camera set later is followed from the next Layout phase.
    const Engine::Camera* followed = _camera.get();
    if (followed == nullptr) {
        return;
    }
    const Engine::Vector3 eye = followed->transform()->position();
    Engine::Transform& own = *transform();
    const Engine::Vector3 here = own.position();
    own.SetPosition({Snapped(eye.x, _cellSize), here.y, Snapped(eye.z, _cellSize)});
}

} // namespace Render
