#pragma once

#include "platform/engine/core/Component.h"
#include "platform/tween/Handle.h"

namespace Tween {

// A tween authored on a scene object: made, paused, when its object wakes, and played by whoever
// owns it (a sequence of authored tweens appends it, a view plays it).
class TweenAnimation : public Engine::Component {
public:
    // The ready tween (inactive before the object wakes and once killed).
    Handle tween() const { return _tween; }

protected:
    // Makes the authored tween (on the shared runner).
    virtual Handle CreateTween() = 0;
    void Awake() override {
        _tween = CreateTween();
        _tween.Pause();
    }

private:
    Handle _tween;
};

} // namespace Tween
