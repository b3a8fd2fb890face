/*
 * Offers products that were placed by hand in the level and puts them back where they lay.
 * AddProduct records the pose and lists the product; PreGetOut promises one by locking it, and
 * GetOutInternal takes it off the list and releases the lock. A return either just unlocks a
 * product that never left, or restores the recorded pose, at once or between a shrinking and a
 * growing tween. Ownership and recorded poses outlive the taking, which is what makes a later
 * return possible.
 */
#include "idle_arcade/products/ScatteredProductStorage.h"

#include "idle_arcade/products/ProductView.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <stdexcept>

namespace OrvelSDK::Modules::IdleArcade::Products {

void ScatteredProductStorage::Describe(Engine::ClassInfo<ScatteredProductStorage, ProductStorage>& c) {
    c.Name("ScatteredProductStorage")
        .Field("_gettingOutFromBack", &ScatteredProductStorage::_gettingOutFromBack);
}

void ScatteredProductStorage::AddProduct(ProductView& product) {
    if (IsOwnerOf(product)) {
        Log::Warning("Product " + product.name() + " is already in storage " + name());
        return;
    }
    const Engine::Transform* placed = product.transform();
    // The pose is taken at this moment, so a product has to lie at its final place before it is
    // added. The address serves as the key for the later return.
    _originsMap[&product] =
        Origins{placed->parent(), placed->localPosition(), placed->localEulerAngles(), placed->localScale()};
    _ownedProducts.push_back(&product);
    _products.emplace_back(&product);
}

// Locked products count here as well, so this can be true while PreGetOut finds nothing left to
// promise.
bool ScatteredProductStorage::Has() {
    return FirstActive(false) != nullptr;
}

// Checks the owned list and not the offered one, so a product that was got out still belongs to
// this storage.
bool ScatteredProductStorage::IsOwnerOf(const ProductView& product) {
    return std::find(_ownedProducts.begin(), _ownedProducts.end(), &product) != _ownedProducts.end();
}

bool ScatteredProductStorage::IsLocked(const ProductView& product) const {
    return std::find(_locked.begin(), _locked.end(), &product) != _locked.end();
}

int ScatteredProductStorage::IndexOf(const ProductView& product) const {
    for (std::size_t i = 0; i < _products.size(); ++i) {
        if (_products[i].get() == &product) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Walks the list from the end chosen by _gettingOutFromBack: with three products, indexes 2, 1, 0
// from the back, or 0, 1, 2 from the front. Empty references and inactive products are passed
// over.
ProductView* ScatteredProductStorage::FirstActive(bool skipLocked) const {
    const int size = static_cast<int>(_products.size());
    for (int step = 0; step < size; ++step) {
        ProductView* product =
            _products[static_cast<std::size_t>(_gettingOutFromBack ? size - 1 - step : step)].get();
        if (product != nullptr && product->sceneObject()->activeSelf() &&
            !(skipLocked && IsLocked(*product))) {
            return product;
        }
    }
    return nullptr;
}

// The product stays listed and counted until GetOutInternal; the lock only keeps the next call
// from choosing it again.
ProductView* ScatteredProductStorage::PreGetOut() {
    ProductView* product = FirstActive(true);
    if (product != nullptr) {
        _locked.push_back(product);
    }
    return product;
}

void ScatteredProductStorage::GetOutInternal(ProductView& product) {
    const int index = IndexOf(product);
    if (index < 0) {
        throw std::logic_error(Log::Format("Product is not list {0} {1}", product.name(), product.id()));
    }
    std::erase(_locked, &product);
    // Detached with its world pose kept, so it does not jump when it leaves its parent.
    product.transform()->SetParent(nullptr, true);
    _products.erase(_products.begin() + index);
    product.OnGetOutFromStorage(*this);
    // Sent last, so listeners already see the shorter list.
    onChange.Dispatch();
}

ProductView* ScatteredProductStorage::GetOutLastInternal() {
    ProductView* product = FirstActive(false);
    if (product != nullptr) {
        GetOutInternal(*product);
    }
    return product;
}

void ScatteredProductStorage::ReturnInternal(const ProductList& products, bool animate) {
    for (std::size_t i = 0; i < products.size(); ++i) {
        ReturnSingle(*products[i], animate, 0.05f * static_cast<float>(i));
    }
}

void ScatteredProductStorage::ReturnInternal(ProductView& product, bool animate) {
    ReturnSingle(product, animate, 0.0f);
}

// A product still in the list was only promised, so no pose has to be restored. Any other is put
// back at once, or shrinks where it stands, is moved while invisible and grows again at its place.
void ScatteredProductStorage::ReturnSingle(ProductView& product, bool animate, float delay) {
    if (IndexOf(product) >= 0) {
        // Only promised: it never left its place.
        std::erase(_locked, &product);
        product.OnReturnToStorage(*this);
        return;
    }
    if (!animate) {
        CompleteReturn(product);
        return;
    }
    Engine::Transform* moved = product.transform();
    // Detached first, so that it shrinks on the spot and does not follow whatever was carrying it.
    moved->SetParent(nullptr, true);
    Engine::Ref<ProductView> returned(&product);
    Tween::ScaleLocal(*moved, 0.0f, 0.5f)
        .SetDelay(delay)
        .SetEase(Tween::Ease::InBack)
        .SetLink(*product.sceneObject())
        .SetId(Tween::Id(static_cast<const ProductView*>(&product)))
        .OnComplete([this, returned, alive = Engine::Ref<ScatteredProductStorage>(this)] {
            ProductView* back = returned.get();
            // Either side may be gone by the time the shrinking ends. The storage is checked
            // before CompleteReturn uses it through this.
            if (back == nullptr || alive.get() == nullptr) {
                return;
            }
            CompleteReturn(*back);
            Engine::Transform* grown = back->transform();
            // Has to come after CompleteReturn, which sets the recorded scale and would otherwise
            // undo the zero the growing starts from.
            grown->SetLocalScale(Engine::Vector3(0.0f));
            Tween::ScaleLocal(*grown, 1.0f, 0.5f)
                .SetEase(Tween::Ease::OutBack)
                .SetLink(*back->sceneObject())
                .SetId(Tween::Id(static_cast<const ProductView*>(back)));
        });
}

// A product without a recorded pose stays where it is but is still told of its return. It is not
// listed again, so the count does not rise.
void ScatteredProductStorage::CompleteReturn(ProductView& product) {
    const auto found = _originsMap.find(&product);
    if (found != _originsMap.end()) {
        const Origins& origin = found->second;
        Engine::Transform* placed = product.transform();
        // The world pose is not kept here, since the recorded values are local to this parent and
        // are written over it next.
        placed->SetParent(origin.parent.get(), false);
        placed->SetLocalPosition(origin.position);
        placed->SetLocalEulerAngles(origin.angles);
        placed->SetLocalScale(origin.scale);
    }
    product.OnReturnToStorage(*this);
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
