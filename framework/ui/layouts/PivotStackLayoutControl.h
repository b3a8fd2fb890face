#pragma once

#include "foundation/signals/TheValueSignals.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace UI {
class Button;
}

namespace OrvelCore::Game::UI {

class PivotStackLayout;

// Turns the button of the layout's object into the fold / unfold toggle; the cards (the layout's
// children with a canvas group) take touches only while the stack is unfolded.
class PivotStackLayoutControl : public Engine::Behaviour {
public:
    static void Describe(Engine::ClassInfo<PivotStackLayoutControl, Engine::Behaviour>& c) {
        c.Name("PivotStackLayoutControl");
    }

    // Of the same object, fetched on first use.
    ::UI::Button* btn();
    PivotStackLayout* layout();

    void Validate(bool unfold);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();

    Engine::Ref<::UI::Button> _btn;
    Engine::Ref<PivotStackLayout> _layout;
    OrvelSignals::TheSignalBool::CallbackPtr _onChange;
};

} // namespace OrvelCore::Game::UI
