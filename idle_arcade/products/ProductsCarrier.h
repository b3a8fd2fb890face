#pragma once

#include "foundation/signals/TheSignal.h"
#include "idle_arcade/products/AddAnimationModule.h"
#include "idle_arcade/products/ProductDataConfig.h"
#include "idle_arcade/products/StackingCarrier.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/routines/Routine.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace OrvelSDK::Modules::IdleArcade::ModuleSettings {
class InteractSettings;
}

namespace OrvelSDK::Modules::IdleArcade::Products {

class AddAnimationModule;
class ProductDataConfig;
class ProductStorage;
class ProductView;
class ProductsGroupDataConfig;

// A carried or held stack of products. A place is reserved first (PreAdd, counted against the
// capacity at once) and the product added later (Add), which waits while the carrier holds its adds
// and then moves the product onto the newest slot; abandoned reservations go back to their storage.
class ProductsCarrier : public StackingCarrier {
public:
    using ProductList = std::vector<Engine::Ref<ProductView>>;
    using ConfigList = std::vector<Engine::AssetRef<ProductDataConfig>>;
    using Pose = std::pair<Engine::Vector3, Engine::Vector3>; // local position, local Euler angles

    // The settings' own default.
    static constexpr float defaultAddingProductDuration = 0.3f;

    static void Describe(Engine::ClassInfo<ProductsCarrier, StackingCarrier>& c);

    // While set, pending adds hold before moving their product.
    bool isWaitingSomeAnimationToComplete = false;

    OrvelSignals::TheSignal<>& onChange() { return _onChange; }
    OrvelSignals::TheSignal<ProductView*>& onPreAdd() { return _onPreAdd; }
    OrvelSignals::TheSignal<ProductView*, bool>& onAddStart() { return _onAddStart; }
    OrvelSignals::TheSignal<ProductView*, bool>& onAddComplete() { return _onAddComplete; }

    // Carried products, bottom first.
    const ProductList& products() const { return _products; }
    const ProductList& preAddedProducts() const { return _preAddedProducts; }
    // Carried plus reserved.
    int count() const { return static_cast<int>(_products.size() + _preAddedProducts.size()); }
    // The settings asset; null where none is loaded.
    const ModuleSettings::InteractSettings* settings() const;
    // How long an animated add moves: the settings' value, else its default.
    float addingProductDuration() const;
    const ConfigList& acceptableDataConfigs() const;

    bool HasSpace() override;
    // Without checkPreAdded reserved places are ignored.
    bool HasSpace(bool checkPreAdded);
    bool IsEmpty() override;
    bool IsAccepting(const std::string& id) const;
    bool IsAccepting(const ProductDataConfig& config) const;
    bool Has(const std::string& id) const;
    bool Has(const ProductDataConfig& config) const;
    int Count(const std::string& id, bool checkPreAdded) const;
    int Count(const ProductDataConfig& config, bool checkPreAdded) const;
    bool Contains(const ProductView* product) const;
    bool HasAnyLess(int value) const;
    int LastIndexOf(const ProductDataConfig& config) const;
    ProductView* GetFirst(const ProductDataConfig& config) const;
    ProductView* GetLast(const ProductDataConfig& config, bool lock);
    bool UseProductsGroup() const { return _useProductsGroup; }
    bool UseAddAnimationModule() const { return _useAddAnimationModule; }

    // Reserves a place; a product already reserved is ignored. Space is the caller's to test.
    void PreAdd(ProductView* product);
    // Adds the product, animated or not; finishes on later frames, onComplete (may be empty) once
    // it is on its slot.
    void Add(ProductView* product, bool animate, std::function<void()> onComplete = {});
    // Hands the reservations of that storage back to it; the others stay.
    void OnAddingStopped(ProductStorage& storage);
    void GetOut(ProductView* product);
    ProductView* GetOutLast(const ProductDataConfig& config);
    void DropAll(bool animate);
    void DropAllOf(const ProductDataConfig& config, bool animate);

    // Authored settings.
    void SetAcceptableDataConfigs(ConfigList configs) {
        _useProductsGroup = false;
        _acceptableDataConfigs = std::move(configs);
    }
    void SetAcceptableGroup(ProductsGroupDataConfig* group);
    void SetAngleYMinMax(const Engine::Vector2& value) { _angleYMinMax = value; }
    void SetAddAnimationModule(AddAnimationModule* module) {
        _useAddAnimationModule = module != nullptr;
        _addAnimationModule = module;
    }

    virtual Engine::Transform* container() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void PreAddInternal(ProductView& product);
    // Whether an add must wait before its product is taken in.
    virtual bool IsAddDeferred() const { return false; }
    virtual void AddInternal(ProductView& product) = 0;
    virtual void GetOutInternal(ProductView& product) = 0;
    virtual void Arrange(bool animate) = 0;
    virtual Pose GetPositionAndAnglesForLastAdded() = 0;
    virtual void DropAllInternal(bool animate) = 0;
    virtual void DropAllOfInternal(const ProductDataConfig& config, bool animate) = 0;
    virtual void OnProductsListChange() = 0;

    // The products being dropped, while a drop runs.
    const ProductList& productsToDrop() const { return _productsToDropCache; }

private:
    struct AddCompletion;

    // The add from its start, or from the wait for the carrier's animations once started.
    Engine::Routine AddRoutine(Engine::Ref<ProductView> product, bool animate,
                               std::function<void()> onComplete, bool started);
    // The add's three steps: listed as carried (false when it already is), taken into the carrier's
    // layout with the start hooks, then put on its slot or moved there.
    bool TakeIn(ProductView& product);
    void StartMove(ProductView& product, bool animate);
    void FinishAdd(const Engine::Ref<ProductView>& product, bool animate, std::function<void()> onComplete);
    void StartAddAnimation(ProductView& product, const Pose& end, std::function<void()> onComplete);
    // Of an animated add: the snap re-layout (unless the product is sliding to its slot), the
    // callback, the hook, the signal and the haptics.
    void CompleteAnimatedAdd(ProductView& product, const std::function<void()>& onComplete);
    static bool Holds(const ProductList& list, const ProductView* product);
    static void Remove(ProductList& list, const ProductView* product);

    bool _useProductsGroup = false;
    ConfigList _acceptableDataConfigs;
    Engine::AssetRef<ProductsGroupDataConfig> _acceptableGroupDataConfigs;
    Engine::Vector2 _angleYMinMax{0.0f};
    bool _useAddAnimationModule = false;
    Engine::Ref<AddAnimationModule> _addAnimationModule;
    ProductList _preAddedProducts;
    ProductList _products;
    ProductList _locked;
    OrvelSignals::TheSignal<> _onChange;
    OrvelSignals::TheSignal<ProductView*> _onPreAdd;
    OrvelSignals::TheSignal<ProductView*, bool> _onAddStart;
    OrvelSignals::TheSignal<ProductView*, bool> _onAddComplete;
    ProductList _productsToDropCache;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
