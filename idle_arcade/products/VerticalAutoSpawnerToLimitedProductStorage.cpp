/*
 * Feeds a limited storage with one product after another for as long as it has room. Initialize
 * waits for the unit to be paid for and starts a coroutine, which makes the starting products and
 * then loops: wait for room, charge for the spawn time, wait for room again, drop one product in.
 * Spawn hands back the sequence of the falling product, and the coroutine waits for it through a
 * shared flag. The coroutine can outlive the component, so it checks _alive after its waits before
 * it touches members again.
 */
#include "idle_arcade/products/VerticalAutoSpawnerToLimitedProductStorage.h"

#include "foundation/arrangers/ChildrenArranger.h"
#include "framework/kernel/balance/SetValueProviders.h"
#include "framework/kernel/balance/ValueProvider.h"
#include "framework/kernel/controllers/InitializeInOrderController.h"
#include "framework/kernel/controllers/RoutineRunner.h"
#include "idle_arcade/products/IProductStorageUnitView.h"
#include "idle_arcade/products/LimitedProductStorage.h"
#include "idle_arcade/products/ProductView.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/random/Random.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace OrvelSDK::Modules::IdleArcade::Products {

namespace {

// Seconds between two looks at a paused storage, so work resumes up to half a second after room
// appears.
constexpr float kPoll = 0.5f;

// Set when a sequence ends, completed or killed.
std::shared_ptr<bool> EndFlagOf(Tween::Sequence& sequence) {
    // The flag is shared because the handlers may outlive the caller. Killing has to set it as
    // well as completing, or a coroutine waiting on a killed sequence would never go on.
    auto ended = std::make_shared<bool>(false);
    sequence.OnComplete([ended] { *ended = true; }).OnKill([ended] { *ended = true; });
    return ended;
}

} // namespace

void VerticalAutoSpawnerToLimitedProductStorage::Describe(
    Engine::ClassInfo<VerticalAutoSpawnerToLimitedProductStorage,
                      OrvelCore::Game::Core::InjCoreBehaviourWithValidate>& c) {
    c.Name("VerticalAutoSpawnerToLimitedProductStorage")
        .Field("_useValueProviderForSpawnTime",
               &VerticalAutoSpawnerToLimitedProductStorage::_useValueProviderForSpawnTime)
        .Field("_spawnTime", &VerticalAutoSpawnerToLimitedProductStorage::_spawnTime)
        .Field("_spawnTimeProvider", &VerticalAutoSpawnerToLimitedProductStorage::_spawnTimeProvider)
        .Field("_autoRun", &VerticalAutoSpawnerToLimitedProductStorage::_autoRun)
        .Field("_chargeValueProvider", &VerticalAutoSpawnerToLimitedProductStorage::_chargeValueProvider)
        .Field("_spawnAmountAtStart", &VerticalAutoSpawnerToLimitedProductStorage::_spawnAmountAtStart)
        .Field("_sequentialSpawnAtStart",
               &VerticalAutoSpawnerToLimitedProductStorage::_sequentialSpawnAtStart)
        .Inject("initializeInOrderController",
                &VerticalAutoSpawnerToLimitedProductStorage::initializeInOrderController)
        .Inject("routineRunner", &VerticalAutoSpawnerToLimitedProductStorage::routineRunner);
}

// With the provider in use, its value is read afresh at each call; a missing provider gives 0,
// which means no waiting time.
float VerticalAutoSpawnerToLimitedProductStorage::spawnTime() {
    if (_useValueProviderForSpawnTime) {
        OrvelCore::Game::Balance::FloatValueProvider* provider = _spawnTimeProvider.get();
        return provider != nullptr ? provider->value() : 0.0f;
    }
    return _spawnTime;
}

void VerticalAutoSpawnerToLimitedProductStorage::SetChargeValueProvider(
    OrvelCore::Game::Balance::SetFloatValueProvider* provider) {
    _chargeValueProvider = provider;
}

LimitedProductStorage* VerticalAutoSpawnerToLimitedProductStorage::productStorage() {
    if (_productStorageCached.get() == nullptr) {
        _productStorageCached = GetComponent<LimitedProductStorage>();
    }
    return _productStorageCached.get();
}

IProductStorageUnitView* VerticalAutoSpawnerToLimitedProductStorage::unitView() {
    return GetComponent<IProductStorageUnitView>();
}

void VerticalAutoSpawnerToLimitedProductStorage::Construct() {
    InjCoreBehaviourWithValidate::Construct();
    // With _autoRun off nothing is queued here, and Initialize or Run has to be called from
    // elsewhere.
    if (_autoRun && initializeInOrderController != nullptr) {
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

// A unit that is already paid for, or no unit at all, starts with the random delay, which spreads
// out spawners that start together. One paid for during play starts without it.
void VerticalAutoSpawnerToLimitedProductStorage::Initialize() {
    IProductStorageUnitView* unit = unitView();
    if (unit == nullptr || unit->isPayed()) {
        Run(true);
        return;
    }
    const std::weak_ptr<bool> alive = _alive;
    unit->onPayed().Once([this, alive] {
        if (!alive.expired()) {
            Run(false);
        }
    });
}

void VerticalAutoSpawnerToLimitedProductStorage::Run(bool startDelay) {
    if (routineRunner != nullptr) {
        routineRunner->Run(this, RunSpawning(startDelay));
    }
}

// A missing storage counts as paused, so past this check the storage is known to exist. Disabling
// the component pauses the loop without ending the coroutine.
bool VerticalAutoSpawnerToLimitedProductStorage::Paused() {
    LimitedProductStorage* storage = productStorage();
    return storage == nullptr || storage->IsMax() || !enabled();
}

// Each wait gives control away, and the component may be destroyed meanwhile; that is why a check
// of _alive follows before members are used. The order inside those conditions matters too: _alive
// is tested before productStorage() is called.
Engine::Routine VerticalAutoSpawnerToLimitedProductStorage::RunSpawning(bool startDelay) {
    const std::weak_ptr<bool> alive = _alive;
    co_await Engine::WaitForSeconds{0.25f};
    if (alive.expired() || productStorage() == nullptr) {
        co_return;
    }
    if (!productStorage()->IsMax()) {
        preparingToSpawn = true;
        // A negative amount stands for the storage's maximum; 0 gives no starting products.
        const int count = _spawnAmountAtStart < 0 ? productStorage()->max() : _spawnAmountAtStart;
        for (int i = 0; i < count; ++i) {
            Tween::Sequence sequence = Spawn(_sequentialSpawnAtStart);
            if (_sequentialSpawnAtStart) {
                // In sequential mode each product has to land before the next one starts. The
                // waiting loop reads only the local flag, and the sequence is linked to this scene
                // object, so destroying the object ends the wait and the check after it leaves the
                // coroutine.
                const std::shared_ptr<bool> ended = EndFlagOf(sequence);
                while (!*ended) {
                    co_await Engine::NextFrame{};
                }
                if (alive.expired()) {
                    co_return;
                }
            }
        }
    }
    if (startDelay) {
        co_await Engine::WaitForSeconds{Engine::Random::Range(0.0f, 3.0f)};
    }
    for (;;) {
        if (alive.expired()) {
            co_return;
        }
        while (Paused()) {
            co_await Engine::WaitForSeconds{kPoll};
            if (alive.expired()) {
                co_return;
            }
        }
        preparingToSpawn = true;
        // Read once per round, so a changed spawn time takes effect from the next product on.
        const float duration = spawnTime();
        if (OrvelCore::Game::Balance::SetFloatValueProvider* charge = _chargeValueProvider.get()) {
            charge->sceneObject()->SetActive(true);
            charge->SetValue(0.0f);
            auto charged = std::make_shared<bool>(false);
            Engine::Ref<OrvelCore::Game::Balance::SetFloatValueProvider> ring(charge);
            // The tween's current value lives on the heap, shared by its getter and setter,
            // because both are called long after this statement. It runs evenly from 0 to 1: with
            // a duration of 4 s the charge shows 0.25 after 1 s.
            auto value = std::make_shared<float>(0.0f);
            Tween::Runner::of(*this)
                .To([value] { return *value; },
                    [value, ring](float next) {
                        *value = next;
                        if (ring.get() != nullptr) {
                            ring->SetValue(next);
                        }
                    },
                    1.0f, duration)
                .SetEase(Tween::Ease::Linear)
                .SetLink(*sceneObject())
                .OnComplete([charged, ring] {
                    *charged = true;
                    if (ring.get() != nullptr) {
                        ring->sceneObject()->SetActive(false);
                    }
                })
                .OnKill([charged] { *charged = true; });
            while (!*charged) {
                co_await Engine::NextFrame{};
            }
        } else {
            co_await Engine::WaitForSeconds{duration};
        }
        if (alive.expired()) {
            co_return;
        }
        preparingToSpawn = false;
        // The storage may have filled up or the component been disabled during the charge. The
        // finished charge is kept, so the product comes within one poll once there is room.
        while (Paused()) {
            co_await Engine::WaitForSeconds{kPoll};
            if (alive.expired()) {
                co_return;
            }
        }
        Tween::Sequence sequence = Spawn(true);
        const std::shared_ptr<bool> ended = EndFlagOf(sequence);
        // The round ends only when the product has landed, so the interval is the spawn time plus
        // 1 s of animation: about 3 s per product for a spawn time of 2 s. The check at the top of
        // the loop then deals with a component destroyed in between.
        while (!*ended) {
            co_await Engine::NextFrame{};
        }
    }
}

// Always returns a sequence, so callers can wait for its end without a special case. When no
// product or arranger is available the sequence is empty. Otherwise it ends with the callback that
// adds the product to the storage.
Tween::Sequence VerticalAutoSpawnerToLimitedProductStorage::Spawn(bool animate) {
    Tween::Runner& runner = Tween::Runner::of(*this);
    LimitedProductStorage* storage = productStorage();
    ProductView* product = storage != nullptr ? storage->Spawn() : nullptr;
    OrvelCore::Game::Misc::ChildrenArranger* arranger =
        storage != nullptr ? storage->childrenArranger() : nullptr;
    if (product == nullptr || arranger == nullptr) {
        preparingToSpawn = false;
        return runner.NewSequence().SetLink(*sceneObject());
    }
    const Engine::Vector3 place = storage->GetPositionFor(*product, -1);
    Engine::Transform* moved = product->transform();
    moved->SetParent(arranger->container(), true);
    moved->SetLocalRotation(Engine::Quaternion::identity());
    // An animated product starts 1.5 above its place at scale 0, grows for 0.5 s and then drops
    // for 0.5 s; otherwise it stands there at full size from the start.
    moved->SetLocalPosition(animate ? place + Engine::Vector3(0.0f, 1.5f, 0.0f) : place);
    moved->SetLocalScale(Engine::Vector3(animate ? 0.0f : 1.0f));
    // Announced before the sequence plays, so the next Spawn can allow for this product although
    // it has not been added yet.
    storage->PreAdd(*product);
    preparingToSpawn = false;
    Tween::Sequence sequence = runner.NewSequence();
    if (animate) {
        sequence.Append(Tween::ScaleLocal(*moved, 1.0f, 0.5f).SetEase(Tween::Ease::OutBack))
            .Append(Tween::MoveLocal(*moved, place, 0.5f).SetEase(Tween::Ease::InCirc));
    }
    Engine::Ref<ProductView> added(product);
    Engine::Ref<LimitedProductStorage> target(storage);
    sequence
        .AppendCallback([added, target] {
            if (added.get() != nullptr && target.get() != nullptr) {
                target->Add(*added.get(), true, -1);
            }
        })
        .SetLink(*sceneObject());
    return sequence;
}

// Does not wait between products and does not compare the amount with the room left; the caller
// has to choose a number that fits.
void VerticalAutoSpawnerToLimitedProductStorage::Spawn(int amount) {
    for (int i = 0; i < amount; ++i) {
        Spawn(_sequentialSpawnAtStart);
    }
}

void VerticalAutoSpawnerToLimitedProductStorage::SpawnToMax() {
    LimitedProductStorage* storage = productStorage();
    if (storage == nullptr) {
        return;
    }
    // Worked out once before the loop, because each Spawn announces a product and can change the
    // count. With a maximum of 8 and a count of 5 it spawns three; a full storage gets none.
    const int missing = storage->max() - storage->count();
    for (int i = 0; i < missing; ++i) {
        Spawn(_sequentialSpawnAtStart);
    }
}

void VerticalAutoSpawnerToLimitedProductStorage::OnDestroy() {
    // The routine ends at its next step; the runner stops what is left with the scene.
    _alive.reset();
    InjCoreBehaviourWithValidate::OnDestroy();
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
