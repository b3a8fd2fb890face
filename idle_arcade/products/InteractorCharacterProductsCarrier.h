#pragma once

#include "foundation/animation/AnimatorParameterApplier.h"
#include "foundation/signals/ASignal.h"
#include "idle_arcade/products/ArrangeChildrenProductsCarrier.h"

namespace OrvelSDK::Modules::IdleArcade::Characters {
class InteractorCharacterModel;
}
namespace OrvelSDK::Modules::IdleArcade::Visitors {
class VisitorCharacterModel;
}

namespace OrvelSDK::Modules::IdleArcade::Products {

class InteractorCharacterProductCarriersController;

// A character's stack: the first reservation into an empty stack puts the character into its
// carrying pose and holds the adds until the pose has blended in (its blend time in whole
// milliseconds, halves to even, plus 50 ms); the last product out releases the pose. Picking up a
// visitor, or a drop, returns every product to its storage.
class InteractorCharacterProductsCarrier : public ArrangeChildrenProductsCarrier {
public:
    static void
    Describe(Engine::ClassInfo<InteractorCharacterProductsCarrier, ArrangeChildrenProductsCarrier>& c);

    InteractorCharacterProductCarriersController* carriersController = nullptr;
    Characters::InteractorCharacterModel* interactor = nullptr;

    void SetCarryAnimatorApplier(OrvelCore::Game::Misc::AnimatorParameterApplier* applier) {
        _carryAnimatorApplier = applier;
    }
    void SetWaitUntilCarryAnimationComplete(bool value) { _waitUntilCarryAnimationComplete = value; }
    // Whether the adds are held for the carrying pose now.
    bool isHoldingForCarryPose() const { return _waitingTask.running(); }

    void Construct() override;

protected:
    void OnDestroy() override;
    void PreAddInternal(ProductView& product) override;
    bool IsAddDeferred() const override;
    void GetOutInternal(ProductView& product) override;
    void DropAllInternal(bool animate) override;
    void DropAllOfInternal(const ProductDataConfig& config, bool animate) override;
    void OnProductsListChange() override;

private:
    Engine::Routine HoldForCarryPose(int milliseconds);
    void OnVisitorStack(Characters::InteractorCharacterModel* character,
                        Visitors::VisitorCharacterModel* visitor);

    Engine::Ref<OrvelCore::Game::Misc::AnimatorParameterApplier> _carryAnimatorApplier;
    bool _waitUntilCarryAnimationComplete = true;
    Engine::RoutineHandle _waitingTask;
    OrvelSignals::SignalHub* _subscribedHub = nullptr;
};

// A character's stack split over several arrangers, each with its own carrying pose, applied when a
// product goes into an arranger that held none.
class InteractorCharacterMultipleProductsCarrier : public MultipleArrangeChildrenProductsCarrier {
public:
    static void Describe(Engine::ClassInfo<InteractorCharacterMultipleProductsCarrier,
                                           MultipleArrangeChildrenProductsCarrier>& c);

    InteractorCharacterProductCarriersController* carriersController = nullptr;
    Characters::InteractorCharacterModel* interactor = nullptr;

    void SetCarryAnimatorAppliers(std::vector<OrvelCore::Game::Misc::AnimatorParameterApplier*> appliers);

    void Construct() override;

protected:
    void OnDestroy() override;
    void AddInternal(ProductView& product) override;
    void DropAllInternal(bool animate) override;
    // Not implemented: throws, the lists stay.
    void DropAllOfInternal(const ProductDataConfig& config, bool animate) override;
    void OnProductsListChange() override;

private:
    Engine::Routine HoldForCarryPose();
    void OnVisitorStack(Characters::InteractorCharacterModel* character,
                        Visitors::VisitorCharacterModel* visitor);

    std::vector<Engine::Ref<OrvelCore::Game::Misc::AnimatorParameterApplier>> _carryAnimatorAppliers;
    OrvelSignals::SignalHub* _subscribedHub = nullptr;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
