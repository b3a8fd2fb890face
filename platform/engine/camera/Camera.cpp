#include "platform/engine/camera/Camera.h"

#include "platform/engine/app/Screen.h"

namespace Engine {

float Camera::aspect() const {
    if (_aspect) {
        return *_aspect;
    }
    const int height = Screen::height();
    return height > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(height) : 1.0f;
}

void Camera::DescribeFields(FieldTable<Camera>& table) {
    table.Field("fieldOfView", &Camera::fieldOfView);
    table.Field("orthographic", &Camera::orthographic);
    table.Field("orthographicSize", &Camera::orthographicSize);
}

} // namespace Engine
