#pragma once

#include "framework/ui/views/CoreView.h"
#include "platform/engine/assets/AssetRef.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>
#include <vector>

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductDataConfig;
class ProductStoragesCollection;
class ProductView;

// Where products of one kind live before a character takes them. It registers with the collection
// of its room (or scene) when constructed; products a carrier drops come back to the storage that
// owns them.
class ProductStorage : public OrvelCore::Game::UI::CoreView {
public:
    using ProductList = std::vector<ProductView*>;

    static void Describe(Engine::ClassInfo<ProductStorage, OrvelCore::Game::UI::CoreView>& c);

    ProductStoragesCollection* storagesCollection = nullptr;

    ProductDataConfig* dataConfig() const { return _dataConfig.get(); }
    void SetDataConfig(ProductDataConfig* config) { _dataConfig = config; }
    // The kind's id; empty without a config.
    const std::string& id() const;

    // Registers with the collection.
    void Construct() override;

    // Back into the storage when it owns the product, else nothing.
    void Return(ProductView& product, bool animate);
    // The products of the list it owns, in their order (possibly none).
    void Return(const ProductList& products, bool animate);

    virtual int count() = 0;
    virtual bool Has() = 0;
    virtual bool IsOwnerOf(const ProductView& product) = 0;
    virtual void ReturnInternal(const ProductList& products, bool animate) = 0;
    virtual void ReturnInternal(ProductView& product, bool animate) = 0;
    virtual ProductView* PreGetOut() = 0;
    virtual void GetOutInternal(ProductView& product) = 0;
    virtual ProductView* GetOutLastInternal() = 0;

private:
    Engine::AssetRef<ProductDataConfig> _dataConfig;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
