#pragma once

#include "platform/reactive/Subscription.h"

#include <functional>

// Subscriptions to the current engine world's frames: the handler runs in every frame's Update phase
// (after the behaviours' Update) or in every physics step, until disposed
// by its handle or by an object it was added to. A world's frame subscriptions end when another world
// takes frame subscriptions; without a world the subscription is disposed at once.
namespace Reactive {

Subscription EveryUpdate(std::function<void()> handler);
Subscription EveryFixedUpdate(std::function<void()> handler);

} // namespace Reactive
