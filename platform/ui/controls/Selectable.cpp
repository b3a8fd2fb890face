/*
 * Holds a pressed flag and a switch of its own, and turns both, together with what the canvas
 * groups allow, into a tint on the target graphic. Pointer and enable events update the flags and
 * tint at once, while Update tints again each frame, because a canvas group or the public colours
 * can change without any call here.
 */
#include "platform/ui/controls/Selectable.h"

#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Graphic.h"

namespace UI {

void Selectable::Awake() {
    if (!targetGraphic) {
        targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::SetInteractable(bool value) {
    _interactable = value;
    // Drops a press in progress, so switching back on does not show the pressed colour.
    if (!value) {
        _pressed = false;
    }
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(*sceneObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left && IsInteractable()) {
        _pressed = true;
        ApplyTint();
    }
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Does not ask IsInteractable, so a press still ends when a group was switched off meanwhile.
    if (eventData.button == InputButton::Left) {
        _pressed = false;
        ApplyTint();
    }
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    _pressed = false;
    if (Graphic* graphic = targetGraphic.get()) {
        graphic->SetTint(Engine::Color::white());
    }
}

void Selectable::Update() {
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* graphic = targetGraphic.get();
    if (graphic == nullptr) {
        return;
    }
    const Engine::Color& base = !IsInteractable() ? colors.disabledColor
                                : _pressed        ? colors.pressedColor
                                                  : colors.normalColor;
    const float m = colors.colorMultiplier;
    graphic->SetTint({base.r * m, base.g * m, base.b * m, base.a * m});
}

} // namespace UI
