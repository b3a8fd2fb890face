/*
 * Passes a walker's jump and landing velocities to the observers of its subjects, skipping OnNext
 * while there are none.
 */
#include "platform/walker/WalkerBase.h"

namespace Walker {

void WalkerBase::RaiseJump(const Engine::Vector3& velocity) {
    if (onJump.observerCount() > 0) {
        onJump.OnNext(velocity);
    }
}

void WalkerBase::RaiseLand(const Engine::Vector3& velocity) {
    if (onLand.observerCount() > 0) {
        onLand.OnNext(velocity);
    }
}

} // namespace Walker
