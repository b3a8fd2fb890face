#pragma once

#include "framework/levels_economy/levels/LevelItem.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/physics/ContactListeners.h"

namespace Physics {
class Rigidbody;
}

namespace OrvelCore::Game::Misc {
class BoundsMB;
}

namespace OrvelCore::Game::Controllers {
class VfxStack;
}

namespace OrvelCore::Game::Currencies {

class GameCurrencyConsumer;

// A physical piece of currency lying in the level, worth `capacity`. While its object is enabled and
// it is pickable, a trigger contact with a consumer (on the collider's object or its nearest ancestor
// with one) other than the one that spawned it announces GameCurrencySignals::Pick on the hub.
class GameCurrency3DView : public Levels::LevelItem, public Physics::ITriggerListener {
public:
    static void Describe(Engine::ClassInfo<GameCurrency3DView, Levels::LevelItem>& c);

    int capacity = 0;
    bool returnToPoolOnPickUp = true;
    bool pickable = true;
    // A consumer that must not pick this piece up (none: any may).
    Engine::Ref<GameCurrencyConsumer> spawnedBy;

    // Of the same object, looked up on first use.
    Physics::Rigidbody* rigidbody();
    Misc::BoundsMB* boundsMB();

    // Ready to be carried: its tweens killed, its body frozen without gravity.
    void SetAsPortable();
    // Thrown into the world again: gravity on, not kinematic, no constraints.
    void SetAsDynamic();
    void SetCapacity(int value) { capacity = value; }

    virtual void OnPickUp() {}

    void OnTriggerEnter(Physics::Collider& other) override;

private:
    Engine::Ref<Physics::Rigidbody> _rigidbodyCached;
    Engine::Ref<Misc::BoundsMB> _boundsMBCached;
};

// A bill: nothing happens on pick-up.
class BillGameCurrency3DView : public GameCurrency3DView {
public:
    static void Describe(Engine::ClassInfo<BillGameCurrency3DView, GameCurrency3DView>& c) {
        c.Name("BillGameCurrency3DView");
    }
};

// A gem: its pick-up plays the "GemVFX" effect where it lay, sized by the piece.
class GemGameCurrency3DView : public GameCurrency3DView {
public:
    static void Describe(Engine::ClassInfo<GemGameCurrency3DView, GameCurrency3DView>& c);

    Controllers::VfxStack* vfxStack = nullptr;

    void OnPickUp() override;
};

} // namespace OrvelCore::Game::Currencies
