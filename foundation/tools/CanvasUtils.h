#pragma once

#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Vector.h"
#include "platform/ui/rect/RectTransform.h"

namespace OrvelCore::Tools::CanvasUtils {

// The camera's screen point of the world point as a local point of the rect on a screen overlay
// canvas (no UI camera); z = 0.
Engine::Vector3 ConvertWorldPosToRectTransformWithScreenSpaceOverlay(const Engine::Vector3& worldPoint,
                                                                     const Engine::Camera& camera,
                                                                     const UI::RectTransform& rect);
// The world point's screen point, as the world point on the parent rect's plane seen through the
// camera.
Engine::Vector3 ConvertWorldPosToRectTransformWithScreenSpaceCamera(const Engine::Vector3& worldPoint,
                                                                    const Engine::Camera& camera,
                                                                    const UI::RectTransform& parentRect);

} // namespace OrvelCore::Tools::CanvasUtils
