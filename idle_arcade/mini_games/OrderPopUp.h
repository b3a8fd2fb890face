#pragma once

#include "framework/ui/popups/PopUpView.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace Engine {
class Sprite;
}
namespace UI {
class Image;
}

namespace OrvelSDK::Modules::IdleArcade::MiniGames {

// A bubble over a world point showing the icon of an ordered kind; it starts at scale zero and scales
// in and out with the module's pop-up timings.
class OrderPopUp : public OrvelCore::Game::UI::PopUpView {
public:
    static void Describe(Engine::ClassInfo<OrderPopUp, OrvelCore::Game::UI::PopUpView>& c);

    Engine::Ref<::UI::Image> _icon;

    void SetIcon(Engine::Sprite* icon);
    using PopUpView::AppearAnimation;
    using PopUpView::DisappearAnimation;
    Tween::Sequence AppearAnimation(Tween::Sequence seq = {});
    Tween::Sequence DisappearAnimation(Tween::Sequence seq = {});

protected:
    void Awake() override;
};

} // namespace OrvelSDK::Modules::IdleArcade::MiniGames
