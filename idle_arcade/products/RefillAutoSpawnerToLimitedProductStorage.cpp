/*
 * Keeps a limited storage stocked without a timer of its own. Construct queues Initialize, which
 * waits until the unit is paid for and then calls Run; Run places the starting products at once
 * and subscribes to the storage's signal for finished takings. From then on each such signal leads
 * to OnGetOutComplete, which spawns what is missing with a staggered animation. The deferred
 * handlers capture a weak pointer to _alive, which OnDestroy resets, so a late call does not touch
 * a destroyed component.
 */
#include "idle_arcade/products/RefillAutoSpawnerToLimitedProductStorage.h"

#include "foundation/arrangers/ChildrenArranger.h"
#include "framework/kernel/controllers/InitializeInOrderController.h"
#include "idle_arcade/products/IProductStorageUnitView.h"
#include "idle_arcade/products/LimitedProductStorage.h"
#include "idle_arcade/products/ProductView.h"
#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"

namespace OrvelSDK::Modules::IdleArcade::Products {

void RefillAutoSpawnerToLimitedProductStorage::Describe(
    Engine::ClassInfo<RefillAutoSpawnerToLimitedProductStorage,
                      OrvelCore::Game::Core::InjCoreBehaviourWithValidate>& c) {
    c.Name("RefillAutoSpawnerToLimitedProductStorage")
        .Field("_refillDelayPerProduct", &RefillAutoSpawnerToLimitedProductStorage::_refillDelayPerProduct)
        .Field("_spawnAmountAtStart", &RefillAutoSpawnerToLimitedProductStorage::_spawnAmountAtStart)
        .Field("_sequentialSpawnAtStart", &RefillAutoSpawnerToLimitedProductStorage::_sequentialSpawnAtStart)
        .Inject("initializeInOrderController",
                &RefillAutoSpawnerToLimitedProductStorage::initializeInOrderController);
}

// Looked up on first use and again whenever the cached reference is empty, so callers still have
// to check for null.
LimitedProductStorage* RefillAutoSpawnerToLimitedProductStorage::productStorage() {
    if (_productStorageCached.get() == nullptr) {
        _productStorageCached = GetComponent<LimitedProductStorage>();
    }
    return _productStorageCached.get();
}

IProductStorageUnitView* RefillAutoSpawnerToLimitedProductStorage::unitView() {
    return GetComponent<IProductStorageUnitView>();
}

void RefillAutoSpawnerToLimitedProductStorage::Construct() {
    InjCoreBehaviourWithValidate::Construct();
    if (initializeInOrderController != nullptr) {
        // The handler captures a raw pointer to this, and the controller may call it after
        // OnDestroy; the weak copy lets it notice that and do nothing.
        const std::weak_ptr<bool> alive = _alive;
        initializeInOrderController->Add(
            [this, alive] {
                if (!alive.expired()) {
                    Initialize();
                }
            },
            initializeOrder);
    }
}

void RefillAutoSpawnerToLimitedProductStorage::Initialize() {
    IProductStorageUnitView* unit = unitView();
    if (unit == nullptr) {
        Log::Warning("RefillAutoSpawnerToLimitedProductStorage on '" + name() +
                     "' has no unit view to wait for: it starts at once");
        Run();
        return;
    }
    if (unit->isPayed()) {
        Run();
        return;
    }
    const std::weak_ptr<bool> alive = _alive;
    // Subscribed for a single call, since a second Run would repeat the starting fill and attach a
    // second refill handler.
    unit->onPayed().Once([this, alive] {
        if (!alive.expired()) {
            Run();
        }
    });
}

void RefillAutoSpawnerToLimitedProductStorage::Run() {
    LimitedProductStorage* storage = productStorage();
    if (storage == nullptr) {
        return;
    }
    int amount = _spawnAmountAtStart;
    // An amount of -1 means "ask the arranger". The answer is written back to the field, so
    // spawnAmountAtStart() reports the resolved number afterwards. If it is still -1, the loop
    // below runs zero times, but the refill handler is attached all the same.
    if (amount == -1) {
        OrvelCore::Game::Misc::ChildrenArranger* arranger = storage->childrenArranger();
        amount = arranger != nullptr ? arranger->overreachAmount() : -1;
        _spawnAmountAtStart = amount;
        if (amount == -1) {
            Log::Warning("Spawn amount is still -1.");
        }
    }
    for (int i = 0; i < amount; ++i) {
        Spawn(false, 0.0f);
    }
    const std::weak_ptr<bool> alive = _alive;
    storage->onGetOutComplete.On([this, alive] {
        if (!alive.expired()) {
            OnGetOutComplete();
        }
    });
}

// Waits for the last pending request, so the refill does not start while others are still taking.
// With a maximum of 6 and a count of 2, four products are spawned with delays of 0, 0.05, 0.1 and
// 0.15 s.
void RefillAutoSpawnerToLimitedProductStorage::OnGetOutComplete() {
    LimitedProductStorage* storage = productStorage();
    if (storage == nullptr || storage->getOutRequestsAmount > 0 || storage->IsMax()) {
        return;
    }
    // The count includes the products on their way in, so a refill under way is not doubled.
    const int missing = storage->max() - storage->count();
    for (int i = 0; i < missing; ++i) {
        Spawn(true, 0.05f * static_cast<float>(i));
    }
}

// Without animation the product is placed and added within this call. With it, the product is
// announced first and added only when its sequence ends, 1 s after the delay: 0.5 s of growing,
// then 0.5 s of dropping into place. A product with a delay of 0.15 s is therefore added after
// about 1.15 s.
void RefillAutoSpawnerToLimitedProductStorage::Spawn(bool animate, float delay) {
    LimitedProductStorage* storage = productStorage();
    ProductView* product = storage != nullptr ? storage->Spawn() : nullptr;
    OrvelCore::Game::Misc::ChildrenArranger* arranger =
        storage != nullptr ? storage->childrenArranger() : nullptr;
    if (product == nullptr || arranger == nullptr) {
        return;
    }
    // The place is asked for before the product is announced or added. The pair holds the local
    // position first and the local angles second, both meant for the arranger's container.
    const LimitedProductStorage::Place place = storage->GetPositionAndAnglesFor(*product, -1);
    Engine::Transform* moved = product->transform();
    moved->SetParent(arranger->container(), true);
    moved->SetLocalEulerAngles(place.second);
    if (!animate) {
        moved->SetLocalPosition(place.first);
        storage->Add(*product, false, -1);
        return;
    }
    // Announced before the animation starts, so that the storage knows of it while it is still on
    // its way and a further refill can allow for it.
    storage->PreAdd(*product);
    moved->SetLocalPosition(place.first + Engine::Vector3(0.0f, 0.25f, 0.0f));
    // Read after the change of parent, because keeping the world pose can alter the local scale;
    // this is the size the product grows back to from zero.
    const Engine::Vector3 scale = moved->localScale();
    moved->SetLocalScale(Engine::Vector3(0.0f));
    // The callback runs about a second later, when either object may be gone, so both are held as
    // references and checked there.
    Engine::Ref<ProductView> added(product);
    Engine::Ref<LimitedProductStorage> target(storage);
    Tween::Runner::of(*moved)
        .NewSequence()
        .AppendInterval(delay)
        .Append(Tween::ScaleLocal(*moved, scale, 0.5f).SetEase(Tween::Ease::OutBack))
        .Append(Tween::MoveLocal(*moved, place.first, 0.5f).SetEase(Tween::Ease::InCirc))
        .AppendCallback([added, target] {
            if (added.get() != nullptr && target.get() != nullptr) {
                target->Add(*added.get(), false, -1);
                target->Arrange(true);
            }
        })
        .SetLink(*product->sceneObject());
}

void RefillAutoSpawnerToLimitedProductStorage::OnDestroy() {
    // Expires the weak pointers held by the handlers left with the controller, the unit and the
    // storage.
    _alive.reset();
    InjCoreBehaviourWithValidate::OnDestroy();
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
