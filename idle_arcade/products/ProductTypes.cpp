/*
 * Registers the product module's data configs, views, carriers, storages, animations and interface
 * types with the engine's type registry, all through one function. The calls differ only in the
 * types they list, so a new type of this module has to be added to one of them to be registered
 * here.
 */
#include "idle_arcade/products/ProductTypes.h"

#include "idle_arcade/mini_games/OrderPopUp.h"
#include "idle_arcade/products/AddAnimationModule.h"
#include "idle_arcade/products/ArrangeChildrenProductsCarrier.h"
#include "idle_arcade/products/ButtonDropAll.h"
#include "idle_arcade/products/CollectingModule.h"
#include "idle_arcade/products/DropAllTrigger.h"
#include "idle_arcade/products/InfiniteProductStorage.h"
#include "idle_arcade/products/InteractorCapacityModule.h"
#include "idle_arcade/products/InteractorCharacterProductsCarrier.h"
#include "idle_arcade/products/LimitedProductStorage.h"
#include "idle_arcade/products/ProductContainerArranger.h"
#include "idle_arcade/products/ProductDataConfig.h"
#include "idle_arcade/products/ProductGetOutAnimations.h"
#include "idle_arcade/products/ProductStorageInteractItem.h"
#include "idle_arcade/products/ProductStoragesList.h"
#include "idle_arcade/products/ProductView.h"
#include "idle_arcade/products/ProductsPanel.h"
#include "idle_arcade/products/RefillAutoSpawnerToLimitedProductStorage.h"
#include "idle_arcade/products/ScatteredProductStorage.h"
#include "idle_arcade/products/VerticalAutoSpawnerToLimitedProductStorage.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace OrvelSDK::Modules::IdleArcade::Products {

void RegisterProductTypes() {
    // ProductUseContainer is a template, so the entry covers just its ProductView form; another
    // form would need an entry of its own.
    Engine::Register<ProductDataConfig, ProductsGroupDataConfig, ProductView,
                     ProductUseContainer<ProductView>, ProcessingItem, ArrangeChildrenProductsCarrier,
                     MultipleArrangeChildrenProductsCarrier, SinglePointProductCarrier,
                     LinearProductContainerArranger>();
    Engine::Register<NoMoveAddAnimationModule, JustScaleAddAnimationModule, LinearMoveAddAnimationModule,
                     PlayVfxOnAddCompleteModule, InteractorCharacterProductsCarrier,
                     InteractorCharacterMultipleProductsCarrier, InteractorCapacityModule,
                     InteractorEnoughProductsModule, MainCharacterAutoCapacitySetter, CollectingModule>();
    // The storages listed are the concrete kinds. ProductStorage itself is left out: it has pure
    // virtual methods, so no object of it can be made.
    Engine::Register<LimitedProductStorage, InfiniteProductStorage, ScatteredProductStorage,
                     ProductStoragesList, ProductStorageAmountDisplay, ProductStorageInteractItem>();
    Engine::Register<BouncyBoxGetOutAnimation, BoxWithLidContinuedProductGetOutAnimation,
                     BoxWithLidRepeatableProductGetOutAnimation, PlayVfxProductGetOutAnimation,
                     RefillAutoSpawnerToLimitedProductStorage, VerticalAutoSpawnerToLimitedProductStorage>();
    // OrderPopUp belongs to the MiniGames namespace but is registered here, next to the product
    // types whose orders it shows.
    Engine::Register<ButtonDropAll, DropAllTrigger, ProductsPanel, ProductPanelItem, MiniGames::OrderPopUp>();
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
