#pragma once

#include "idle_arcade/interaction/ExtInteractItem.h"
#include "idle_arcade/products/ProductStorage.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelSDK::Modules::IdleArcade::Products {

// The interact item of a storage: its interact and stop events go out on the storage's hub as the
// storage signals, for the characters' collecting controllers. Standing at it collects only when it is
// a continued item.
class ProductStorageInteractItem : public Interaction::ExtInteractItem<ProductStorage> {
public:
    using Base = Interaction::ExtInteractItem<ProductStorage>;

    static void Describe(Engine::ClassInfo<ProductStorageInteractItem, Base>& c) {
        c.Name("ProductStorageInteractItem");
    }

    // The storage on the item's own object.
    ProductStorage* storage() { return component(); }

protected:
    void Awake() override;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
