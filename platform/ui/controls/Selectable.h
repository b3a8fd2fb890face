#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/events/EventHandlers.h"

namespace UI {

class Graphic;

// The tints of a control's target graphic by state.
struct ColorBlock {
    Engine::Color normalColor = Engine::Color::white();
    Engine::Color pressedColor{0.78431374f, 0.78431374f, 0.78431374f, 1.0f};
    Engine::Color disabledColor{0.78431374f, 0.78431374f, 0.78431374f, 0.5019608f};
    float colorMultiplier = 1.0f;

    static void Describe(Engine::ClassInfo<ColorBlock>& c);
};

// Base of the controls: interactable unless switched off or under a canvas group that is not
// interactable; tints its target graphic when pressed or disabled.
class Selectable : public Engine::Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(Engine::ClassInfo<Selectable, Engine::Behaviour>& c);

    Engine::Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Interactable itself and allowed by its groups.
    bool IsInteractable() const;
    bool isPressed() const { return _pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ApplyTint();

private:
    bool _interactable = true;
    bool _pressed = false;
};

} // namespace UI
