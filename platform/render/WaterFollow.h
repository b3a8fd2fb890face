#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/FrameHook.h"
#include "platform/engine/core/Ref.h"

namespace Render {

// Keeps its object (the sea) under a camera: each frame's Layout phase puts its x and z at the
// camera's, snapped to whole cells of `cellSize` units (the sea grid's, so its vertices keep their
// places in the world and the waves do not shimmer; 0 or less: no snapping); its height and turn stay.
// Without a camera it stays where it is. An object with a collider or a rigid body is not moved
// (moving one would drag the physics along): enabling it logs an error naming the object.
class WaterFollow : public Engine::Behaviour {
public:
    Engine::Camera* camera() const { return _camera.get(); }
    void SetCamera(Engine::Camera* camera) { _camera = Engine::Ref<Engine::Camera>(camera); }
    float cellSize() const { return _cellSize; }
    void SetCellSize(float size) { _cellSize = size; }

    static void Describe(Engine::ClassInfo<WaterFollow, Engine::Behaviour>& c);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Follow();

    Engine::Ref<Engine::Camera> _camera;
    float _cellSize = 1.0f;
    Engine::FrameHook _hook;
};

} // namespace Render
