/*
 * Links a character's product stacks to its carrying animation and to the signal sent when a
 * visitor is picked up. Both carriers subscribe in Construct and unsubscribe in OnDestroy, and a
 * matching signal makes them drop what they hold. The single stack starts its pose at the first
 * reservation, the split one when a product is actually added; a waiting flag goes up with the
 * hold, and a timed routine lowers it. Drops pass through the carriers controller, which reads the
 * products from the carrier and hands them to the storages, so without that controller nothing is
 * returned.
 */
#include "idle_arcade/products/InteractorCharacterProductsCarrier.h"

#include "foundation/animation/AnimatorParameterApplier.h"
#include "foundation/arrangers/ChildrenArranger.h"
#include "foundation/signals/SignalHub.h"
#include "idle_arcade/characters/InteractorCharacterModel.h"
#include "idle_arcade/declarations/IASgnl.h"
#include "idle_arcade/products/InteractorCharacterProductCarriersController.h"
#include "idle_arcade/products/ProductView.h"

#include <cmath>
#include <stdexcept>

namespace OrvelSDK::Modules::IdleArcade::Products {

using OrvelCore::Game::Misc::AnimatorParameterApplier;
using VisitorStack = IASgnl::VisitorSignals::Stack;

void InteractorCharacterProductsCarrier::Describe(
    Engine::ClassInfo<InteractorCharacterProductsCarrier, ArrangeChildrenProductsCarrier>& c) {
    c.Name("InteractorCharacterProductsCarrier")
        .Field("_carryAnimatorApplier", &InteractorCharacterProductsCarrier::_carryAnimatorApplier)
        .Field("_waitUntilCarryAnimationComplete",
               &InteractorCharacterProductsCarrier::_waitUntilCarryAnimationComplete)
        .Inject("carriersController", &InteractorCharacterProductsCarrier::carriersController)
        .Inject("interactor", &InteractorCharacterProductsCarrier::interactor);
}

// The base is constructed first. Without a hub the carrier still works but does not react to
// visitor pickups.
void InteractorCharacterProductsCarrier::Construct() {
    ArrangeChildrenProductsCarrier::Construct();
    if (hub == nullptr) {
        return;
    }
    // Remembered separately so that OnDestroy unsubscribes from this very hub even if the public
    // pointer has changed since.
    _subscribedHub = hub;
    // The condition is evaluated when the signal arrives, so an empty stack does not start a drop.
    hub->Get<VisitorStack>().On({this, &InteractorCharacterProductsCarrier::OnVisitorStack})->When([this] {
        return !products().empty();
    });
}

// Unsubscribes before the base tears down, and clears the pointer so that a second call would not
// unsubscribe again.
void InteractorCharacterProductsCarrier::OnDestroy() {
    if (_subscribedHub != nullptr) {
        _subscribedHub->Get<VisitorStack>().Off({this, &InteractorCharacterProductsCarrier::OnVisitorStack});
        _subscribedHub = nullptr;
    }
    ArrangeChildrenProductsCarrier::OnDestroy();
}

// The signal carries the character concerned, so it is compared with this carrier's own. The null
// test matters: a null character would otherwise equal an interactor that was not set.
void InteractorCharacterProductsCarrier::OnVisitorStack(Characters::InteractorCharacterModel* character,
                                                        Visitors::VisitorCharacterModel*) {
    if (character != nullptr && character == interactor) {
        DropAll(true);
    }
}

// Expects the new reservation to be in the list already. When three products are reserved into an
// empty stack, the first call sees a size of 1 and starts the pose; the second and third see 2 and
// 3 and return.
void InteractorCharacterProductsCarrier::PreAddInternal(ProductView&) {
    if (!products().empty() || preAddedProducts().size() != 1 || isWaitingSomeAnimationToComplete) {
        return;
    }
    AnimatorParameterApplier* applier = _carryAnimatorApplier.get();
    if (applier != nullptr) {
        applier->Apply();
    }
    // The pose is applied either way; this setting decides only whether the adds wait for it.
    if (!_waitUntilCarryAnimationComplete) {
        return;
    }
    // A blend of 0.25 s gives 250 + 50 = 300 ms. One of 0.0625 s is 62.5 ms, which rounds to the
    // even 62 and gives 112 ms. Without an applier the hold is just the 50 ms.
    const float blend = applier != nullptr ? applier->layerWeightApplyDuration() : 0.0f;
    // Whole milliseconds, halves to the even one.
    const int milliseconds = static_cast<int>(std::lrint(static_cast<double>(blend) * 1000.0)) + 50;
    // Raised before the routine starts, since the routine is what lowers it. The handle is kept
    // because IsAddDeferred asks whether it is still running.
    isWaitingSomeAnimationToComplete = true;
    _waitingTask = StartRoutine(HoldForCarryPose(milliseconds));
}

Engine::Routine InteractorCharacterProductsCarrier::HoldForCarryPose(int milliseconds) {
    co_await Engine::WaitForSecondsRealtime{static_cast<float>(milliseconds) / 1000.0f};
    isWaitingSomeAnimationToComplete = false;
}

// Goes by the routine and not by the waiting flag. Turning the setting off during a hold ends the
// deferral at once.
bool InteractorCharacterProductsCarrier::IsAddDeferred() const {
    return _waitUntilCarryAnimationComplete && _waitingTask.running();
}

// Emptiness is tested before the base hook runs, so the test sees the list as the caller left it.
void InteractorCharacterProductsCarrier::GetOutInternal(ProductView& product) {
    if (products().empty()) {
        if (AnimatorParameterApplier* applier = _carryAnimatorApplier.get()) {
            applier->ReleaseLayerWeight();
        }
    }
    ArrangeChildrenProductsCarrier::GetOutInternal(product);
}

// The controller reads this carrier's products, so the list must still be filled when this hook
// runs; an emptied one would return nothing.
void InteractorCharacterProductsCarrier::DropAllInternal(bool animate) {
    if (carriersController != nullptr) {
        carriersController->ReturnAll(*this, animate);
    }
}

void InteractorCharacterProductsCarrier::DropAllOfInternal(const ProductDataConfig& config, bool animate) {
    if (carriersController != nullptr) {
        carriersController->ReturnAllOf(*this, config, animate);
    }
}

// Counts over all the character's carriers: if this stack empties while another still holds 2
// products, the count is 2 and the pose stays.
void InteractorCharacterProductsCarrier::OnProductsListChange() {
    if (carriersController != nullptr && carriersController->countAllCarryingProducts() != 0) {
        return;
    }
    if (AnimatorParameterApplier* applier = _carryAnimatorApplier.get()) {
        applier->ReleaseLayerWeight();
    }
}

void InteractorCharacterMultipleProductsCarrier::Describe(
    Engine::ClassInfo<InteractorCharacterMultipleProductsCarrier, MultipleArrangeChildrenProductsCarrier>&
        c) {
    c.Name("InteractorCharacterMultipleProductsCarrier")
        .Field("_carryAnimatorAppliers", &InteractorCharacterMultipleProductsCarrier::_carryAnimatorAppliers)
        .Inject("carriersController", &InteractorCharacterMultipleProductsCarrier::carriersController)
        .Inject("interactor", &InteractorCharacterMultipleProductsCarrier::interactor);
}

// Order matters: the applier at position i belongs to the arranger with index i, which is how
// AddInternal finds it.
void InteractorCharacterMultipleProductsCarrier::SetCarryAnimatorAppliers(
    std::vector<AnimatorParameterApplier*> appliers) {
    _carryAnimatorAppliers.assign(appliers.begin(), appliers.end());
}

void InteractorCharacterMultipleProductsCarrier::Construct() {
    MultipleArrangeChildrenProductsCarrier::Construct();
    if (hub == nullptr) {
        return;
    }
    _subscribedHub = hub;
    hub->Get<VisitorStack>()
        .On({this, &InteractorCharacterMultipleProductsCarrier::OnVisitorStack})
        ->When([this] { return !products().empty(); });
}

void InteractorCharacterMultipleProductsCarrier::OnDestroy() {
    if (_subscribedHub != nullptr) {
        _subscribedHub->Get<VisitorStack>().Off(
            {this, &InteractorCharacterMultipleProductsCarrier::OnVisitorStack});
        _subscribedHub = nullptr;
    }
    MultipleArrangeChildrenProductsCarrier::OnDestroy();
}

// As in the single stack, the null test keeps a null character from matching an unset interactor.
void InteractorCharacterMultipleProductsCarrier::OnVisitorStack(
    Characters::InteractorCharacterModel* character, Visitors::VisitorCharacterModel*) {
    if (character != nullptr && character == interactor) {
        DropAll(true);
    }
}

// The arranger is chosen and its count read before the base call, because afterwards the new
// product could already be counted and the arranger would no longer look empty.
void InteractorCharacterMultipleProductsCarrier::AddInternal(ProductView& product) {
    OrvelCore::Game::Misc::ChildrenArranger* next = ChooseNextArranger();
    if (next != nullptr && next->count() == 0) {
        isWaitingSomeAnimationToComplete = true;
        const int index = IndexOf(next);
        // The list of appliers may be shorter than that of arrangers. With 2 appliers, index 2
        // fails the test, so no pose is applied, yet the hold still starts.
        if (index >= 0 && static_cast<std::size_t>(index) < _carryAnimatorAppliers.size()) {
            if (AnimatorParameterApplier* applier =
                    _carryAnimatorAppliers[static_cast<std::size_t>(index)].get()) {
                applier->Apply();
            }
        }
        StartRoutine(HoldForCarryPose());
    }
    MultipleArrangeChildrenProductsCarrier::AddInternal(product);
}

// The hold has a fixed length here and does not follow the applier's blend time as the single
// stack does.
Engine::Routine InteractorCharacterMultipleProductsCarrier::HoldForCarryPose() {
    co_await Engine::WaitForSecondsRealtime{0.05f};
    isWaitingSomeAnimationToComplete = false;
}

void InteractorCharacterMultipleProductsCarrier::DropAllInternal(bool animate) {
    if (carriersController != nullptr) {
        carriersController->ReturnAll(*this, animate);
    }
}

void InteractorCharacterMultipleProductsCarrier::DropAllOfInternal(const ProductDataConfig&, bool) {
    throw std::logic_error("The method or operation is not implemented.");
}

void InteractorCharacterMultipleProductsCarrier::OnProductsListChange() {
    for (const Engine::Ref<AnimatorParameterApplier>& applier : _carryAnimatorAppliers) {
        if (applier.get() != nullptr) {
            applier->ReleaseLayerWeight();
        }
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
