/*
 * Drives the fill pop-up's images and its scale in and out. The fill value goes to the whole list
 * of images, and the two animations hand the view and its kept timings to PopUpExtensions.
 */
#include "idle_arcade/popups/InteractPopUp.h"

#include "idle_arcade/popups/PopUpExtensions.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/Sprite.h"
#include "platform/ui/graphics/Image.h"

#include <algorithm>

namespace OrvelSDK::Modules::IdleArcade::PopUps {

void InteractPopUp::Describe(Engine::ClassInfo<InteractPopUp, OrvelCore::Game::UI::PopUpView>& c) {
    c.Name("InteractPopUp")
        .Field("_icon", &InteractPopUp::_icon)
        .Field("_fillImages", &InteractPopUp::_fillImages);
}

void InteractPopUp::Awake() {
    transform()->SetLocalScale(Engine::Vector3(0.0f));
}

void InteractPopUp::SetFillAmount(float value) {
    // A value of 1.2 is kept and drawn as 1, and -0.1 as 0.
    _fillAmount = std::clamp(value, 0.0f, 1.0f);
    for (const Engine::Ref<::UI::Image>& image : _fillImages) {
        // Empty or destroyed references in the list are skipped.
        if (::UI::Image* fill = image.get()) {
            fill->SetFillAmount(_fillAmount);
        }
    }
}

void InteractPopUp::SetIcon(Engine::Sprite* icon) {
    if (::UI::Image* image = _icon.get()) {
        image->SetSprite(icon);
    }
}

const PopUpTimings& InteractPopUp::timings() {
    // Kept for the object's life, so a view reused by the pool skips the settings lookup.
    if (!_timings) {
        _timings = PopUpExtensions::Timings();
    }
    return *_timings;
}

Tween::Sequence InteractPopUp::AppearAnimation(Tween::Sequence seq) {
    return PopUpExtensions::AppearAnimation(*this, timings(), seq);
}

Tween::Sequence InteractPopUp::DisappearAnimation(Tween::Sequence seq) {
    return PopUpExtensions::DisappearAnimation(*this, timings(), seq);
}

} // namespace OrvelSDK::Modules::IdleArcade::PopUps
