#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "platform/engine/assets/ClassInfo.h"

#include <functional>
#include <vector>

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductView;

// Something products are handed to (a visitor, say).
class IProductAcceptor {
public:
    virtual ~IProductAcceptor() = default;
};

// Takes products for acceptors it knows how to serve.
class IProductAcceptHandler {
public:
    virtual ~IProductAcceptHandler() = default;
    virtual bool CanAcceptProduct(IProductAcceptor& acceptor, ProductView& product) = 0;
    virtual void AcceptProduct(IProductAcceptor& acceptor, ProductView& product,
                               std::function<void()> onComplete) = 0;
};

// Hands a product to the first handler that accepts it for the acceptor.
class ProductsAcceptController : public OrvelCore::Game::Controllers::ControllerInternal {
public:
    static void Describe(
        Engine::ClassInfo<ProductsAcceptController, OrvelCore::Game::Controllers::ControllerInternal>& c);

    // Those the container supplies; none by default.
    std::vector<IProductAcceptHandler*> productAcceptHandlers;

    // False, with the error "Can't find acceptor for product <id>", when no handler accepts it.
    bool TryAccept(IProductAcceptor& acceptor, ProductView& product, std::function<void()> onComplete);
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
