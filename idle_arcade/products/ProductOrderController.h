#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "idle_arcade/products/ProductOrderModel.h"
#include "platform/engine/assets/ClassInfo.h"

#include <memory>
#include <vector>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine
namespace OrvelCore::Game::Controllers {
class PopUpsController;
}
namespace OrvelCore::Game::UI {
class PopUpView;
}
namespace OrvelSDK::Modules::IdleArcade::MiniGames {
class OrderPopUp;
}

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductDataConfig;

// Orders of product kinds, each shown by an order pop-up with the kind's icon over a world point.
class ProductOrderController : public OrvelCore::Game::Controllers::ControllerInternal {
public:
    static void
    Describe(Engine::ClassInfo<ProductOrderController, OrvelCore::Game::Controllers::ControllerInternal>& c);

    OrvelCore::Game::Controllers::PopUpsController* popUpsController = nullptr;

    const std::vector<std::unique_ptr<ProductOrderModel>>& orders() const { return _orders; }

    // One of the kinds, picked uniformly at random; none for an empty list.
    ProductOrderModel* PlaceOrder(const std::vector<const ProductDataConfig*>& possibleProducts,
                                  Engine::Transform* popUpPoint);
    ProductOrderModel* PlaceOrder(const ProductDataConfig& config, Engine::Transform* popUpPoint);
    // Forgets the order and completes its pop-up.
    void RemoveOrder(ProductOrderModel& order);
    // Under the menus, following the point, with the icon, scaling in; none when the pool has none.
    MiniGames::OrderPopUp* SpawnOrderPopUp(Engine::Sprite* icon, Engine::Transform* popUpPoint);
    void DespawnOrderPopUp(OrvelCore::Game::UI::PopUpView& popUp);

private:
    std::vector<std::unique_ptr<ProductOrderModel>> _orders;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
