#pragma once

#include "foundation/ui/UpdateMethod.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

namespace OrvelCore::Game::Cameras {

// Places a plain camera by the screen's shape, at the tick its update method names (none: only
// when UpdateSelf is called).
class CameraFitter : public Engine::Behaviour {
public:
    Tools::UpdateMethod _updateMethod = Tools::UpdateMethod::None;

    void UpdateSelf() { UpdateInternal(); }

    static void Describe(Engine::ClassInfo<CameraFitter, Engine::Behaviour>& c);

protected:
    virtual void UpdateInternal() {}

    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
};

// Backs the object off along its view direction from the point centerX on the world X axis until
// max(width, minWidth) x multiplier world units fill the camera's view across.
class CameraFitterByWorldWidth : public CameraFitter {
public:
    Engine::Ref<Engine::Camera> cam;
    float centerX = 0.0f;
    float width = 6.0f;
    float minWidth = 10.0f;
    float multiplier = 1.0f;

    float _distance = 0.0f;
    float _frustumHeight = 0.0f;

    static void Describe(Engine::ClassInfo<CameraFitterByWorldWidth, CameraFitter>& c);

protected:
    // A camera whose field of view or aspect is at or below 0 is an error; the object stays.
    void UpdateInternal() override;
};

// Moves the object along its local z by the screen's width-to-height ratio, mapped from
// _lowerRatio.._upperRatio onto _lowerOffsetZ.._upperOffsetZ and held within that range.
class CameraFitterZByScreenRatio : public CameraFitter {
public:
    Engine::Vector3 _originalPosition{0.0f};
    float _lowerRatio = 0.0f;
    float _lowerOffsetZ = 0.0f;
    float _upperRatio = 0.0f;
    float _upperOffsetZ = 0.0f;

    static void Describe(Engine::ClassInfo<CameraFitterZByScreenRatio, CameraFitter>& c);

protected:
    void UpdateInternal() override;
};

} // namespace OrvelCore::Game::Cameras
