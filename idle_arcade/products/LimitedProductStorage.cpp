/*
 * Keeps an ordered pile of products under a container, laid out by an optional arranger and
 * measured against a maximum that comes from a field or a provider. Products promised to a taker
 * stay in the pile but are listed as locked, and those on their way in are listed apart from it.
 * Taking out can be done in two steps, PreGetOut to lock and GetOutInternal to remove. A return
 * unlocks a product that never left, and otherwise despawns it or puts it back. Batch returns and
 * spawns change the pile first, then arrange and dispatch the change once.
 */
#include "idle_arcade/products/LimitedProductStorage.h"

#include "foundation/arrangers/ChildrenArranger.h"
#include "framework/kernel/balance/ValueProvider.h"
#include "idle_arcade/products/ProductView.h"
#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <stdexcept>

namespace OrvelSDK::Modules::IdleArcade::Products {

using OrvelCore::Game::Misc::ChildrenArranger;

void LimitedProductStorage::Describe(Engine::ClassInfo<LimitedProductStorage, SpawnableProductStorage>& c) {
    c.Name("LimitedProductStorage")
        .Field("_gettingOutFromBack", &LimitedProductStorage::_gettingOutFromBack)
        .Field("_despawnOnReturn", &LimitedProductStorage::_despawnOnReturn)
        .Field("_childrenArranger", &LimitedProductStorage::_childrenArranger)
        .Field("_useMaxAmountProvider", &LimitedProductStorage::_useMaxAmountProvider)
        .Field("_maxAmount", &LimitedProductStorage::_maxAmount)
        .Field("_maxAmountProvider", &LimitedProductStorage::_maxAmountProvider);
}

void LimitedProductStorage::SetChildrenArranger(ChildrenArranger* arranger) {
    _childrenArranger = arranger;
}

// Also switches the source of the maximum: a provider takes over from the field, and null hands it
// back to the field.
void LimitedProductStorage::SetMaxAmountProvider(OrvelCore::Game::Balance::IntValueProvider* provider) {
    _useMaxAmountProvider = provider != nullptr;
    _maxAmountProvider = provider;
}

void LimitedProductStorage::Construct() {
    SpawnableProductStorage::Construct();
    _isMaxGetterDefault = [this] { return IsMaxDefault(); };
    ResetIsMaxGetterToDefault();
}

// Can be called before Construct: while the stored default is still empty, the getter falls back
// to IsMaxDefault on the storage passed to it.
void LimitedProductStorage::ResetIsMaxGetterToDefault() {
    IsMaxGetter = [](LimitedProductStorage& storage) {
        return storage._isMaxGetterDefault ? storage._isMaxGetterDefault() : storage.IsMaxDefault();
    };
}

OrvelCore::Game::Balance::IntValueProvider* LimitedProductStorage::maxAmountProvider() const {
    return _maxAmountProvider.get();
}

ChildrenArranger* LimitedProductStorage::childrenArranger() const {
    return _childrenArranger.get();
}

// When the provider is in use but its reference is null, the result is -1, meaning no maximum; the
// field is not consulted.
int LimitedProductStorage::max() {
    if (_useMaxAmountProvider) {
        OrvelCore::Game::Balance::IntValueProvider* provider = _maxAmountProvider.get();
        return provider != nullptr ? provider->value() : -1;
    }
    return _maxAmount;
}

// With a maximum of 5, a pile of 4 is not full and a pile of 5 is. A maximum of 0 makes even an
// empty pile full.
bool LimitedProductStorage::IsMaxDefault() {
    // Products on their way in are not counted; -1, from the provider too, is no maximum.
    const int maximum = max();
    return maximum != -1 && static_cast<int>(_products.size()) >= maximum;
}

bool LimitedProductStorage::IsLocked(const ProductView& product) const {
    return std::find(_locked.begin(), _locked.end(), &product) != _locked.end();
}

// Compares addresses, so another product of the same kind does not match. Gives -1 when the
// product is not in the pile.
int LimitedProductStorage::IndexInPile(const ProductView& product) const {
    for (std::size_t i = 0; i < _products.size(); ++i) {
        if (_products[i].get() == &product) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// False for a pile in which each product is locked, even though it is not empty; this matches what
// PreGetOut can hand out.
bool LimitedProductStorage::Has() {
    return std::any_of(_products.begin(), _products.end(), [this](const Engine::Ref<ProductView>& listed) {
        const ProductView* product = listed.get();
        return product != nullptr && !IsLocked(*product);
    });
}

// Only promises a product: it stays in the pile and no change is dispatched. For a pile of 4 the
// search visits 3, 2, 1, 0 when taking from the back and 0, 1, 2, 3 otherwise. Locked products are
// passed over, so two takers get different ones.
ProductView* LimitedProductStorage::PreGetOut() {
    const int size = static_cast<int>(_products.size());
    for (int step = 0; step < size; ++step) {
        ProductView* product =
            _products[static_cast<std::size_t>(_gettingOutFromBack ? size - 1 - step : step)].get();
        if (product != nullptr && !IsLocked(*product)) {
            _locked.push_back(product);
            return product;
        }
    }
    return nullptr;
}

// The index is looked up before anything is changed, so the throw leaves the pile and the locks as
// they were.
void LimitedProductStorage::GetOutInternal(ProductView& product) {
    const int index = IndexInPile(product);
    if (index < 0) {
        throw std::logic_error(Log::Format("Product is not list {0} {1}", product.name(), product.id()));
    }
    // Without this a product that later came back would still count as locked, and PreGetOut would
    // pass it over.
    std::erase(_locked, &product);
    product.transform()->SetParent(nullptr, true);
    _products.erase(_products.begin() + index);
    // Both the product and the listeners are told after the erase, so they see the pile without
    // it.
    product.OnGetOutFromStorage(*this);
    onChange.Dispatch();
}

ProductView* LimitedProductStorage::GetOutLastInternal() {
    if (_products.empty()) {
        return nullptr;
    }
    // The pointer is copied out first, because GetOutInternal erases the element it was read from.
    ProductView* product = (_gettingOutFromBack ? _products.back() : _products.front()).get();
    if (product == nullptr) {
        return nullptr;
    }
    GetOutInternal(*product);
    return product;
}

// Fullness is tested anew for each product. With the default test, a maximum of 5, a pile of 4 and
// three products coming back, the first is added and the other two are despawned.
void LimitedProductStorage::ReturnSingle(ProductView& product) {
    if (IndexInPile(product) >= 0) {
        // Only promised: it never left.
        std::erase(_locked, &product);
    } else if (_despawnOnReturn || IsMax()) {
        product.transform()->SetLocalEulerAngles(Engine::Vector3(0.0f));
        Despawn(product, true);
    } else {
        AddInternal(product, -1);
        // Targeted at the product, so that the pile's animated layout does not stop the turn.
        Tween::RotateLocal(*product.transform(), Engine::Vector3(0.0f), 0.1f, Tween::RotateMode::Shortest)
            .SetTarget(&product)
            .SetId(Tween::Id(static_cast<const ProductView*>(&product)));
    }
    product.OnReturnToStorage(*this);
}

// An empty list causes neither a layout nor a dispatch, while ten products cause one of each.
void LimitedProductStorage::ReturnInternal(const ProductList& products, bool animate) {
    if (products.empty()) {
        return;
    }
    for (ProductView* product : products) {
        ReturnSingle(*product);
    }
    Arrange(animate);
    onChange.Dispatch();
}

void LimitedProductStorage::ReturnInternal(ProductView& product, bool animate) {
    ReturnSingle(product);
    Arrange(animate);
    onChange.Dispatch();
}

void LimitedProductStorage::Add(int amount) {
    if (IsMax()) {
        Log::Info("Storage is full.");
    }
    for (int i = 0; i < amount; ++i) {
        // A spawn that yields null is skipped, so the pile may grow by less than the amount asked
        // for.
        if (ProductView* product = Spawn()) {
            AddInternal(*product, -1);
        }
    }
    Arrange(false);
    onChange.Dispatch();
}

// Listing a product twice has no effect. The entry does not put it in the pile; Add with the same
// product removes the entry again.
void LimitedProductStorage::PreAdd(ProductView& product) {
    if (std::none_of(
            _preAddedProducts.begin(), _preAddedProducts.end(),
            [&product](const Engine::Ref<ProductView>& listed) { return listed.get() == &product; })) {
        _preAddedProducts.emplace_back(&product);
    }
}

// Null references are cleared along with the product's own entry, so products that vanished on
// their way in do not stay listed. Passing false for arrange skips only the layout; the change is
// still dispatched.
void LimitedProductStorage::Add(ProductView& product, bool arrange, int index) {
    std::erase_if(_preAddedProducts, [&product](const Engine::Ref<ProductView>& listed) {
        return listed.get() == &product || listed.get() == nullptr;
    });
    if (IsMax()) {
        Log::Info("Storage is full.");
    }
    AddInternal(product, index);
    if (arrange) {
        Arrange(false);
    }
    onChange.Dispatch();
}

// A product already in the pile keeps its place, whatever index is given. Without an arranger the
// storage's own transform is the container.
void LimitedProductStorage::AddInternal(ProductView& product, int index) {
    if (IndexInPile(product) >= 0) {
        return;
    }
    ChildrenArranger* arranger = _childrenArranger.get();
    Engine::Transform* container = arranger != nullptr ? arranger->container() : transform();
    product.transform()->SetParent(container, true);
    // Sets the order among the container's children as well as in the list, since the arranger
    // lays out children while taking out follows the list. A negative index appends.
    if (index >= 0) {
        product.transform()->SetSiblingIndex(static_cast<std::size_t>(index));
        // Inserting past the end of a vector is undefined, so the index is clamped: index 5 in a
        // pile of 3 inserts at 3, the end.
        const std::size_t at = std::min(static_cast<std::size_t>(index), _products.size());
        _products.insert(_products.begin() + static_cast<std::ptrdiff_t>(at),
                         Engine::Ref<ProductView>(&product));
    } else {
        _products.emplace_back(&product);
    }
}

void LimitedProductStorage::Arrange(bool animate) {
    ChildrenArranger* arranger = _childrenArranger.get();
    if (arranger == nullptr) {
        return;
    }
    if (animate) {
        arranger->ValidateWithAnimation(0.1f, Tween::Ease::OutQuad);
    } else {
        arranger->Validate();
    }
}

Engine::Vector3 LimitedProductStorage::GetPositionFor(ProductView& product, int index) {
    return GetPositionAndAnglesFor(product, index).first;
}

// Measures a place by putting the product into the container for a moment, asking the arranger for
// the layout and then restoring the old parent and order. Without an arranger it returns a default
// place and moves nothing.
LimitedProductStorage::Place LimitedProductStorage::GetPositionAndAnglesFor(ProductView& product, int index) {
    ChildrenArranger* arranger = _childrenArranger.get();
    if (arranger == nullptr) {
        return {};
    }
    Engine::Transform* moved = product.transform();
    Engine::Transform* previous = moved->parent();
    // Read before the move, because both branches below change the product's position among its
    // siblings.
    const std::size_t previousIndex = previous != nullptr ? moved->GetSiblingIndex() : 0;
    Engine::Transform* container = arranger->container();
    if (previous != container) {
        moved->SetParent(container, true);
    } else {
        moved->SetAsLastSibling();
    }
    Place place;
    std::size_t places = 0;
    // With 5 places, index -1 picks the last, 2 picks 2, and 9 is clamped to 4. The early return
    // for no places also keeps the unsigned places - 1 from wrapping round.
    auto pick = [&](const std::vector<Engine::Vector3>& list) {
        places = list.size();
        if (places == 0) {
            return Engine::Vector3(0.0f);
        }
        const std::size_t at = index < 0 ? places - 1 : std::min(static_cast<std::size_t>(index), places - 1);
        return list[at];
    };
    if (arranger->applyAngles()) {
        const ChildrenArranger::PositionsAndAngles lists = arranger->GetChildrenPositionsAndAngles();
        place.first = pick(lists.first);
        // An empty list of angles leaves the default angles in the result.
        if (!lists.second.empty()) {
            place.second = pick(lists.second);
        }
    } else {
        place.first = pick(arranger->GetChildrenPositions());
    }
    // Reparenting comes before the index, which counts among the old parent's children. A product
    // that had no parent has no index to restore.
    if (previous != container) {
        moved->SetParent(previous, true);
        if (previous != nullptr) {
            moved->SetSiblingIndex(previousIndex);
        }
    } else {
        moved->SetSiblingIndex(previousIndex);
    }
    return place;
}

// Loops over a copy because GetOutInternal erases from the pile. Each product leaves separately,
// so a pile of 3 dispatches the change three times.
void LimitedProductStorage::DespawnAll() {
    const std::vector<Engine::Ref<ProductView>> pile = _products;
    for (const Engine::Ref<ProductView>& listed : pile) {
        if (ProductView* product = listed.get()) {
            GetOutInternal(*product);
            Despawn(*product, true);
        }
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
