#pragma once

#include "framework/levels_economy/levels/LevelItem.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/physics/ContactListeners.h"

namespace OrvelCore::Game::Levels {

// A finish line on a trigger collider: the first collider that enters it with a finisher on its
// object or one of its parents is announced with FinishTriggerSignals::Reached; then it stays silent.
class FinishTriggerEnter : public LevelItem, public Physics::ITriggerListener {
public:
    bool triggered() const { return _triggered; }

    void OnTriggerEnter(Physics::Collider& other) override;

    static void Describe(Engine::ClassInfo<FinishTriggerEnter, LevelItem>& c) {
        c.Name("FinishTriggerEnter");
    }

private:
    bool _triggered = false;
};

} // namespace OrvelCore::Game::Levels
