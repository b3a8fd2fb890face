#pragma once

#include "framework/ui/popups/PopUpView.h"
#include "idle_arcade/popups/PopUpExtensions.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Handle.h"

#include <optional>
#include <vector>

namespace Engine {
class Sprite;
}

namespace UI {
class Image;
}

namespace OrvelSDK::Modules::IdleArcade::PopUps {

// The fill shown over an item while a character waits for it: an icon and images whose fill shows
// the progress. It starts at scale zero, so it shows only once an appear animation runs.
class InteractPopUp : public OrvelCore::Game::UI::PopUpView {
public:
    static void Describe(Engine::ClassInfo<InteractPopUp, OrvelCore::Game::UI::PopUpView>& c);

    Engine::Ref<::UI::Image> _icon;
    std::vector<Engine::Ref<::UI::Image>> _fillImages;

    float fillAmount() const { return _fillAmount; }
    // Kept within 0 and 1 and written into every fill image.
    void SetFillAmount(float value);
    // Nothing without an icon image.
    void SetIcon(Engine::Sprite* icon);

    using PopUpView::AppearAnimation;
    using PopUpView::DisappearAnimation;
    // The view's scale in and out with the module's pop-up timings, read on the first of them.
    Tween::Sequence AppearAnimation(Tween::Sequence seq = {});
    Tween::Sequence DisappearAnimation(Tween::Sequence seq = {});

protected:
    void Awake() override;

private:
    const PopUpTimings& timings();

    float _fillAmount = 0.0f;
    std::optional<PopUpTimings> _timings;
};

} // namespace OrvelSDK::Modules::IdleArcade::PopUps
