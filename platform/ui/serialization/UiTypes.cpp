/*
 * Makes the UI's component types and the sprite set asset known to the engine's type registry,
 * bringing in the render types first.
 */
#include "platform/ui/serialization/UiTypes.h"

#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/render/RenderTypes.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/effects/UiGradient.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/PhysicsRaycaster.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/ProceduralImage.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/graphics/RectMask2D.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/text/SpriteSet.h"
#include "platform/ui/text/Text.h"

namespace UI {

// There is no guard here: a repeated call reaches both registrations again, so they are what must
// tolerate seeing a type twice.
void RegisterUiTypes() {
    // Images name ".png" and sprite files.
    Engine::RegisterRenderTypes();
    // The types are template arguments, so a new component needs both its header above and its
    // name in this list before it can be registered here.
    Engine::Register<RectTransform, Canvas, CanvasGroup, CanvasScaler, Image, ProceduralImage, RawImage, Text,
                     RectMask2D, InvertedRectMask2D, Button, Slider, ScrollRect, LayoutElement,
                     HorizontalLayoutGroup, VerticalLayoutGroup, ContentSizeFitter, GraphicRaycaster,
                     PhysicsRaycaster, EventTrigger, UiGradient, SpriteSet>();
}

} // namespace UI
