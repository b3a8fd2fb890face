#pragma once

#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/core/Component.h"

#include <optional>

namespace Engine {

// How a camera projects the scene: a perspective view with a vertical field of view, or an
// orthographic one of a given half height. The renderer reads it; framing code moves the camera's
// transform.
class Camera : public Component {
public:
    // Vertical angle of view in degrees (perspective).
    float fieldOfView = 60.0f;
    bool orthographic = false;
    // Half the view's height in world units (orthographic).
    float orthographicSize = 5.0f;

    // Width over height of the view: the value set, else the screen's.
    float aspect() const;
    void SetAspect(float value) { _aspect = value; }
    // Back to following the screen's aspect.
    void ResetAspect() { _aspect.reset(); }

    static void DescribeFields(FieldTable<Camera>& table);

private:
    std::optional<float> _aspect;
};

} // namespace Engine
