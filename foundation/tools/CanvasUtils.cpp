/*
 * Carries a world point to a canvas in two steps: the camera projects it to the screen, then that
 * screen point is mapped onto a rectangle. The two functions differ in the second step.
 */
#include "foundation/tools/CanvasUtils.h"

#include "platform/ui/rect/RectTransformUtility.h"

namespace OrvelCore::Tools::CanvasUtils {

Engine::Vector3 ConvertWorldPosToRectTransformWithScreenSpaceOverlay(const Engine::Vector3& worldPoint,
                                                                     const Engine::Camera& camera,
                                                                     const UI::RectTransform& rect) {
    const Engine::Vector2 screen = UI::RectTransformUtility::WorldToScreenPoint(&camera, worldPoint);
    Engine::Vector2 local(0.0f);
    // The null camera fits an overlay canvas, which is drawn directly in screen space.
    UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, nullptr, local);
    return {local.x, local.y, 0.0f};
}

Engine::Vector3 ConvertWorldPosToRectTransformWithScreenSpaceCamera(const Engine::Vector3& worldPoint,
                                                                    const Engine::Camera& camera,
                                                                    const UI::RectTransform& parentRect) {
    const Engine::Vector2 screen = UI::RectTransformUtility::WorldToScreenPoint(&camera, worldPoint);
    Engine::Vector3 result(0.0f);
    // The camera that projected the point must also map it back, or the result would not line up
    // with worldPoint on screen.
    UI::RectTransformUtility::ScreenPointToWorldPointInRectangle(parentRect, screen, &camera, result);
    return result;
}

} // namespace OrvelCore::Tools::CanvasUtils
