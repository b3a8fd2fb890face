/*
 * Offers a product to the injected handlers in list order and gives it, with the completion
 * callback, to the first one that can take it for the acceptor.
 */
#include "idle_arcade/products/ProductsAcceptController.h"

#include "idle_arcade/products/ProductView.h"
#include "platform/log/Log.h"

namespace OrvelSDK::Modules::IdleArcade::Products {

void ProductsAcceptController::Describe(
    Engine::ClassInfo<ProductsAcceptController, OrvelCore::Game::Controllers::ControllerInternal>& c) {
    c.Name("ProductsAcceptController")
        .Inject("productAcceptHandlers", &ProductsAcceptController::productAcceptHandlers);
}

bool ProductsAcceptController::TryAccept(IProductAcceptor& acceptor, ProductView& product,
                                         std::function<void()> onComplete) {
    for (IProductAcceptHandler* handler : productAcceptHandlers) {
        if (handler != nullptr && handler->CanAcceptProduct(acceptor, product)) {
            // The callback can be moved inside the loop because the method returns right after.
            handler->AcceptProduct(acceptor, product, std::move(onComplete));
            return true;
        }
    }
    // onComplete is not called on this path, so the caller must look at the result.
    Log::Error("Can't find acceptor for product " + product.id());
    return false;
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
