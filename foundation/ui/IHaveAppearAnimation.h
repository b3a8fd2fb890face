#pragma once

#include "platform/tween/Handle.h"

namespace OrvelCore::Game::UI {

// Views with an appear or disappear animation: each returns the sequence passed in with the
// animation added, or a new one when none (an empty handle) was passed.
class IHaveAppearAnimation {
public:
    virtual ~IHaveAppearAnimation() = default;
    virtual Tween::Sequence AppearAnimation(Tween::Sequence sequence = {}) = 0;
};

class IHaveDisappearAnimation {
public:
    virtual ~IHaveDisappearAnimation() = default;
    virtual Tween::Sequence DisappearAnimation(Tween::Sequence sequence = {}) = 0;
};

} // namespace OrvelCore::Game::UI
