#pragma once

#include "foundation/signals/TheSignal.h"
#include "idle_arcade/interaction/InteractItem.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace OrvelSDK::Modules::IdleArcade::Interaction {

// An item that speaks for a component T of its own object: its signals carry the interactor and T.
template <typename T>
class ExtInteractItem : public InteractItem {
public:
    using ComponentSignal = OrvelSignals::TheSignal<Characters::InteractorCharacterModel*, T*>;

    static void Describe(Engine::ClassInfo<ExtInteractItem, InteractItem>&) {}

    ComponentSignal onInteract;
    ComponentSignal onStopInteraction;

    // The T on the item's object, kept once found and looked up again once it is gone.
    T* component() {
        if (_component.get() == nullptr) {
            _component = GetComponent<T>();
        }
        return _component.get();
    }

    void Interact(Characters::InteractorCharacterModel& interactor) override {
        onInteract.Dispatch(&interactor, component());
    }
    void StopInteraction(Characters::InteractorCharacterModel& interactor) override {
        onStopInteraction.Dispatch(&interactor, component());
    }

private:
    Engine::Ref<T> _component;
};

} // namespace OrvelSDK::Modules::IdleArcade::Interaction
