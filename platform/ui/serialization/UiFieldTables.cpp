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

// Reading and writing are not mirror images here. Reading only parks the value until the rect next
// syncs with its Transform, while writing asks the owning rect for its current position.
template <>
struct FieldCodec<UI::AuthoredAnchoredPosition> {
    static bool Read(const Json& json, UI::AuthoredAnchoredPosition& value, ReadContext& context) {
        Vector2 position{0.0f};
        // Read into a local first, so a value that does not fit leaves the parked one as it was.
        if (!FieldCodec<Vector2>::Read(json, position, context)) {
            return false;
        }
        value.read = position;
        return true;
    }
    static Json Write(const UI::AuthoredAnchoredPosition& value, WriteContext& context) {
        // The owner's getter syncs with the Transform, so a move made directly through it is saved
        // too. Without an owner the parked value is written, or (0, 0) when there is none.
        return FieldCodec<Vector2>::Write(value.owner != nullptr ? value.owner->anchoredPosition()
                                                                 : value.read.value_or(Vector2(0.0f)),
                                          context);
    }
};

// Fails only when the JSON is not a list. Of three entries whose second names an unknown event,
// the first and third are kept in order and the result is still true.
bool FieldCodec<std::vector<UI::EventTrigger::Entry>>::Read(const Json& json,
                                                            std::vector<UI::EventTrigger::Entry>& value,
                                                            ReadContext& context) {
    if (!json.isArray()) {
        return FieldCodecDetail::Mismatch(context, "a list of entries", json);
    }
    // An entry that does not fit is reported and left out; the others are kept.
    std::vector<UI::EventTrigger::Entry> entries;
    for (std::size_t i = 0; i < json.size(); ++i) {
        // Lives for one turn of the loop, so reports made inside it belong to the entry at this
        // index.
        FieldScope scope(context, i);
        const Json& item = json[i];
        // The event is required and the callback is not. The result of the report is not passed
        // on, since only this entry is given up.
        if (!item.isObject() || !item.Contains("eventID")) {
            FieldCodecDetail::Mismatch(context, "{\"eventID\": event, \"callback\": [calls]}", item);
            continue;
        }
        // Built anew for each item, so nothing carries over from an entry that was dropped.
        UI::EventTrigger::Entry entry;
        {
            FieldScope field(context, "eventID");
            if (!FieldCodec<UI::EventTriggerType>::Read(item["eventID"], entry.eventID, context)) {
                continue;
            }
            const auto& known = EnumNames<UI::EventTriggerType>::values;
            // The codec accepts numbers as well as names, so a number that belongs to no listed
            // event gets this far and is turned away here.
            if (std::none_of(std::begin(known), std::end(known),
                             [&](const auto& named) { return named.first == entry.eventID; })) {
                context.Error("unknown event " + DescribeJson(item["eventID"]));
                continue;
            }
        }
        // Without a callback the entry is still added, with its callback as default-built.
        if (item.Contains("callback")) {
            FieldScope field(context, "callback");
            FieldCodec<Engine::AuthoredAction<UI::PointerEventData>>::Read(item["callback"], entry.callback,
                                                                           context);
        }
        entries.push_back(std::move(entry));
    }
    // The old list is replaced as a whole, not added to, and stays untouched when the JSON was not
    // a list.
    value = std::move(entries);
    return true;
}

Json FieldCodec<std::vector<UI::EventTrigger::Entry>>::Write(
    const std::vector<UI::EventTrigger::Entry>& value, WriteContext& context) {
    // An empty list is written as an empty array, which Read takes back as an empty list.
    Json array = Json::MakeArray();
    for (const UI::EventTrigger::Entry& entry : value) {
        Json item = Json::MakeObject();
        item["eventID"] = FieldCodec<UI::EventTriggerType>::Write(entry.eventID, context);
        // Written for each entry, even when the callback was left out of the file that was read.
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

void Rect::Describe(Engine::ClassInfo<Rect>& c) {
    c.Field("x", &Rect::x);
    c.Field("y", &Rect::y);
    c.Field("width", &Rect::width);
    c.Field("height", &Rect::height);
}

// Fields are bound straight to the members, so reading them passes by the setters: nothing is
// refused or re-placed at that point. The rect is placed afterwards, in Awake, from the parked
// position.
void RectTransform::Describe(Engine::ClassInfo<RectTransform, Engine::Component>& c) {
    c.Name("RectTransform");
    c.Field("anchorMin", &RectTransform::_anchorMin);
    c.Field("anchorMax", &RectTransform::_anchorMax);
    c.Field("pivot", &RectTransform::_pivot);
    c.Field("sizeDelta", &RectTransform::_sizeDelta);
    // Bound to the parked value and not to _anchoredPosition. The first sync derives that member
    // from the Transform when no value is parked, so a position read straight into it would be
    // lost.
    c.Field("anchoredPosition", &RectTransform::_authoredPosition);
    // A file that leaves the position out places the rect at anchored (0, 0), as it would with the
    // field written; the Transform read with it does not count.
    c.FileDefaults([](RectTransform& rect) { rect._authoredPosition.read = Engine::Vector2(0.0f); });
}

void Canvas::Describe(Engine::ClassInfo<Canvas, UiNode>& c) {
    c.Name("Canvas");
    // EventCamera looks at this and at worldCamera on the root canvas; in ScreenSpaceOverlay mode
    // it passes over the camera even when one is set.
    c.Field("renderMode", &Canvas::renderMode);
    c.Field("worldCamera", &Canvas::worldCamera);
    c.Field("planeDistance", &Canvas::planeDistance);
    c.Field("sortingOrder", &Canvas::sortingOrder);
    c.Field("overrideSorting", &Canvas::overrideSorting);
    c.Field("additionalShaderChannels", &Canvas::additionalShaderChannels);
}

// The group only describes its own settings; how it combines with groups above it is not stored,
// apart from the flag to ignore them.
void CanvasGroup::Describe(Engine::ClassInfo<CanvasGroup, UiNode>& c) {
    c.Name("CanvasGroup");
    c.Field("alpha", &CanvasGroup::alpha);
    c.Field("interactable", &CanvasGroup::interactable);
    c.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    c.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

void CanvasScaler::Describe(Engine::ClassInfo<CanvasScaler, Engine::Component>& c) {
    c.Name("CanvasScaler");
    // The mode is stored by its name from the CanvasScaler::ScaleMode table, so reordering the
    // enumerators does not change files that use names.
    c.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    c.Field("scaleFactor", &CanvasScaler::scaleFactor);
    c.Field("referenceResolution", &CanvasScaler::referenceResolution);
    c.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

// ---- graphics ----

void Graphic::Describe(Engine::ClassInfo<Graphic, UiNode>& c) {
    // No type name is given, because this is the common base of Image, RawImage, ProceduralImage
    // and Text. They give it as the base of their ClassInfo and do not list color and
    // raycastTarget again.
    c.Field("color", &Graphic::_color);
    c.Field("raycastTarget", &Graphic::raycastTarget);
}

void Image::Describe(Engine::ClassInfo<Image, Graphic>& c) {
    c.Name("Image");
    // The key is the file's name for the value and the member only its storage, so the member may
    // be renamed freely while the key has to stay.
    c.Field("sprite", &Image::_sprite);
    c.Field("type", &Image::_type);
    c.Field("fillMethod", &Image::_fillMethod);
    c.Field("fillOrigin", &Image::_fillOrigin);
    c.Field("fillClockwise", &Image::_fillClockwise);
    c.Field("fillAmount", &Image::_fillAmount);
    c.Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold);
}

void RawImage::Describe(Engine::ClassInfo<RawImage, Graphic>& c) {
    c.Name("RawImage");
    c.Field("texture", &RawImage::_texture);
    // Like the other private members listed here, it can be bound because Describe is a static
    // member of the class itself.
    c.Field("uvRect", &RawImage::_uvRect);
}

void ProceduralImage::Describe(Engine::ClassInfo<ProceduralImage, Graphic>& c) {
    c.Name("ProceduralImage");
    c.Field("shape", &ProceduralImage::_shape);
    c.Field("radius", &ProceduralImage::_radius);
    c.Field("strokeWidth", &ProceduralImage::_strokeWidth);
    c.Field("falloff", &ProceduralImage::_falloff);
}

void Text::Describe(Engine::ClassInfo<Text, Graphic>& c) {
    c.Name("Text");
    c.Field("text", &Text::_text);
    // The key is font although the member is _fontFile; files know only the key.
    c.Field("font", &Text::_fontFile);
    c.Field("fontSize", &Text::_fontSize);
    c.Field("alignment", &Text::_alignment);
    c.Field("wrapping", &Text::_wrapping);
    c.Field("spriteSet", &Text::_spriteSet);
}

// A record inside another object: it has no type name and no base, since the field that holds it
// already fixes its type. Rect, Gradient, its Key, ColorBlock and RectOffset are described the
// same way.
void SpriteSet::Entry::Describe(Engine::ClassInfo<Entry>& c) {
    c.Field("name", &Entry::name);
    c.Field("sprite", &Entry::sprite);
}

void SpriteSet::Describe(Engine::ClassInfo<SpriteSet, Engine::Asset>& c) {
    // Unlike its entries the set is an asset of its own, so it carries a type name.
    c.Name("SpriteSet");
    c.Field("sprites", &SpriteSet::_sprites);
}

void Gradient::Key::Describe(Engine::ClassInfo<Key>& c) {
    c.Field("color", &Key::color);
    c.Field("time", &Key::time);
}

void Gradient::Describe(Engine::ClassInfo<Gradient>& c) {
    // The nesting in a file follows the records: a UiGradient has a gradient, which has keys, each
    // with a color and a time.
    c.Field("keys", &Gradient::keys);
}

void UiGradient::Describe(Engine::ClassInfo<UiGradient, Engine::Component>& c) {
    // Derives from Component and not from Graphic, so it has no color field of its own; its colors
    // are those of the gradient's keys.
    c.Name("UiGradient");
    c.Field("gradient", &UiGradient::_gradient);
    c.Field("direction", &UiGradient::_direction);
}

// ---- controls ----

void ColorBlock::Describe(Engine::ClassInfo<ColorBlock>& c) {
    // Held by Selectable under the key colors, so these four sit one level below the control's own
    // fields.
    c.Field("normalColor", &ColorBlock::normalColor);
    c.Field("pressedColor", &ColorBlock::pressedColor);
    c.Field("disabledColor", &ColorBlock::disabledColor);
    c.Field("colorMultiplier", &ColorBlock::colorMultiplier);
}

void Selectable::Describe(Engine::ClassInfo<Selectable, Engine::Behaviour>& c) {
    // Shared by the controls built on Selectable, as Slider is here, and left without a type name
    // for that reason.
    c.Field("interactable", &Selectable::_interactable);
    c.Field("targetGraphic", &Selectable::targetGraphic);
    c.Field("colors", &Selectable::colors);
}

void Slider::Describe(Engine::ClassInfo<Slider, Selectable>& c) {
    c.Name("Slider");
    c.Field("fillRect", &Slider::fillRect);
    c.Field("handleRect", &Slider::handleRect);
    c.Field("direction", &Slider::_direction);
    // The range and wholeNumbers are listed ahead of the value they apply to. All are bound to the
    // raw members, so no setter runs while they are read.
    c.Field("minValue", &Slider::_minValue);
    c.Field("maxValue", &Slider::_maxValue);
    c.Field("wholeNumbers", &Slider::_wholeNumbers);
    c.Field("value", &Slider::_value);
}

void ScrollRect::Describe(Engine::ClassInfo<ScrollRect, Engine::Behaviour>& c) {
    // Builds on Behaviour directly and not on Selectable, so a scroll rect has no interactable,
    // targetGraphic or colors fields.
    c.Name("ScrollRect");
    c.Field("content", &ScrollRect::content);
    c.Field("viewport", &ScrollRect::viewport);
    c.Field("horizontal", &ScrollRect::horizontal);
    c.Field("vertical", &ScrollRect::vertical);
    c.Field("movementType", &ScrollRect::movementType);
    c.Field("elasticity", &ScrollRect::elasticity);
    c.Field("inertia", &ScrollRect::inertia);
    c.Field("decelerationRate", &ScrollRect::decelerationRate);
}

// ---- layout ----

void LayoutElement::Describe(Engine::ClassInfo<LayoutElement, Engine::Component>& c) {
    c.Name("LayoutElement");
    // The members differ from the keys in this class, ignore for ignoreLayout and minWidthValue
    // for minWidth; the plain size names are those of the getters in ILayoutElement.
    c.Field("ignoreLayout", &LayoutElement::ignore);
    c.Field("minWidth", &LayoutElement::minWidthValue);
    c.Field("minHeight", &LayoutElement::minHeightValue);
    c.Field("preferredWidth", &LayoutElement::preferredWidthValue);
    c.Field("preferredHeight", &LayoutElement::preferredHeightValue);
    c.Field("flexibleWidth", &LayoutElement::flexibleWidthValue);
    c.Field("flexibleHeight", &LayoutElement::flexibleHeightValue);
    // Matters when several elements sit on one rect: LayoutUtility takes the highest priority that
    // has an opinion. A size of 0 is an opinion and a negative one is not, so 0 at priority 5 wins
    // over 40 at priority 1.
    c.Field("layoutPriority", &LayoutElement::priority);
}

void RectOffset::Describe(Engine::ClassInfo<RectOffset>& c) {
    // Four separate distances from the edges, not a position and a size as in Rect.
    c.Field("left", &RectOffset::left);
    c.Field("right", &RectOffset::right);
    c.Field("top", &RectOffset::top);
    c.Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Describe(Engine::ClassInfo<LayoutGroup, Engine::Component>& c) {
    // A base for layout groups and therefore without a type name; padding and childAlignment are
    // listed once, here.
    c.Field("padding", &LayoutGroup::padding);
    c.Field("childAlignment", &LayoutGroup::childAlignment);
}

void HorizontalOrVerticalLayoutGroup::Describe(
    Engine::ClassInfo<HorizontalOrVerticalLayoutGroup, LayoutGroup>& c) {
    // The middle of a chain: its ClassInfo has LayoutGroup as base, and it has no type name
    // either. Width and height have separate switches, so a group can control one axis and leave
    // the other alone.
    c.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    c.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    c.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    c.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    c.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
}

void ContentSizeFitter::Describe(Engine::ClassInfo<ContentSizeFitter, Engine::Component>& c) {
    c.Name("ContentSizeFitter");
    // Each axis has its own mode, so the width can stay unconstrained while the height follows the
    // preferred size.
    c.Field("horizontalFit", &ContentSizeFitter::horizontalFit);
    c.Field("verticalFit", &ContentSizeFitter::verticalFit);
}

// ---- events ----

void PhysicsRaycaster::Describe(Engine::ClassInfo<PhysicsRaycaster, BaseRaycaster>& c) {
    c.Name("PhysicsRaycaster");
    // Only the raycaster's own settings are listed; whatever its base describes is added through
    // BaseRaycaster.
    c.Field("eventMask", &PhysicsRaycaster::eventMask);
    c.Field("maxDistance", &PhysicsRaycaster::maxDistance);
}

void EventTrigger::Describe(Engine::ClassInfo<EventTrigger, Engine::Component>& c) {
    c.Name("EventTrigger");
    // Goes through the list codec above, so one bad entry in a file does not cost the trigger its
    // other entries.
    c.Field("triggers", &EventTrigger::triggers);
}

} // namespace UI
