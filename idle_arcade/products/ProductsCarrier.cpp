/*
 * Keeps a stack's products through reservation, carrying and removal, and leaves the layout to
 * subclasses through the Internal hooks, Arrange and GetPositionAndAnglesForLastAdded. PreAdd
 * lists a product as reserved; Add moves it to the carried list, runs the start hooks, then places
 * or animates it, and the completion hooks follow on arrival. Reserved and carried products both
 * count against the capacity. An add that has to wait runs as a routine through the same steps as
 * an immediate one. The lists hold Refs, because a product may be destroyed while it is listed or
 * moving.
 */
#include "idle_arcade/products/ProductsCarrier.h"

#include "framework/kernel/haptic/IHapticService.h"
#include "idle_arcade/products/AddAnimationModule.h"
#include "idle_arcade/products/ProductDataConfig.h"
#include "idle_arcade/products/ProductStorage.h"
#include "idle_arcade/products/ProductView.h"
#include "idle_arcade/settings/InteractSettings.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/random/Random.h"
#include "platform/log/Log.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"

#include <algorithm>
#include <memory>

namespace OrvelSDK::Modules::IdleArcade::Products {

void StackingCarrier::Describe(Engine::ClassInfo<StackingCarrier, OrvelCore::Game::UI::CoreView>& c) {
    c.Field("_capacity", &StackingCarrier::_capacity)
        .Field("_useValueProviderForCapacity", &StackingCarrier::_useValueProviderForCapacity)
        .Field("_capacityProvider", &StackingCarrier::_capacityProvider)
        .InjectOptional("hapticService", &StackingCarrier::hapticService);
}

int StackingCarrier::capacity() const {
    // When the provider is switched on but not assigned, the capacity is 0 and the carrier has no
    // space; the authored _capacity is not used as a fallback.
    if (_useValueProviderForCapacity) {
        OrvelCore::Game::Balance::IntValueProvider* provider = _capacityProvider.get();
        return provider != nullptr ? provider->value() : 0;
    }
    return _capacity;
}

void ProductsCarrier::Describe(Engine::ClassInfo<ProductsCarrier, StackingCarrier>& c) {
    c.Field("_useProductsGroup", &ProductsCarrier::_useProductsGroup)
        .Field("_acceptableDataConfigs", &ProductsCarrier::_acceptableDataConfigs)
        .Field("_acceptableGroupDataConfigs", &ProductsCarrier::_acceptableGroupDataConfigs)
        .Field("_angleYMinMax", &ProductsCarrier::_angleYMinMax)
        .Field("_useAddAnimationModule", &ProductsCarrier::_useAddAnimationModule)
        .Field("_addAnimationModule", &ProductsCarrier::_addAnimationModule);
}

const ModuleSettings::InteractSettings* ProductsCarrier::settings() const {
    return ModuleSettings::InteractSettings::def();
}

float ProductsCarrier::addingProductDuration() const {
    const ModuleSettings::InteractSettings* loaded = settings();
    return loaded != nullptr ? loaded->addingProductDuration : defaultAddingProductDuration;
}

const ProductsCarrier::ConfigList& ProductsCarrier::acceptableDataConfigs() const {
    static const ConfigList none;
    // In group mode the carrier's own list is ignored, so a missing group means that no kind is
    // accepted.
    if (_useProductsGroup) {
        const ProductsGroupDataConfig* group = _acceptableGroupDataConfigs.get();
        return group != nullptr ? group->items : none;
    }
    return _acceptableDataConfigs;
}

void ProductsCarrier::SetAcceptableGroup(ProductsGroupDataConfig* group) {
    _useProductsGroup = true;
    _acceptableGroupDataConfigs = group;
}

// ---- capacity and content ----

bool ProductsCarrier::HasSpace() {
    const int limit = capacity();
    // A capacity of -1 means no limit. Reservations count: with a limit of 5, 3 carried and 2
    // reserved products give 5 < 5, so there is no space.
    return limit == -1 || count() < limit;
}

bool ProductsCarrier::HasSpace(bool checkPreAdded) {
    const int limit = capacity();
    if (limit == -1) {
        return true;
    }
    if (checkPreAdded) {
        return HasSpace();
    }
    // Only carried products count here: with a limit of 5, 3 carried and 2 reserved give 3 < 5, so
    // there is space.
    return static_cast<int>(_products.size()) < limit;
}

bool ProductsCarrier::IsEmpty() {
    // A carrier with nothing but reservations is not empty, since those products are still
    // expected.
    return _products.empty() && _preAddedProducts.empty();
}

bool ProductsCarrier::IsAccepting(const std::string& id) const {
    const ConfigList& configs = acceptableDataConfigs();
    return std::any_of(configs.begin(), configs.end(),
                       [&id](const Engine::AssetRef<ProductDataConfig>& config) {
                           return config.get() != nullptr && config->id == id;
                       });
}

bool ProductsCarrier::IsAccepting(const ProductDataConfig& config) const {
    return IsAccepting(config.id);
}

namespace {

// A Ref whose product is gone matches no kind, so such an entry is passed over by Has, Count and
// the searches by config.
bool OfKind(const Engine::Ref<ProductView>& product, const std::string& id) {
    const ProductView* view = product.get();
    return view != nullptr && view->id() == id;
}

} // namespace

bool ProductsCarrier::Has(const std::string& id) const {
    return std::any_of(_products.begin(), _products.end(),
                       [&id](const Engine::Ref<ProductView>& product) { return OfKind(product, id); });
}

bool ProductsCarrier::Has(const ProductDataConfig& config) const {
    return Has(config.id);
}

int ProductsCarrier::Count(const std::string& id, bool checkPreAdded) const {
    auto ofKind = [&id](const Engine::Ref<ProductView>& product) { return OfKind(product, id); };
    auto found = std::count_if(_products.begin(), _products.end(), ofKind);
    if (checkPreAdded) {
        found += std::count_if(_preAddedProducts.begin(), _preAddedProducts.end(), ofKind);
    }
    return static_cast<int>(found);
}

int ProductsCarrier::Count(const ProductDataConfig& config, bool checkPreAdded) const {
    return Count(config.id, checkPreAdded);
}

bool ProductsCarrier::Holds(const ProductList& list, const ProductView* product) {
    return std::any_of(list.begin(), list.end(),
                       [product](const Engine::Ref<ProductView>& held) { return held.get() == product; });
}

// Erases the first match by identity and does nothing when there is none, so callers can clear a
// product from a list without testing first that it is there.
void ProductsCarrier::Remove(ProductList& list, const ProductView* product) {
    const auto found =
        std::find_if(list.begin(), list.end(),
                     [product](const Engine::Ref<ProductView>& held) { return held.get() == product; });
    if (found != list.end()) {
        list.erase(found);
    }
}

bool ProductsCarrier::Contains(const ProductView* product) const {
    return Holds(_products, product) || Holds(_preAddedProducts, product);
}

// Reservations are left out. With 3 carried of one accepted kind and 1 of another, a value of 2
// gives true because 1 < 2. With no accepted kinds the result is false.
bool ProductsCarrier::HasAnyLess(int value) const {
    const ConfigList& configs = acceptableDataConfigs();
    return std::any_of(configs.begin(), configs.end(),
                       [this, value](const Engine::AssetRef<ProductDataConfig>& config) {
                           return config.get() != nullptr && Count(config->id, false) < value;
                       });
}

int ProductsCarrier::LastIndexOf(const ProductDataConfig& config) const {
    // The test comes before the decrement, so the unsigned index never wraps in the body: three
    // products are visited as 2, 1, 0, and an empty list not at all. Locked products are included,
    // unlike in GetFirst and GetLast.
    for (std::size_t i = _products.size(); i-- > 0;) {
        if (OfKind(_products[i], config.id)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

ProductView* ProductsCarrier::GetFirst(const ProductDataConfig& config) const {
    for (const Engine::Ref<ProductView>& product : _products) {
        if (OfKind(product, config.id) && !Holds(_locked, product.get())) {
            return product.get();
        }
    }
    return nullptr;
}

// A locked product is passed over by later GetFirst and GetLast calls. With A, B, C of one kind,
// bottom first, two locking calls return C and then B. The product stays in the carried list, and
// GetOut removes the lock along with it.
ProductView* ProductsCarrier::GetLast(const ProductDataConfig& config, bool lock) {
    for (std::size_t i = _products.size(); i-- > 0;) {
        ProductView* product = _products[i].get();
        if (OfKind(_products[i], config.id) && !Holds(_locked, product)) {
            if (lock) {
                _locked.emplace_back(product);
            }
            return product;
        }
    }
    return nullptr;
}

// ---- moving products ----

void ProductsCarrier::PreAddInternal(ProductView&) {}

void ProductsCarrier::PreAdd(ProductView* product) {
    if (product == nullptr || Holds(_preAddedProducts, product)) {
        return;
    }
    // Listed before the hooks and the signal run, so whoever they reach already sees the place
    // taken in count().
    _preAddedProducts.emplace_back(product);
    PreAddInternal(*product);
    product->OnPreAddToCarrier(*this);
    _onPreAdd.Dispatch(product);
}

void ProductsCarrier::Add(ProductView* product, bool animate, std::function<void()> onComplete) {
    if (product == nullptr) {
        return;
    }
    // Held as a Ref because the hooks and listeners called below may destroy the product, which
    // the raw pointer would not show.
    Engine::Ref<ProductView> added(product);
    // An add with nothing to wait for runs through at once without a routine of its own; one that
    // waits, or a carrier that cannot run routines (which starting one names), goes by the routine.
    const Engine::SceneObject* object = sceneObject();
    const bool hostsRoutines =
        alive() && object != nullptr && !object->isBeingDestroyed() && object->activeInHierarchy();
    if (!hostsRoutines || IsAddDeferred()) {
        StartRoutine(AddRoutine(std::move(added), animate, std::move(onComplete), false));
        return;
    }
    // A product already carried is refused with TakeIn's error, and onComplete is not called.
    if (!TakeIn(*product)) {
        return;
    }
    StartMove(*product, animate);
    if (added.get() == nullptr) {
        return;
    }
    if (isWaitingSomeAnimationToComplete) {
        // Passing true for started makes the routine skip TakeIn and StartMove, which have already
        // run; a second TakeIn would refuse the product as a duplicate.
        StartRoutine(AddRoutine(std::move(added), animate, std::move(onComplete), true));
        return;
    }
    FinishAdd(added, animate, std::move(onComplete));
}

Engine::Routine ProductsCarrier::AddRoutine(Engine::Ref<ProductView> product, bool animate,
                                            std::function<void()> onComplete, bool started) {
    if (!started) {
        // Taken in before the wait, so a deferred product already counts as carried, although
        // AddInternal has not yet been called for it.
        if (!TakeIn(*product)) {
            co_return;
        }
        while (IsAddDeferred()) {
            co_await Engine::NextFrame{};
        }
        // Frames may have passed since the product was taken in. If it was destroyed meanwhile,
        // the add ends without hooks, signals or the callback.
        if (product.get() == nullptr) {
            co_return;
        }
        StartMove(*product, animate);
    }
    // The flag is read again on each frame. When it is not set, the add finishes without another
    // wait.
    while (isWaitingSomeAnimationToComplete) {
        co_await Engine::NextFrame{};
    }
    if (product.get() == nullptr) {
        co_return;
    }
    FinishAdd(product, animate, std::move(onComplete));
}

bool ProductsCarrier::TakeIn(ProductView& product) {
    if (Holds(_products, &product)) {
        Log::Error("Product Carrier " + name() + " already contains " + product.name());
        return false;
    }
    // A reserved product goes from one list to the other, so count() does not change. One that was
    // never reserved is accepted too and raises count() by one; capacity is not tested here.
    Remove(_preAddedProducts, &product);
    _products.emplace_back(&product);
    return true;
}

void ProductsCarrier::StartMove(ProductView& product, bool animate) {
    // Runs first, so that the hook and the signal's listeners find the product already in the
    // carrier's layout.
    AddInternal(product);
    product.OnAddToCarrierStart(*this);
    _onAddStart.Dispatch(&product, animate);
}

void ProductsCarrier::FinishAdd(const Engine::Ref<ProductView>& product, bool animate,
                                std::function<void()> onComplete) {
    const float turn = Engine::Random::Range(_angleYMinMax.x, _angleYMinMax.y);
    // The slot is read only now, after any waiting, so it fits the stack as it stands. The random
    // turn is added to its Y angle: a slot angle of 90 with limits of -10 and 10 ends between 80
    // and 100.
    Pose end = GetPositionAndAnglesForLastAdded();
    end.second.y += turn;
    if (animate) {
        StartAddAnimation(*product, end, std::move(onComplete));
    } else {
        // Without animation the product is on its slot at once. The callback, hook and signal come
        // in the same order as after an animated add, but there is no re-layout and no haptics.
        Engine::Transform& moved = *product->transform();
        moved.SetLocalEulerAngles(end.second);
        moved.SetLocalPosition(end.first);
        if (onComplete) {
            onComplete();
        }
        product->OnAddToCarrierComplete(*this);
        _onAddComplete.Dispatch(product.get(), false);
    }
    // For an animated add this normally tells listeners that the content changed while the product
    // is still on its way; _onAddComplete reports the arrival.
    _onChange.Dispatch();
}

// Runs the completion of one animated add once, whether its move completed or was stopped; nothing
// when the carrier or the product is gone.
struct ProductsCarrier::AddCompletion {
    // Refs, because the carrier or the product may be destroyed before the move ends.
    Engine::Ref<ProductsCarrier> carrier;
    Engine::Ref<ProductView> product;
    std::function<void()> onComplete;
    bool done = false;

    void Run() {
        if (done) {
            return;
        }
        // Set before the completion runs, so that a callback which triggers Run again finds it
        // done.
        done = true;
        if (carrier.get() == nullptr || product.get() == nullptr) {
            return;
        }
        carrier->CompleteAnimatedAdd(*product, onComplete);
    }
};

void ProductsCarrier::StartAddAnimation(ProductView& product, const Pose& end,
                                        std::function<void()> onComplete) {
    AddCompletion completion{Engine::Ref<ProductsCarrier>(this), Engine::Ref<ProductView>(&product),
                             std::move(onComplete)};
    if (_useAddAnimationModule && _addAnimationModule.get() != nullptr) {
        // Copies of the module's callback share one AddCompletion and so one done flag. Were it
        // captured by value, each copy would have its own flag and could complete the add again.
        auto shared = std::make_shared<AddCompletion>(std::move(completion));
        _addAnimationModule->Play(product, end.first, end.second, [shared] { shared->Run(); });
        return;
    }
    Engine::Transform& moved = *product.transform();
    const float duration = addingProductDuration();
    // The rotation lasts as long as the jump but has no callback, since the jump alone owns the
    // completion. The jump gets an id made from the product, not the transform's id that
    // CompleteAnimatedAdd uses to detect a slide.
    Tween::RotateLocal(moved, end.second, duration, Tween::RotateMode::Shortest);
    // A tween's kill callback runs once, right after its completion or when it is stopped: one
    // callback owning the completion does for both.
    Tween::LocalJump(moved, end.first, 1.0f, 1, duration)
        .SetId(Tween::Id(static_cast<const ProductView*>(&product)))
        .OnKill([completion = std::move(completion)]() mutable { completion.Run(); });
}

void ProductsCarrier::CompleteAnimatedAdd(ProductView& product, const std::function<void()>& onComplete) {
    // A move stopped by a re-layout leaves the product sliding to its slot: no snap then.
    const Engine::Transform* moved = product.transform();
    if (!Tween::Runner::of(product).IsTweening(Tween::Id(moved))) {
        Arrange(false);
    }
    if (onComplete) {
        onComplete();
    }
    product.OnAddToCarrierComplete(*this);
    _onAddComplete.Dispatch(&product, true);
    // The service is injected as optional and may be null.
    if (hapticService != nullptr) {
        hapticService->Selection();
    }
}

void ProductsCarrier::OnAddingStopped(ProductStorage& storage) {
    // The storage's products are collected first, because removing them from _preAddedProducts
    // while looping over it would invalidate the loop. If A and C belong to this storage and B to
    // another, A and C go back and B stays reserved.
    ProductList owned;
    for (const Engine::Ref<ProductView>& product : _preAddedProducts) {
        if (product.get() != nullptr && storage.IsOwnerOf(*product)) {
            owned.push_back(product);
        }
    }
    for (const Engine::Ref<ProductView>& product : owned) {
        Remove(_preAddedProducts, product.get());
        storage.ReturnInternal(*product, false);
    }
    OnProductsListChange();
}

void ProductsCarrier::GetOut(ProductView* product) {
    if (product == nullptr || !Holds(_products, product)) {
        Log::Error("Doesn't contain this product: " +
                   (product != nullptr ? product->name() : std::string("null")));
        return;
    }
    // Must be read before the removal changes the top. Taking C from A, B, C leaves no gap, while
    // taking B does, so the rest is then laid out again with animation.
    const bool wasTop = _products.back().get() == product;
    Remove(_locked, product);
    Remove(_products, product);
    GetOutInternal(*product);
    if (!wasTop) {
        Arrange(true);
    }
    _onChange.Dispatch();
}

ProductView* ProductsCarrier::GetOutLast(const ProductDataConfig& config) {
    if (!Has(config)) {
        Log::Error("Can't find product with id " + config.id);
        return nullptr;
    }
    // Locked products are skipped here although Has counts them. If all matches are locked,
    // product is null, GetOut logs its error and null is returned.
    ProductView* product = GetLast(config, false);
    GetOut(product);
    return product;
}

void ProductsCarrier::DropAll(bool animate) {
    // The copy lets subclasses read productsToDrop() throughout the drop, including in
    // OnProductsListChange, when _products is already empty. It is cleared last and holds nothing
    // between drops.
    _productsToDropCache = _products;
    DropAllInternal(animate);
    _products.clear();
    _preAddedProducts.clear();
    OnProductsListChange();
    _productsToDropCache.clear();
}

void ProductsCarrier::DropAllOf(const ProductDataConfig& config, bool animate) {
    _productsToDropCache.clear();
    for (const Engine::Ref<ProductView>& product : _products) {
        if (OfKind(product, config.id)) {
            _productsToDropCache.push_back(product);
        }
    }
    // Runs while the dropped products are still in _products, so their places in the stack can
    // still be looked up. They are removed afterwards: dropping kind A from A, B, A leaves B.
    DropAllOfInternal(config, animate);
    for (const Engine::Ref<ProductView>& product : _productsToDropCache) {
        Remove(_products, product.get());
        Remove(_preAddedProducts, product.get());
    }
    OnProductsListChange();
    _productsToDropCache.clear();
}

void ProductsCarrier::OnEnable() {
    // Sent although the content is the same, so that listeners can refresh when the carrier is
    // switched on or off.
    _onChange.Dispatch();
}

void ProductsCarrier::OnDisable() {
    _onChange.Dispatch();
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
