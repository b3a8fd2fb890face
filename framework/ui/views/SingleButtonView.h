#pragma once

#include "foundation/signals/TheSignal.h"
#include "framework/ui/views/CoreUIView.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace UI {
class Button;
}

namespace OrvelCore::Game::UI {

// A view of one button: its clicks as a signal, shown by scaling in and hidden by scaling out.
class SingleButtonView : public CoreUIView {
public:
    static void Describe(Engine::ClassInfo<SingleButtonView, CoreUIView>& c);

    OrvelSignals::TheSignal<> onClick;

    ::UI::Button* button() const { return _btn.get(); }
    void SetButton(::UI::Button* button);
    void SetActiveAtStart(bool value) { _activeAtStart = value; }
    // The button's own flag; false without a button.
    bool interactable() const;
    void SetInteractable(bool value);

    // Hidden at scale 0 unless active at start; the button's clicks go out on onClick.
    void Construct() override;
    // Activates and scales to 1 over 0.5 s (OutBack), keyed by the view.
    void Show() override;
    // Scales to 0 over 0.5 s (InBack), keyed by the view, then deactivates.
    void Hide() override;

private:
    Engine::Ref<::UI::Button> _btn;
    bool _activeAtStart = false;
};

} // namespace OrvelCore::Game::UI
