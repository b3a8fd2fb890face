/*
 * Keeps the list of open product orders and shows a pop-up for each where one can be spawned.
 * Placing an order, for a given kind or one picked at random, creates the model, attaches its
 * pop-up and returns a pointer that the controller still owns. Removing the order destroys the
 * model and completes its pop-up, so callers must drop their pointer by then.
 */
#include "idle_arcade/products/ProductOrderController.h"

#include "framework/kernel/controllers/PopUpsController.h"
#include "framework/ui/views/WorldSpaceToCanvasSpaceConverter.h"
#include "idle_arcade/mini_games/OrderPopUp.h"
#include "idle_arcade/popups/PopUpSpawning.h"
#include "idle_arcade/products/ProductDataConfig.h"
#include "idle_arcade/products/ProductOrderModel.h"
#include "platform/engine/random/Random.h"

#include <algorithm>

namespace OrvelSDK::Modules::IdleArcade::Products {

void ProductOrderController::Describe(
    Engine::ClassInfo<ProductOrderController, OrvelCore::Game::Controllers::ControllerInternal>& c) {
    c.Name("ProductOrderController")
        .InjectOptional("popUpsController", &ProductOrderController::popUpsController);
}

ProductOrderModel*
ProductOrderController::PlaceOrder(const std::vector<const ProductDataConfig*>& possibleProducts,
                                   Engine::Transform* popUpPoint) {
    if (possibleProducts.empty()) {
        return nullptr;
    }
    // The index relies on Range leaving out its upper bound: three kinds give 0, 1 or 2. The
    // picked entry is dereferenced, so the list must hold no nulls.
    const int picked = Engine::Random::Range(0, static_cast<int>(possibleProducts.size()));
    return PlaceOrder(*possibleProducts[static_cast<std::size_t>(picked)], popUpPoint);
}

ProductOrderModel* ProductOrderController::PlaceOrder(const ProductDataConfig& config,
                                                      Engine::Transform* popUpPoint) {
    auto order = std::make_unique<ProductOrderModel>();
    order->dataConfig = const_cast<ProductDataConfig*>(&config);
    order->popUp = SpawnOrderPopUp(config.icon.get(), popUpPoint);
    // Orders are held through unique_ptr, so the returned pointer stays valid when the vector
    // grows or other orders are erased.
    _orders.push_back(std::move(order));
    return _orders.back().get();
}

void ProductOrderController::RemoveOrder(ProductOrderModel& order) {
    // The pop-up is fetched first because erasing destroys the order that the reference names.
    // Matching is by address, so two orders for the same kind stay distinct.
    MiniGames::OrderPopUp* popUp = order.popUp.get();
    std::erase_if(_orders, [&order](const std::unique_ptr<ProductOrderModel>& listed) {
        return listed.get() == &order;
    });
    if (popUp != nullptr) {
        popUp->Complete();
    }
}

MiniGames::OrderPopUp* ProductOrderController::SpawnOrderPopUp(Engine::Sprite* icon,
                                                               Engine::Transform* popUpPoint) {
    // The pool is there only with the pop-ups module: without it the order stands unseen.
    auto* popUp = PopUps::SpawnOrLog<MiniGames::OrderPopUp>(popUpsController, "ProductOrderController", "");
    // A null result is stored in the order as it is, and RemoveOrder checks for it.
    if (popUp == nullptr) {
        return nullptr;
    }
    if (OrvelCore::Game::UI::WorldSpaceToCanvasSpaceConverter* anchor = popUp->worldSpace()) {
        anchor->SetFollowWorldObject(popUpPoint);
    }
    popUp->SetIcon(icon);
    popUp->AppearAnimation();
    return popUp;
}

// Completes the pop-up only; its order stays in the list until RemoveOrder.
void ProductOrderController::DespawnOrderPopUp(OrvelCore::Game::UI::PopUpView& popUp) {
    popUp.Complete();
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
