#pragma once

#include "foundation/signals/TheSignal.h"
#include "framework/ui/views/CoreView.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace OrvelCore::Game::Balance {
class IUpgradeModelSource;
}
namespace OrvelCore::Game::Configs::DataConfigs {
class UpgradePropertyDataConfig;
}
namespace OrvelCore::Game::Models {
class UpgradePropertyModel;
}

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductDataConfig;
class ProductGetOutAnimation;
class ProductStorageInteractItem;
class ProductStoragesCollection;
class ProductView;

// Where products of one kind live before a character takes them. It registers with the collection
// of its room (or scene) when constructed and leaves it when destroyed; products a carrier drops
// come back to the storage that owns them.
//
// Getting out: a character prepares (the first of several opens the storage's animation), promises
// itself a product with PreGetOut, reserves it on its carrier, gets it out (handed over when the
// animation's play ends) and finishes (the last one closes the animation). A storage never moves a
// product into a carrier itself.
class ProductStorage : public OrvelCore::Game::UI::CoreView {
public:
    using ProductList = std::vector<ProductView*>;
    using Callback = std::function<void()>;
    using ProductCallback = std::function<void(ProductView*)>;

    static void Describe(Engine::ClassInfo<ProductStorage, OrvelCore::Game::UI::CoreView>& c);

    ProductStoragesCollection* storagesCollection = nullptr;
    OrvelCore::Game::Balance::IUpgradeModelSource* upgradesController = nullptr;
    OrvelSignals::TheSignal<> onGetOutStart;
    OrvelSignals::TheSignal<> onGetOutComplete;
    // Characters between their prepare and their finish.
    int getOutRequestsAmount = 0;

    ProductDataConfig* dataConfig() const { return _dataConfig.get(); }
    void SetDataConfig(ProductDataConfig* config) { _dataConfig = config; }
    // The kind's id; empty without a config.
    const std::string& id() const;
    // The wait between two products one character gets out: the upgrade's value when dynamic.
    float gettingOutDelay() const;
    ProductGetOutAnimation* getOutAnimation() const { return _getOutAnimation.get(); }
    // The interact item on the storage's own object, kept once found.
    ProductStorageInteractItem* interactItem();

    // Authored settings.
    void SetGettingOutDelay(float seconds) {
        _dynamicGettingOutDelay = false;
        _gettingOutDelay = seconds;
    }
    void SetGettingOutDelayUpgrade(OrvelCore::Game::Configs::DataConfigs::UpgradePropertyDataConfig* upgrade);
    void SetGetOutAnimation(ProductGetOutAnimation* animation);

    // Registers with the collection; a dynamic pace takes its upgrade's model.
    void Construct() override;

    void PrepareToGetOut(Callback onComplete);
    // Takes the product out at once; onGet gets it when the animation's play ends (at once without
    // one).
    void GetOut(ProductView& product, ProductCallback onGet);
    // The same with the storage choosing the product; onGet is not called when there is none.
    void GetOutLast(ProductCallback onGet);
    void FinishGetOut(Callback onComplete = {});

    // Back into the storage when it owns the product, else nothing.
    void Return(ProductView& product, bool animate);
    // The products of the list it owns, in their order (possibly none).
    void Return(const ProductList& products, bool animate);

    virtual int count() = 0;
    virtual bool Has() = 0;
    virtual bool IsOwnerOf(const ProductView& product) = 0;
    virtual void ReturnInternal(const ProductList& products, bool animate) = 0;
    virtual void ReturnInternal(ProductView& product, bool animate) = 0;
    // A product promised to the caller, none when nothing is available.
    virtual ProductView* PreGetOut() = 0;
    virtual void GetOutInternal(ProductView& product) = 0;
    virtual ProductView* GetOutLastInternal() = 0;

private:
    void HandOver(ProductView& product, ProductCallback onGet);

    Engine::AssetRef<ProductDataConfig> _dataConfig;
    bool _dynamicGettingOutDelay = false;
    float _gettingOutDelay = 0.0f;
    Engine::AssetRef<OrvelCore::Game::Configs::DataConfigs::UpgradePropertyDataConfig>
        _gettingOutDelayUpgrade;
    Engine::Ref<ProductGetOutAnimation> _getOutAnimation;
    Engine::Ref<ProductStorageInteractItem> _interactItemCached;
    OrvelCore::Game::Models::UpgradePropertyModel* _gettingOutDelayUpgradeModel = nullptr;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
