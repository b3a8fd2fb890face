#pragma once

#include "foundation/signals/TheSignal.h"
#include "idle_arcade/products/SpawnableProductStorage.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

#include <functional>
#include <utility>
#include <vector>

namespace OrvelCore::Game::Balance {
class IntValueProvider;
}
namespace OrvelCore::Game::Misc {
class ChildrenArranger;
}

namespace OrvelSDK::Modules::IdleArcade::Products {

// A pile laid out by an arranger, with a maximum (-1: none). A product promised by PreGetOut is
// locked until it is got out or returned, so two characters are never promised the same one;
// returns go back onto the pile, or to the pool when the pile is full or despawnOnReturn is set.
class LimitedProductStorage : public SpawnableProductStorage {
public:
    using IsMaxFunction = std::function<bool(LimitedProductStorage&)>;
    using Place = std::pair<Engine::Vector3, Engine::Vector3>; // local position, local Euler angles

    static void Describe(Engine::ClassInfo<LimitedProductStorage, SpawnableProductStorage>& c);

    OrvelSignals::TheSignal<> onChange;
    // The full test, replaceable; the default is set on construction.
    IsMaxFunction IsMaxGetter;

    // The pile and the products on their way in.
    int count() override { return static_cast<int>(_products.size() + _preAddedProducts.size()); }
    // The provider's value when it is used, else the fixed maximum; -1 is none.
    int max();
    OrvelCore::Game::Balance::IntValueProvider* maxAmountProvider() const;
    OrvelCore::Game::Misc::ChildrenArranger* childrenArranger() const;
    const std::function<bool()>& isMaxGetterDefault() const { return _isMaxGetterDefault; }
    void SetIsMaxGetterDefault(std::function<bool()> value) { _isMaxGetterDefault = std::move(value); }
    const std::vector<Engine::Ref<ProductView>>& products() const { return _products; }
    bool IsLocked(const ProductView& product) const;

    // Authored settings.
    void SetChildrenArranger(OrvelCore::Game::Misc::ChildrenArranger* arranger);
    void SetMaxAmount(int amount) {
        _useMaxAmountProvider = false;
        _maxAmount = amount;
    }
    void SetMaxAmountProvider(OrvelCore::Game::Balance::IntValueProvider* provider);
    void SetGettingOutFromBack(bool value) { _gettingOutFromBack = value; }
    void SetDespawnOnReturn(bool value) { _despawnOnReturn = value; }

    void Construct() override;

    bool IsMax() { return IsMaxGetter ? IsMaxGetter(*this) : _isMaxGetterDefault(); }
    void ResetIsMaxGetterToDefault();
    bool UseMaxAmountProvider() const { return _useMaxAmountProvider; }

    // An unlocked product is on the pile.
    bool Has() override;
    ProductView* PreGetOut() override;
    void GetOutInternal(ProductView& product) override;
    ProductView* GetOutLastInternal() override;
    void ReturnInternal(const ProductList& products, bool animate) override;
    void ReturnInternal(ProductView& product, bool animate) override;

    // New products from the pool onto the pile, laid out at once; a full pile logs "Storage is
    // full." and takes them anyway.
    void Add(int amount);
    // A product on its way in (counted, not yet on the pile).
    void PreAdd(ProductView& product);
    // Onto the pile (at index, or last when negative); a full pile logs "Storage is full." and takes
    // it anyway.
    void Add(ProductView& product, bool arrange, int index);
    void Arrange(bool animate);
    // The local place the product would take on the pile: the last one for a negative index, else
    // that of min(index, places - 1).
    Engine::Vector3 GetPositionFor(ProductView& product, int index);
    Place GetPositionAndAnglesFor(ProductView& product, int index);
    // Every product of the pile back to the pool.
    void DespawnAll();

private:
    bool IsMaxDefault();
    void AddInternal(ProductView& product, int index);
    void ReturnSingle(ProductView& product);
    int IndexInPile(const ProductView& product) const;

    bool _gettingOutFromBack = true;
    bool _despawnOnReturn = false;
    Engine::Ref<OrvelCore::Game::Misc::ChildrenArranger> _childrenArranger;
    bool _useMaxAmountProvider = false;
    int _maxAmount = -1;
    Engine::Ref<OrvelCore::Game::Balance::IntValueProvider> _maxAmountProvider;
    std::vector<Engine::Ref<ProductView>> _preAddedProducts;
    std::vector<Engine::Ref<ProductView>> _products;
    std::vector<ProductView*> _locked;
    std::function<bool()> _isMaxGetterDefault;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
