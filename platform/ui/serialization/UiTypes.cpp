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

void RegisterUiTypes() {
    using Engine::ComponentRegistry;
    // Images name ".png" and sprite files.
    Engine::RegisterRenderTypes();
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<Canvas>("Canvas");
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup");
    ComponentRegistry::Register<CanvasScaler>("CanvasScaler");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<ProceduralImage>("ProceduralImage");
    ComponentRegistry::Register<RawImage>("RawImage");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<RectMask2D>("RectMask2D");
    ComponentRegistry::Register<InvertedRectMask2D>("InvertedRectMask2D");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<LayoutElement>("LayoutElement");
    ComponentRegistry::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentRegistry::Register<ContentSizeFitter>("ContentSizeFitter");
    ComponentRegistry::Register<GraphicRaycaster>("GraphicRaycaster");
    ComponentRegistry::Register<PhysicsRaycaster>("PhysicsRaycaster");
    ComponentRegistry::Register<EventTrigger>("EventTrigger");
    ComponentRegistry::Register<UiGradient>("UiGradient");
    Engine::AssetRegistry::Register<SpriteSet>("SpriteSet");
}

} // namespace UI
