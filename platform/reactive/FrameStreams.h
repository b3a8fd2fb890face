#pragma once

#include "platform/reactive/Subscription.h"

#include <functional>

// Subscriptions to the current engine world's frames: the handler runs in every frame's Update phase
// (after the behaviours' Update) or in every physics step, until disposed
// by its handle or by an object it was added to. Each world keeps its own frame subscriptions (a
// service of the world) and ends those still open when it ends; without a world the subscription is
// disposed at once.
namespace Reactive {

Subscription EveryUpdate(std::function<void()> handler);
Subscription EveryFixedUpdate(std::function<void()> handler);

} // namespace Reactive
