#pragma once

namespace UI {

// Registers the UI's components by name, so that windows, pop-ups and HUDs can be authored as
// templates and instantiated copies keep them: "RectTransform", "Canvas", "CanvasGroup",
// "CanvasScaler", "Image", "ProceduralImage", "RawImage", "Text", "RectMask2D", "InvertedRectMask2D",
// "Button", "Slider", "ScrollRect", "LayoutElement", "HorizontalLayoutGroup", "VerticalLayoutGroup",
// "ContentSizeFitter", "GraphicRaycaster", "PhysicsRaycaster", "EventTrigger", "UiGradient"; and the
// "SpriteSet" asset. Fields carry the names of the classes' members (RectTransform: anchorMin,
// anchorMax, pivot, sizeDelta, anchoredPosition; Image: color, raycastTarget, sprite as a ".png" or
// sprite file, type, fillMethod, fillOrigin, fillClockwise, fillAmount, ...; RawImage: texture as a
// ".png" file, uvRect as {x, y, width, height}); enumerations are written by name. Calling it again
// does nothing.
void RegisterUiTypes();

} // namespace UI
