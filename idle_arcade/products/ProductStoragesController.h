#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "platform/engine/assets/ClassInfo.h"

#include <string>
#include <vector>

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductStorage;
class ProductStoragesCollection;
class ProductView;

// The scene's registry of every storage of every room, through which dropped products find their
// way home.
class ProductStoragesController : public OrvelCore::Game::Controllers::ControllerInternal {
public:
    static void Describe(
        Engine::ClassInfo<ProductStoragesController, OrvelCore::Game::Controllers::ControllerInternal>& c);

    const std::vector<ProductStoragesCollection*>& storageCollections() const { return _storageCollections; }

    // Logs "ProductStorageCollection is already in list." for a second registration.
    void AddStoragesCollection(ProductStoragesCollection* collection);
    // Every storage of that kind over all collections, in collection order, then storage order.
    std::vector<ProductStorage*> GetStoragesById(const std::string& id) const;
    // A hook called after each product a character hands out; does nothing.
    void Use(const std::string& id, bool pulse);
    // Each storage takes back the products of the list it owns; the others stay where they are.
    void Return(const std::vector<ProductView*>& products, bool animate);
    void Return(ProductView& product, bool animate);

private:
    std::vector<ProductStoragesCollection*> _storageCollections;
    std::vector<ProductView*> _owned;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
