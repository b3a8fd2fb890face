#pragma once

#include "foundation/signals/TheSignal.h"
#include "framework/kernel/controllers/ControllerInternal.h"
#include "idle_arcade/products/ProductsCarrierList.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routines/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OrvelSDK::Modules::IdleArcade::Characters {
class InteractorCharacterView;
}

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductDataConfig;
class ProductStoragesController;
class ProductView;

// A character's single entry to its products: which of its carriers takes which kind, what they
// carry, taking products out one by one and handing everything back to the storages.
class InteractorCharacterProductCarriersController : public OrvelCore::Game::Controllers::ControllerInternal {
public:
    using ConfigList = std::vector<const ProductDataConfig*>;

    static void Describe(Engine::ClassInfo<InteractorCharacterProductCarriersController,
                                           OrvelCore::Game::Controllers::ControllerInternal>& c);

    ProductStoragesController* productStoragesController = nullptr;
    Engine::Ref<Characters::InteractorCharacterView> view;

    // A product was taken out through the controller, a drop returned products, or a collecting
    // controller added one.
    OrvelSignals::TheSignal<>& onChange() { return _onChange; }

    // On first use the enabled carriers on the character's object or below it (inactive objects
    // too), checked for kinds accepted twice; fixed from then on.
    const ProductsCarrierList& productsCarriers();

    // Carried products over all carriers (reserved places not counted).
    int countAllCarryingProducts();
    int CountAll() { return countAllCarryingProducts(); }
    bool IsCarryingProduct(const ProductDataConfig& config);
    bool IsCarryingAnyProduct(const ConfigList& configs);
    ProductsCarrier* GetCarrier(const ProductDataConfig& config);
    ProductsCarrier* GetCarrier(const std::string& id);
    // The last unlocked product of the kind, left in place.
    ProductView* Get(const ProductDataConfig& config);
    // The topmost product of any of the kinds, left in place.
    ProductView* GetAnyOf(const ConfigList& configs);
    // The same, taken out.
    ProductView* PopAnyOf(const ConfigList& configs);
    ProductView* Pop(const ProductDataConfig& config);
    ProductView* Use(const ProductDataConfig& config);
    ProductView* GetOut(ProductView* product);
    // Hands the carrier's products to their storages at once; the change is told a frame later.
    void ReturnAll(ProductsCarrier& carrier, bool animate);
    void ReturnAllOf(ProductsCarrier& carrier, const ProductDataConfig& config, bool animate);
    void DropAll(bool animate);
    void DropAllOf(const ProductDataConfig& config, bool animate);

    void Dispose() override;

private:
    // Out of its carrier, the registry's hook, the change.
    ProductView* TakeOut(ProductsCarrier& carrier, ProductView& product);
    void Return(std::vector<ProductView*> products, bool animate);
    Engine::Routine DispatchChangeNextFrame(std::weak_ptr<bool> alive);

    OrvelSignals::TheSignal<> _onChange;
    std::optional<ProductsCarrierList> _productsCarrierList;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
