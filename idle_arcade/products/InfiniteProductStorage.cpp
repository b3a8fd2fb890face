/*
 * Hands out pooled products without limit and takes them back. PreGetOut spawns a product and
 * records it as promised, GetOutInternal accepts recorded ones, and Release ends the promise. A
 * return passes through ReturnSingle to the pool and finishes in CompleteReturn, at once or after
 * a shrink.
 */
#include "idle_arcade/products/InfiniteProductStorage.h"

#include "idle_arcade/products/ProductView.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <stdexcept>

namespace OrvelSDK::Modules::IdleArcade::Products {

// A null from Spawn is passed on unrecorded, so callers must be ready for null although Has() says
// true.
ProductView* InfiniteProductStorage::PreGetOut() {
    ProductView* product = Spawn();
    if (product != nullptr) {
        _preGetOutProducts.push_back(product);
    }
    return product;
}

void InfiniteProductStorage::GetOutInternal(ProductView& product) {
    if (std::find(_preGetOutProducts.begin(), _preGetOutProducts.end(), &product) ==
        _preGetOutProducts.end()) {
        throw std::logic_error(
            Log::Format("Product is should be PreGetOut first {0} {1}", product.name(), product.id()));
    }
    Release(product);
}

ProductView* InfiniteProductStorage::GetOutLastInternal() {
    // With A and then B promised, B is taken and A stays promised; with no promise a new product
    // is spawned and released straight away.
    ProductView* product = _preGetOutProducts.empty() ? Spawn() : _preGetOutProducts.back();
    if (product != nullptr) {
        Release(*product);
    }
    return product;
}

void InfiniteProductStorage::Release(ProductView& product) {
    std::erase(_preGetOutProducts, &product);
    product.sceneObject()->SetActive(true);
    product.OnGetOutFromStorage(*this);
}

void InfiniteProductStorage::ReturnInternal(const ProductList& products, bool animate) {
    // Three animated products start shrinking at 0, 0.05 and 0.1 s, so with a 0.5 s shrink the
    // last is done at about 0.6 s.
    for (std::size_t i = 0; i < products.size(); ++i) {
        ReturnSingle(*products[i], animate, 0.05f * static_cast<float>(i));
    }
}

void InfiniteProductStorage::ReturnInternal(ProductView& product, bool animate) {
    ReturnSingle(product, animate, 0.0f);
}

void InfiniteProductStorage::ReturnSingle(ProductView& product, bool animate, float delay) {
    // Handing back a promised product ends its promise, so GetOutInternal would throw for it until
    // it is promised again.
    std::erase(_preGetOutProducts, &product);
    // The pool takes it at once; the pool handing it out again stops the shrink below.
    Despawn(product, true);
    if (!animate) {
        CompleteReturn(product);
        return;
    }
    Engine::Transform* moved = product.transform();
    moved->SetParent(nullptr, true);
    Engine::Ref<ProductView> returned(&product);
    Tween::ScaleLocal(*moved, 0.0f, 0.5f)
        .SetDelay(delay)
        .SetEase(Tween::Ease::InBack)
        .SetLink(*product.sceneObject())
        .SetId(Tween::Id(static_cast<const ProductView*>(&product)))
        .OnComplete([this, returned, alive = Engine::Ref<InfiniteProductStorage>(this)] {
            if (returned.get() != nullptr && alive.get() != nullptr) {
                CompleteReturn(*returned.get());
            }
        });
}

void InfiniteProductStorage::CompleteReturn(ProductView& product) {
    Engine::Transform* moved = product.transform();
    // Local rotation and scale are set after the parent, since they count relative to it. The
    // scale must go back to 1 because the shrink left it at 0.
    moved->SetParent(transform(), true);
    moved->SetLocalRotation(Engine::Quaternion::identity());
    moved->SetLocalScale(Engine::Vector3(1.0f));
    product.sceneObject()->SetActive(false);
    product.OnReturnToStorage(*this);
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
