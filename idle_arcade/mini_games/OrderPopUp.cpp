/*
 * Adds an icon and a hidden start to the base pop-up, and leaves both animations to the shared
 * PopUpExtensions helpers, which continue the sequence passed in.
 */
#include "idle_arcade/mini_games/OrderPopUp.h"

#include "idle_arcade/popups/PopUpExtensions.h"
#include "platform/engine/core/Transform.h"
#include "platform/ui/graphics/Image.h"

namespace OrvelSDK::Modules::IdleArcade::MiniGames {

void OrderPopUp::Describe(Engine::ClassInfo<OrderPopUp, OrvelCore::Game::UI::PopUpView>& c) {
    c.Name("OrderPopUp").Field("_icon", &OrderPopUp::_icon);
}

void OrderPopUp::Awake() {
    PopUpView::Awake();
    // Zero scale keeps the bubble unseen until something scales it up.
    transform()->SetLocalScale(Engine::Vector3(0.0f));
}

void OrderPopUp::SetIcon(Engine::Sprite* icon) {
    // Without an image the icon is dropped silently.
    if (::UI::Image* image = _icon.get()) {
        image->SetSprite(icon);
    }
}

Tween::Sequence OrderPopUp::AppearAnimation(Tween::Sequence seq) {
    return PopUps::PopUpExtensions::AppearAnimation(*this, seq);
}

Tween::Sequence OrderPopUp::DisappearAnimation(Tween::Sequence seq) {
    return PopUps::PopUpExtensions::DisappearAnimation(*this, seq);
}

} // namespace OrvelSDK::Modules::IdleArcade::MiniGames
