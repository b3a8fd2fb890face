#pragma once

#include "platform/tween/Handle.h"

namespace OrvelCore::Game::UI {
class PopUpView;
}

namespace OrvelSDK::Modules::IdleArcade::PopUps {

// A pop-up's own appear and disappear animations with the module's pop-up timings, on the sequence
// given or a new one.
struct PopUpExtensions {
    static Tween::Sequence AppearAnimation(OrvelCore::Game::UI::PopUpView& popUp, Tween::Sequence seq = {});
    static Tween::Sequence DisappearAnimation(OrvelCore::Game::UI::PopUpView& popUp,
                                              Tween::Sequence seq = {});
};

} // namespace OrvelSDK::Modules::IdleArcade::PopUps
