/*
 * Keeps product objects for reuse, so a product that is no longer needed is switched off and
 * handed out again later. Despawn files a product under its id, resets it below the pool object
 * made by Initialize and has the spawnable storages drop it. Spawn looks under the config's id and
 * makes a new copy only when no live idle product is left. Initialize has to run before the first
 * Despawn, which parents products to the object it makes.
 */
#include "idle_arcade/products/ProductSpawnController.h"

#include "idle_arcade/products/ProductDataConfig.h"
#include "idle_arcade/products/ProductStoragesCollection.h"
#include "idle_arcade/products/ProductStoragesController.h"
#include "idle_arcade/products/ProductView.h"
#include "idle_arcade/products/SpawnableProductStorage.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace OrvelSDK::Modules::IdleArcade::Products {

void ProductSpawnController::Describe(
    Engine::ClassInfo<ProductSpawnController, OrvelCore::Game::Controllers::ControllerInternal,
                      Di::IInitializable>& c) {
    c.Name("ProductSpawnController")
        .Inject("productStoragesController", &ProductSpawnController::productStoragesController);
}

Engine::Transform* ProductSpawnController::parent() const {
    return _parent.get();
}

const std::vector<Engine::Ref<ProductView>>* ProductSpawnController::IdleOf(const std::string& id) const {
    const auto found = _pools.find(id);
    return found != _pools.end() ? &found->second : nullptr;
}

void ProductSpawnController::Initialize() {
    _parent = Engine::SceneObject::Create("ProductsPool")->transform();
}

ProductView* ProductSpawnController::Spawn(const ProductDataConfig& config, Engine::Transform* parent) {
    const auto found = _pools.find(config.id);
    if (found != _pools.end()) {
        std::vector<Engine::Ref<ProductView>>& idle = found->second;
        // Works from the back and drops dead entries on the way. With [A, B] and B destroyed while
        // idle, B is popped and skipped, then A is popped and returned.
        while (!idle.empty()) {
            ProductView* product = idle.back().get();
            idle.pop_back();
            if (product == nullptr) {
                continue; // destroyed while idle
            }
            // A return still shrinking this product would change it while it is in use again.
            Tween::Kill(product);
            product->transform()->SetParent(parent, true);
            product->sceneObject()->SetActive(true);
            return product;
        }
    }
    // Reached when the kind has no list yet or its list held no live product. The new copy is not
    // put in _pools here; it first enters when it is despawned.
    ProductView* product =
        config.viewTemplate.get() != nullptr ? config.viewTemplate.Instantiate(parent) : nullptr;
    if (product == nullptr) {
        Log::Error("ProductSpawnController can't spawn product " + config.id + ": it has no view template");
    }
    return product;
}

void ProductSpawnController::Despawn(ProductView& product) {
    std::vector<Engine::Ref<ProductView>>& idle = _pools[product.id()];
    // A second Despawn of the same product must not list it twice, or two later Spawn calls would
    // hand out the same object.
    if (std::none_of(idle.begin(), idle.end(), [&product](const Engine::Ref<ProductView>& listed) {
            return listed.get() == &product;
        })) {
        idle.emplace_back(&product);
    }
    Engine::Transform* transform = product.transform();
    transform->SetParent(_parent.get(), false);
    // The local pose is set after the change of parent, because local values are relative to the
    // parent.
    transform->SetLocalPosition(Engine::Vector3(0.0f));
    transform->SetLocalRotation(Engine::Quaternion::identity());
    transform->SetLocalScale(Engine::Vector3(1.0f));
    product.sceneObject()->SetActive(false);
    if (productStoragesController == nullptr) {
        return;
    }
    for (ProductStoragesCollection* collection : productStoragesController->storageCollections()) {
        for (const Engine::Ref<ProductStorage>& listed : collection->storages()) {
            // The cast gives null both for a destroyed storage and for one that is not spawnable,
            // so both are passed over.
            if (auto* spawnable = dynamic_cast<SpawnableProductStorage*>(listed.get())) {
                spawnable->Despawn(product, false);
            }
        }
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
