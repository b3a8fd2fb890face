#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/Handle.h"

namespace OrvelCore::Game::UI {
class PopUpView;
}

namespace OrvelSDK::Modules::IdleArcade::PopUps {

// How long pop-ups take to scale in and out, and with which eases.
struct PopUpTimings {
    float appearDuration = 0.3f; // seconds
    Tween::Ease appearEase = Tween::Ease::OutQuad;
    float disappearDuration = 0.3f; // seconds
    Tween::Ease disappearEase = Tween::Ease::InBack;
};

// A pop-up's own appear and disappear animations with the module's pop-up timings, on the sequence
// given or a new one.
struct PopUpExtensions {
    // The module's settings asset's timings, or its defaults where the game has none. Looks the asset
    // up each call: a pop-up shown often keeps what this gives.
    static PopUpTimings Timings();

    static Tween::Sequence AppearAnimation(OrvelCore::Game::UI::PopUpView& popUp, Tween::Sequence seq = {});
    static Tween::Sequence DisappearAnimation(OrvelCore::Game::UI::PopUpView& popUp,
                                              Tween::Sequence seq = {});
    static Tween::Sequence AppearAnimation(OrvelCore::Game::UI::PopUpView& popUp, const PopUpTimings& timings,
                                           Tween::Sequence seq = {});
    static Tween::Sequence DisappearAnimation(OrvelCore::Game::UI::PopUpView& popUp,
                                              const PopUpTimings& timings, Tween::Sequence seq = {});
};

} // namespace OrvelSDK::Modules::IdleArcade::PopUps
