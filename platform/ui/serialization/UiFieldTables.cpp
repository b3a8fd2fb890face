// The authored fields of the UI's components and records, in one place with the names of their
// enumerations. Fields are named as the classes' public members are.
#include "platform/engine/assets/FieldTable.h"
#include "platform/engine/camera/Camera.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/canvas/CanvasScaler.h"
#include "platform/ui/controls/ScrollRect.h"
#include "platform/ui/controls/Selectable.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/effects/Gradient.h"
#include "platform/ui/effects/UiGradient.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/PhysicsRaycaster.h"
#include "platform/ui/graphics/Graphic.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/ProceduralImage.h"
#include "platform/ui/graphics/RawImage.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/rect/RectTransform.h"
#include "platform/ui/serialization/UiEnumNames.h"
#include "platform/ui/text/SpriteSet.h"
#include "platform/ui/text/Text.h"

#include <algorithm>
#include <iterator>

namespace Engine {

template <>
struct FieldCodec<UI::AuthoredAnchoredPosition> {
    static bool Read(const Json& json, UI::AuthoredAnchoredPosition& value, ReadContext& context) {
        Vector2 position{0.0f};
        if (!FieldCodec<Vector2>::Read(json, position, context)) {
            return false;
        }
        value.read = position;
        return true;
    }
    static Json Write(const UI::AuthoredAnchoredPosition& value, WriteContext& context) {
        return FieldCodec<Vector2>::Write(value.owner != nullptr ? value.owner->anchoredPosition()
                                                                 : value.read.value_or(Vector2(0.0f)),
                                          context);
    }
};

bool FieldCodec<std::vector<UI::EventTrigger::Entry>>::Read(const Json& json,
                                                            std::vector<UI::EventTrigger::Entry>& value,
                                                            ReadContext& context) {
    if (!json.isArray()) {
        return FieldCodecDetail::Mismatch(context, "a list of entries", json);
    }
    // An entry that does not fit is reported and left out; the others are kept.
    std::vector<UI::EventTrigger::Entry> entries;
    for (std::size_t i = 0; i < json.size(); ++i) {
        FieldScope scope(context, i);
        const Json& item = json[i];
        if (!item.isObject() || !item.Contains("eventID")) {
            FieldCodecDetail::Mismatch(context, "{\"eventID\": event, \"callback\": [calls]}", item);
            continue;
        }
        UI::EventTrigger::Entry entry;
        {
            FieldScope field(context, "eventID");
            if (!FieldCodec<UI::EventTriggerType>::Read(item["eventID"], entry.eventID, context)) {
                continue;
            }
            const auto& known = EnumNames<UI::EventTriggerType>::values;
            if (std::none_of(std::begin(known), std::end(known),
                             [&](const auto& named) { return named.first == entry.eventID; })) {
                context.Error("unknown event " + DescribeJson(item["eventID"]));
                continue;
            }
        }
        if (item.Contains("callback")) {
            FieldScope field(context, "callback");
            FieldCodec<Engine::AuthoredAction<UI::PointerEventData>>::Read(item["callback"], entry.callback,
                                                                           context);
        }
        entries.push_back(std::move(entry));
    }
    value = std::move(entries);
    return true;
}

Json FieldCodec<std::vector<UI::EventTrigger::Entry>>::Write(
    const std::vector<UI::EventTrigger::Entry>& value, WriteContext& context) {
    Json array = Json::MakeArray();
    for (const UI::EventTrigger::Entry& entry : value) {
        Json item = Json::MakeObject();
        item["eventID"] = FieldCodec<UI::EventTriggerType>::Write(entry.eventID, context);
        item["callback"] =
            FieldCodec<Engine::AuthoredAction<UI::PointerEventData>>::Write(entry.callback, context);
        array.PushBack(std::move(item));
    }
    return array;
}

} // namespace Engine

namespace UI {

using Engine::FieldTable;

// ---- rects and canvases ----

void Rect::DescribeFields(FieldTable<Rect>& table) {
    table.Field("x", &Rect::x);
    table.Field("y", &Rect::y);
    table.Field("width", &Rect::width);
    table.Field("height", &Rect::height);
}

void RectTransform::DescribeFields(FieldTable<RectTransform>& table) {
    table.Field("anchorMin", &RectTransform::_anchorMin);
    table.Field("anchorMax", &RectTransform::_anchorMax);
    table.Field("pivot", &RectTransform::_pivot);
    table.Field("sizeDelta", &RectTransform::_sizeDelta);
    table.Field("anchoredPosition", &RectTransform::_authoredPosition);
    // A file that leaves the position out places the rect at anchored (0, 0), as it would with the
    // field written; the Transform read with it does not count.
    table.FileDefaults([](RectTransform& rect) { rect._authoredPosition.read = Engine::Vector2(0.0f); });
}

void Canvas::DescribeFields(FieldTable<Canvas>& table) {
    table.Field("renderMode", &Canvas::renderMode);
    table.Field("worldCamera", &Canvas::worldCamera);
    table.Field("planeDistance", &Canvas::planeDistance);
    table.Field("sortingOrder", &Canvas::sortingOrder);
    table.Field("overrideSorting", &Canvas::overrideSorting);
    table.Field("additionalShaderChannels", &Canvas::additionalShaderChannels);
}

void CanvasGroup::DescribeFields(FieldTable<CanvasGroup>& table) {
    table.Field("alpha", &CanvasGroup::alpha);
    table.Field("interactable", &CanvasGroup::interactable);
    table.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    table.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void CanvasScaler::DescribeFields(FieldTable<CanvasScaler>& table) {
    table.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    table.Field("scaleFactor", &CanvasScaler::scaleFactor);
    table.Field("referenceResolution", &CanvasScaler::referenceResolution);
    table.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

// ---- graphics ----

void Graphic::DescribeFields(FieldTable<Graphic>& table) {
    table.Field("color", &Graphic::_color);
    table.Field("raycastTarget", &Graphic::raycastTarget);
}

void Image::DescribeFields(FieldTable<Image>& table) {
    table.Inherit<Graphic>();
    table.Field("sprite", &Image::_sprite);
    table.Field("type", &Image::_type);
    table.Field("fillMethod", &Image::_fillMethod);
    table.Field("fillOrigin", &Image::_fillOrigin);
    table.Field("fillClockwise", &Image::_fillClockwise);
    table.Field("fillAmount", &Image::_fillAmount);
    table.Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
}

void RawImage::DescribeFields(FieldTable<RawImage>& table) {
    table.Inherit<Graphic>();
    table.Field("texture", &RawImage::_texture);
    table.Field("uvRect", &RawImage::_uvRect);
}

void ProceduralImage::DescribeFields(FieldTable<ProceduralImage>& table) {
    table.Inherit<Graphic>();
    table.Field("shape", &ProceduralImage::_shape);
    table.Field("radius", &ProceduralImage::_radius);
    table.Field("strokeWidth", &ProceduralImage::_strokeWidth);
    table.Field("falloff", &ProceduralImage::_falloff);
}

void Text::DescribeFields(FieldTable<Text>& table) {
    table.Inherit<Graphic>();
    table.Field("text", &Text::_text);
    table.Field("font", &Text::_fontFile);
    table.Field("fontSize", &Text::_fontSize);
    table.Field("alignment", &Text::_alignment);
    table.Field("wrapping", &Text::_wrapping);
    table.Field("spriteSet", &Text::_spriteSet);
}

void SpriteSet::Entry::DescribeFields(FieldTable<Entry>& table) {
    table.Field("name", &Entry::name);
    table.Field("sprite", &Entry::sprite);
}

void SpriteSet::DescribeFields(FieldTable<SpriteSet>& table) {
    table.Field("sprites", &SpriteSet::_sprites);
}

void Gradient::Key::DescribeFields(FieldTable<Key>& table) {
    table.Field("color", &Key::color);
    table.Field("time", &Key::time);
}

void Gradient::DescribeFields(FieldTable<Gradient>& table) {
    table.Field("keys", &Gradient::keys);
}

void UiGradient::DescribeFields(FieldTable<UiGradient>& table) {
    table.Field("gradient", &UiGradient::_gradient);
    table.Field("direction", &UiGradient::_direction);
}

// ---- controls ----

void ColorBlock::DescribeFields(FieldTable<ColorBlock>& table) {
    table.Field("normalColor", &ColorBlock::normalColor);
    table.Field("pressedColor", &ColorBlock::pressedColor);
    table.Field("disabledColor", &ColorBlock::disabledColor);
    table.Field("colorMultiplier", &ColorBlock::colorMultiplier);
}

void Selectable::DescribeFields(FieldTable<Selectable>& table) {
    table.Field("interactable", &Selectable::_interactable);
    table.Field("targetGraphic", &Selectable::targetGraphic);
    table.Field("colors", &Selectable::colors);
}

void Slider::DescribeFields(FieldTable<Slider>& table) {
    table.Inherit<Selectable>();
    table.Field("fillRect", &Slider::fillRect);
    table.Field("handleRect", &Slider::handleRect);
    table.Field("direction", &Slider::_direction);
    table.Field("minValue", &Slider::_minValue);
    table.Field("maxValue", &Slider::_maxValue);
    table.Field("wholeNumbers", &Slider::_wholeNumbers);
    table.Field("value", &Slider::_value);
}

void ScrollRect::DescribeFields(FieldTable<ScrollRect>& table) {
    table.Field("content", &ScrollRect::content);
    table.Field("viewport", &ScrollRect::viewport);
    table.Field("horizontal", &ScrollRect::horizontal);
    table.Field("vertical", &ScrollRect::vertical);
    table.Field("movementType", &ScrollRect::movementType);
    table.Field("elasticity", &ScrollRect::elasticity);
    table.Field("inertia", &ScrollRect::inertia);
    table.Field("decelerationRate", &ScrollRect::decelerationRate);
}

// ---- layout ----

void LayoutElement::DescribeFields(FieldTable<LayoutElement>& table) {
    table.Field("ignoreLayout", &LayoutElement::ignore);
    table.Field("minWidth", &LayoutElement::minWidthValue);
    table.Field("minHeight", &LayoutElement::minHeightValue);
    table.Field("preferredWidth", &LayoutElement::preferredWidthValue);
    table.Field("preferredHeight", &LayoutElement::preferredHeightValue);
    table.Field("flexibleWidth", &LayoutElement::flexibleWidthValue);
    table.Field("flexibleHeight", &LayoutElement::flexibleHeightValue);
    table.Field("layoutPriority", &LayoutElement::priority);
}

void RectOffset::DescribeFields(FieldTable<RectOffset>& table) {
    table.Field("left", &RectOffset::left);
    table.Field("right", &RectOffset::right);
    table.Field("top", &RectOffset::top);
    table.Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::DescribeFields(FieldTable<LayoutGroup>& table) {
    table.Field("padding", &LayoutGroup::padding);
    table.Field("childAlignment", &LayoutGroup::childAlignment);
}

void HorizontalOrVerticalLayoutGroup::DescribeFields(FieldTable<HorizontalOrVerticalLayoutGroup>& table) {
    table.Inherit<LayoutGroup>();
    table.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    table.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    table.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    table.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    table.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
}

void ContentSizeFitter::DescribeFields(FieldTable<ContentSizeFitter>& table) {
    table.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
    table.Field("verticalFit", &ContentSizeFitter::verticalFit);
}

// ---- events ----

void PhysicsRaycaster::DescribeFields(FieldTable<PhysicsRaycaster>& table) {
    table.Field("eventMask", &PhysicsRaycaster::eventMask);
    table.Field("maxDistance", &PhysicsRaycaster::maxDistance);
}

void EventTrigger::DescribeFields(FieldTable<EventTrigger>& table) {
    table.Field("triggers", &EventTrigger::triggers);
}

} // namespace UI
