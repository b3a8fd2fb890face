#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductDataConfig;
class ProductStoragesController;
class ProductView;

// The scene's pool of product objects, one list of idle products per kind under the "ProductsPool"
// object: the product despawned last is handed out first; a kind without idle products gets a new
// copy of its view template.
class ProductSpawnController : public OrvelCore::Game::Controllers::ControllerInternal,
                               public Di::IInitializable {
public:
    static void
    Describe(Engine::ClassInfo<ProductSpawnController, OrvelCore::Game::Controllers::ControllerInternal,
                               Di::IInitializable>& c);

    ProductStoragesController* productStoragesController = nullptr;

    // The pool object; null before Initialize.
    Engine::Transform* parent() const;
    // The idle products of a kind, the next handed out last.
    const std::vector<Engine::Ref<ProductView>>* IdleOf(const std::string& id) const;

    // Makes the pool object.
    void Initialize() override;
    // An idle product of the kind (under parent, world pose kept, active) or a new copy; none, with an
    // error naming the kind, when the kind has no view template.
    ProductView* Spawn(const ProductDataConfig& config, Engine::Transform* parent);
    // Into the pool (once), reset under the pool object and switched off; every spawnable storage
    // forgets it.
    void Despawn(ProductView& product);

private:
    std::map<std::string, std::vector<Engine::Ref<ProductView>>, std::less<>> _pools;
    Engine::Ref<Engine::Transform> _parent;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
