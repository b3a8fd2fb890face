#pragma once

#include "foundation/arrangers/ChildrenArranger.h"
#include "idle_arcade/products/ProductsCarrier.h"

namespace OrvelSDK::Modules::IdleArcade::Products {

// A carrier laid out by a children arranger: products are parented to its container and moved to
// the arranger's slots.
class ArrangeChildrenProductsCarrier : public ProductsCarrier {
public:
    static void Describe(Engine::ClassInfo<ArrangeChildrenProductsCarrier, ProductsCarrier>& c);

    OrvelCore::Game::Misc::ChildrenArranger* childrenArranger() const { return _childrenArranger.get(); }
    void SetChildrenArranger(OrvelCore::Game::Misc::ChildrenArranger* arranger) {
        _childrenArranger = arranger;
    }

    Engine::Transform* container() override;

protected:
    void AddInternal(ProductView& product) override;
    void GetOutInternal(ProductView& product) override;
    void Arrange(bool animate) override;
    Pose GetPositionAndAnglesForLastAdded() override;
    void DropAllInternal(bool) override {}
    void DropAllOfInternal(const ProductDataConfig&, bool) override {}
    void OnProductsListChange() override {}

private:
    Engine::Ref<OrvelCore::Game::Misc::ChildrenArranger> _childrenArranger;
};

// A carrier split over several arrangers (one per hand, say): each product goes to the arranger
// whose current layer of slots has room, the lowest layers first.
class MultipleArrangeChildrenProductsCarrier : public ProductsCarrier {
public:
    static void Describe(Engine::ClassInfo<MultipleArrangeChildrenProductsCarrier, ProductsCarrier>& c);

    void SetChildrenArrangers(std::vector<OrvelCore::Game::Misc::ChildrenArranger*> arrangers);
    const std::vector<Engine::Ref<OrvelCore::Game::Misc::ChildrenArranger>>& childrenArrangers() const {
        return _childrenArrangers;
    }

    // Logs "Some of arrangers hasn't FromStart for OverreachArrange." when one is not so set.
    void Construct() override;
    Engine::Transform* container() override;
    // The arranger the next product goes to, by the figures of each arranger's last layout.
    OrvelCore::Game::Misc::ChildrenArranger* ChooseNextArranger() const;

protected:
    void AddInternal(ProductView& product) override;
    void GetOutInternal(ProductView& product) override;
    void Arrange(bool animate) override;
    Pose GetPositionAndAnglesForLastAdded() override;
    void DropAllInternal(bool) override {}
    void DropAllOfInternal(const ProductDataConfig&, bool) override {}
    void OnProductsListChange() override {}

    int IndexOf(const OrvelCore::Game::Misc::ChildrenArranger* arranger) const;

private:
    std::vector<Engine::Ref<OrvelCore::Game::Misc::ChildrenArranger>> _childrenArrangers;
    Engine::Ref<OrvelCore::Game::Misc::ChildrenArranger> _lastUsedArranger;
};

// A carrier whose every product goes to one point.
class SinglePointProductCarrier : public ProductsCarrier {
public:
    static void Describe(Engine::ClassInfo<SinglePointProductCarrier, ProductsCarrier>& c);

    void SetAcceptPoint(Engine::Transform* point) { _acceptPoint = point; }
    Engine::Transform* container() override;

protected:
    void AddInternal(ProductView& product) override;
    void GetOutInternal(ProductView&) override {}
    void Arrange(bool) override {}
    Pose GetPositionAndAnglesForLastAdded() override;
    void DropAllInternal(bool) override {}
    void DropAllOfInternal(const ProductDataConfig&, bool) override {}
    void OnProductsListChange() override {}

private:
    Engine::Ref<Engine::Transform> _acceptPoint;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
