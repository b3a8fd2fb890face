#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

#include <string>
#include <vector>

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductDataConfig;
class ProductStorage;
class ProductStoragesController;

// The storages of one room (or of the scene), registered with the scene's registry when made. A
// destroyed storage reads as null in the list and is dropped from it at the next registration.
class ProductStoragesCollection : public OrvelCore::Game::Controllers::ControllerInternal {
public:
    static void Describe(
        Engine::ClassInfo<ProductStoragesCollection, OrvelCore::Game::Controllers::ControllerInternal>& c);

    ProductStoragesController* productStoragesController = nullptr;

    using StorageList = std::vector<Engine::Ref<ProductStorage>>;

    // In registration order; a destroyed storage's entry is null.
    const StorageList& storages() const { return _storages; }

    void Construct() override;
    // Logs "ProductStorage <name> is already in list." for a second registration.
    void AddStorage(ProductStorage* storage);
    // The first listed storage of that kind; none when none.
    ProductStorage* GetStorage(const std::string& id) const;
    ProductStorage* GetStorage(const ProductDataConfig& config) const;
    template <typename T>
    T* GetStorage(const ProductDataConfig& config) const {
        return dynamic_cast<T*>(GetStorage(config));
    }

private:
    StorageList _storages;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
