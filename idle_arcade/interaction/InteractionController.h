#pragma once

#include "foundation/contacts/ContactSignals.h"
#include "foundation/signals/TheSignal.h"
#include "framework/kernel/controllers/ControllerInternal.h"
#include "idle_arcade/interaction/InteractItem.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace OrvelCore::Game::Controllers {
class PopUpsController;
}

namespace OrvelCore::Game::API {
class IHapticService;
}

namespace Physics {
class Collider;
}

namespace Tween {
class Runner;
}

namespace OrvelSDK::Modules::IdleArcade {

namespace Characters {
class CharacterMovingModule;
class InteractorCharacterModel;
class SurroundInteractorCharacterSensorModule;
} // namespace Characters

namespace PopUps {
class InteractPopUp;
}

namespace Interaction {

// Turns what a character's surround sensor touches into calls on interact items, by priority and
// timing: an instant item at once, the others after a fill pop-up; a repeatable one again and again
// while the character stands; everything stops the moment the character starts to walk. One per
// interacting character, in the character's context; its subscriptions and tweens end with it.
class InteractionController : public OrvelCore::Game::Controllers::ControllerInternal {
public:
    static constexpr int kSurroundingsCapacity = 50;

    static void
    Describe(Engine::ClassInfo<InteractionController, OrvelCore::Game::Controllers::ControllerInternal>& c);

    // Optional: a scene without the pop-ups module fills without showing it (logged).
    OrvelCore::Game::Controllers::PopUpsController* popUpsController = nullptr;
    Characters::InteractorCharacterModel* interactor = nullptr;
    std::vector<IInteractionValidator*> validators;
    // Optional.
    OrvelCore::Game::API::IHapticService* hapticService = nullptr;

    // One batch of items worked together, with the fill pop-up of each.
    class InteractionHub {
    public:
        struct PopUpItemPair {
            Engine::Ref<PopUps::InteractPopUp> popUp;
            Engine::Ref<InteractItem> interactItem;
        };

        const std::vector<Engine::Ref<InteractItem>>& items() const { return _interactionItems; }
        bool Holds(const InteractItem* item) const;
        // Every pop-up disappears (its item told once it is gone) and goes back to the pool; the
        // hub then holds nothing.
        void Clear();

    private:
        friend class InteractionController;
        std::vector<Engine::Ref<InteractItem>> _interactionItems;
        std::vector<PopUpItemPair> _interactPairs;
        // The repeatable items this hub has worked, each once.
        std::vector<Engine::Ref<InteractItem>> _ownRepeatable;
    };

    void Construct() override;
    void Dispose() override;

    // What the controller holds, for the character's other parts and for tests.
    const std::vector<Engine::Ref<InteractItem>>& currentInteractItems() const {
        return _currentInteractItems;
    }
    const std::vector<Engine::Ref<InteractItem>>& stopInteractionItems() const {
        return _stopInteractionItems;
    }
    const std::vector<Engine::Ref<InteractItem>>& repeatableItems() const { return _repeatableItems; }
    int hubCount() const { return static_cast<int>(_interactionHubs.size()); }

    InteractItem* GetItemFromCollider(Physics::Collider* collider) const;
    bool IsValidItem(InteractItem* item);

private:
    using Contact = OrvelCore::Tools::Physics::ContactSignals::Contact;
    using ContactCallback = OrvelCore::Tools::Physics::ContactSignals::ContactSignal::CallbackPtr;

    void OnSensorEnter(const Contact& contact);
    void OnSensorStay(const Contact& contact);
    void OnSensorExit(const Contact& contact);
    // Interactions allowed, standing, and standing for the settings' timeout.
    bool StandingLongEnough() const;
    float Now() const;

    void FilterItems(std::vector<Engine::Ref<InteractItem>>& list);
    void ProcessItems(const std::vector<Engine::Ref<InteractItem>>& list);
    void InteractWithTimeout(InteractionHub& batch);
    void RunPopUps(InteractionHub& batch);
    void Interact(InteractionHub& batch);
    // Interacts with one item and files it for the stop and, when repeatable, for the repeats.
    void InteractWith(InteractItem& item);
    void OnStopMoving();
    void TryFindInteractItemsInSurroundings(std::vector<Engine::Ref<InteractItem>>& list);
    void OnStartMoving();
    void ClearAll();
    // Takes the item's first entry out of the items inside the sensor, if it has one.
    void LeaveSensorList(const InteractItem* item);
    PopUps::InteractPopUp* SpawnPopUp();

    std::array<Engine::Ref<Physics::Collider>, kSurroundingsCapacity> _surroundings;
    std::vector<std::unique_ptr<InteractionHub>> _interactionHubs;
    // Emptied hubs kept for the next batches.
    std::vector<std::unique_ptr<InteractionHub>> _spareHubs;
    std::vector<Engine::Ref<InteractItem>> _interactItemsResult;
    std::vector<Engine::Ref<InteractItem>> _stopInteractionItems;
    std::vector<Engine::Ref<InteractItem>> _repeatableItems;
    std::vector<Engine::Ref<InteractItem>> _currentInteractItems;
    Engine::Ref<Characters::SurroundInteractorCharacterSensorModule> _interactorSurroundSensorModule;
    Engine::Ref<Characters::CharacterMovingModule> _movingModule;
    Tween::Runner* _runner = nullptr;
    // The interact settings' timings, read when the controller is made.
    float _interactTimeout = 1.0f;
    float _repeatTimeout = 0.3f;
    // Who asks the pool for the fill pop-up, for its error.
    std::string _popUpAsker;
    const std::string _noId;

    Engine::Ref<OrvelCore::Tools::Physics::ContactSignals::TriggerEnter> _enter;
    Engine::Ref<OrvelCore::Tools::Physics::ContactSignals::TriggerStay> _stay;
    Engine::Ref<OrvelCore::Tools::Physics::ContactSignals::TriggerExit> _exit;
    ContactCallback _enterCallback;
    ContactCallback _stayCallback;
    ContactCallback _exitCallback;
    OrvelSignals::TheSignal<>::CallbackPtr _startMovingCallback;
    OrvelSignals::TheSignal<>::CallbackPtr _stopMovingCallback;
};

} // namespace Interaction
} // namespace OrvelSDK::Modules::IdleArcade
