#pragma once

#include "platform/engine/core/Object.h"
#include "platform/tween/Id.h"

#include <functional>
#include <memory>

namespace Tween {

// The settings of a tween that its frames seldom read: id, target, watched objects and callbacks.
// Kept apart from the core (made when first needed, kept while the core is pooled) so that the
// cores of many live tweens stay small.
struct TweenExtras {
    Id id;
    const void* target = nullptr;
    // The life of the engine object the tween writes to, and of the object it is linked to: a
    // top-level tween is killed (without completing) once either is destroyed.
    std::shared_ptr<const Engine::ObjectLife> targetLife;
    std::shared_ptr<const Engine::ObjectLife> linkLife;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    bool lost() const { return (targetLife && !targetLife->alive) || (linkLife && !linkLife->alive); }
    void Clear() { *this = TweenExtras(); }
};

} // namespace Tween
