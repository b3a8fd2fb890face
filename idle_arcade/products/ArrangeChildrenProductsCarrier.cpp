/*
 * Tells product carriers where an added product is parented, which pose it ends on and how the
 * others are laid out again. Two of the carriers leave slot positions to ChildrenArranger objects,
 * while the third sends every product to one fixed point. With several arrangers, AddInternal
 * picks one and keeps it in _lastUsedArranger, which container() and
 * GetPositionAndAnglesForLastAdded() then read. Both therefore speak of the latest add, so the
 * pose has to be asked for after that add and before the next one.
 */
#include "idle_arcade/products/ArrangeChildrenProductsCarrier.h"

#include "foundation/arrangers/ChildrenArranger.h"
#include "idle_arcade/products/ProductView.h"
#include "platform/engine/core/Transform.h"
#include "platform/log/Log.h"

namespace OrvelSDK::Modules::IdleArcade::Products {

using OrvelCore::Game::Misc::ChildrenArranger;

namespace {

// The last slot is taken as the newest product's, so the product must already be a child of the
// arranger when this is called. An arranger with no slots gives a default Pose.
ProductsCarrier::Pose LastSlotOf(ChildrenArranger& arranger) {
    if (arranger.applyAngles()) {
        const ChildrenArranger::PositionsAndAngles lists = arranger.GetChildrenPositionsAndAngles();
        if (lists.first.empty()) {
            return {};
        }
        // Only the positions were tested for emptiness, so this relies on the arranger returning
        // as many angles as positions.
        return {lists.first.back(), lists.second.back()};
    }
    const std::vector<Engine::Vector3>& positions = arranger.GetChildrenPositions();
    if (positions.empty()) {
        return {};
    }
    return {positions.back(), Engine::Vector3(0.0f)};
}

void Lay(ChildrenArranger& arranger, bool animate) {
    if (animate) {
        arranger.ValidateWithAnimation(0.05f, Tween::Ease::OutQuad);
    } else {
        arranger.Validate();
    }
}

} // namespace

void ArrangeChildrenProductsCarrier::Describe(
    Engine::ClassInfo<ArrangeChildrenProductsCarrier, ProductsCarrier>& c) {
    c.Name("ArrangeChildrenProductsCarrier")
        .Field("_childrenArranger", &ArrangeChildrenProductsCarrier::_childrenArranger);
}

// Without an arranger the carrier's own transform holds the products, so AddInternal still has a
// parent to use.
Engine::Transform* ArrangeChildrenProductsCarrier::container() {
    ChildrenArranger* arranger = _childrenArranger.get();
    return arranger != nullptr ? arranger->container() : transform();
}

void ArrangeChildrenProductsCarrier::AddInternal(ProductView& product) {
    product.transform()->SetParent(container(), true);
}

void ArrangeChildrenProductsCarrier::GetOutInternal(ProductView& product) {
    product.transform()->SetParent(nullptr, true);
}

void ArrangeChildrenProductsCarrier::Arrange(bool animate) {
    if (ChildrenArranger* arranger = _childrenArranger.get()) {
        Lay(*arranger, animate);
    }
}

ProductsCarrier::Pose ArrangeChildrenProductsCarrier::GetPositionAndAnglesForLastAdded() {
    ChildrenArranger* arranger = _childrenArranger.get();
    return arranger != nullptr ? LastSlotOf(*arranger) : Pose{};
}

void MultipleArrangeChildrenProductsCarrier::Describe(
    Engine::ClassInfo<MultipleArrangeChildrenProductsCarrier, ProductsCarrier>& c) {
    c.Name("MultipleArrangeChildrenProductsCarrier")
        .Field("_childrenArrangers", &MultipleArrangeChildrenProductsCarrier::_childrenArrangers);
}

void MultipleArrangeChildrenProductsCarrier::SetChildrenArrangers(std::vector<ChildrenArranger*> arrangers) {
    _childrenArrangers.assign(arrangers.begin(), arrangers.end());
}

void MultipleArrangeChildrenProductsCarrier::Construct() {
    ProductsCarrier::Construct();
    for (const Engine::Ref<ChildrenArranger>& arranger : _childrenArrangers) {
        // A wrongly set arranger is reported but stays in use, and the break keeps it to one
        // message per carrier however many are wrong.
        if (arranger.get() != nullptr &&
            arranger->overreachArrange() != ChildrenArranger::OverreachArrange::FromStart) {
            Log::Error("Some of arrangers hasn't FromStart for OverreachArrange.");
            break;
        }
    }
    // Seeds the choice so that container() can answer with an arranger before the first add.
    if (!_childrenArrangers.empty()) {
        _lastUsedArranger = _childrenArrangers.front();
    }
}

Engine::Transform* MultipleArrangeChildrenProductsCarrier::container() {
    ChildrenArranger* arranger = _lastUsedArranger.get();
    return arranger != nullptr ? arranger->container() : transform();
}

// Keeps the best arranger so far while walking the list once, and changes no state: AddInternal is
// what records the choice. An empty list gives null.
ChildrenArranger* MultipleArrangeChildrenProductsCarrier::ChooseNextArranger() const {
    if (_childrenArrangers.empty()) {
        return nullptr;
    }
    ChildrenArranger* best = _childrenArrangers.front().get();
    if (_childrenArrangers.size() == 1 || best == nullptr) {
        return best;
    }
    // Room is the slots of all layers up to the current one, less the children held. With 4 slots
    // a layer, loop 0 and 4 children give 4 * 1 - 4 = 0, which is full; loop 1 and 5 children give
    // 4 * 2 - 5 = 3, which is not.
    auto hasSpace = [](const ChildrenArranger& arranger) {
        return arranger.overreachAmount() * (arranger.overreachLoop + 1) - arranger.count() > 0;
    };
    bool bestHasSpace = hasSpace(*best);
    for (std::size_t i = 1; i < _childrenArrangers.size(); ++i) {
        ChildrenArranger* candidate = _childrenArrangers[i].get();
        if (candidate == nullptr) {
            continue;
        }
        const int d = best->overreachLoop - candidate->overreachLoop;
        // A candidate two or more layers lower wins outright. On the same layer or one below, it
        // wins only when the best is full, so a layer that has been started gets finished. Best on
        // loop 1 with room is kept against a candidate on loop 0, but loses to it once full. A
        // candidate on a higher layer is never taken.
        if (d >= 2 || ((d == 0 || d == 1) && !bestHasSpace)) {
            best = candidate;
            bestHasSpace = hasSpace(*best);
        }
    }
    return best;
}

int MultipleArrangeChildrenProductsCarrier::IndexOf(const ChildrenArranger* arranger) const {
    for (std::size_t i = 0; i < _childrenArrangers.size(); ++i) {
        if (_childrenArrangers[i].get() == arranger) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void MultipleArrangeChildrenProductsCarrier::AddInternal(ProductView& product) {
    ChildrenArranger* arranger = ChooseNextArranger();
    // With no arranger to go to, the product keeps its present parent and scale.
    if (arranger == nullptr) {
        return;
    }
    _lastUsedArranger = arranger;
    product.transform()->SetParent(arranger->transform(), true);
    // Set after the parent, since changing the parent can rewrite the local scale. At one, the
    // product's size follows the arranger's.
    product.transform()->SetLocalScale(Engine::Vector3(1.0f));
}

void MultipleArrangeChildrenProductsCarrier::GetOutInternal(ProductView& product) {
    product.transform()->SetParent(nullptr, true);
}

void MultipleArrangeChildrenProductsCarrier::Arrange(bool animate) {
    for (const Engine::Ref<ChildrenArranger>& arranger : _childrenArrangers) {
        if (arranger.get() != nullptr) {
            Lay(*arranger, animate);
        }
    }
}

ProductsCarrier::Pose MultipleArrangeChildrenProductsCarrier::GetPositionAndAnglesForLastAdded() {
    ChildrenArranger* arranger = _lastUsedArranger.get();
    return arranger != nullptr ? LastSlotOf(*arranger) : Pose{};
}

void SinglePointProductCarrier::Describe(Engine::ClassInfo<SinglePointProductCarrier, ProductsCarrier>& c) {
    c.Name("SinglePointProductCarrier").Field("_acceptPoint", &SinglePointProductCarrier::_acceptPoint);
}

Engine::Transform* SinglePointProductCarrier::container() {
    return transform();
}

void SinglePointProductCarrier::AddInternal(ProductView& product) {
    product.transform()->SetParent(transform(), true);
}

// The pose is local to the container, here the carrier's own transform, so the point's local
// values fit when it is a direct child of the carrier.
ProductsCarrier::Pose SinglePointProductCarrier::GetPositionAndAnglesForLastAdded() {
    const Engine::Transform* point = _acceptPoint.get();
    if (point == nullptr) {
        return {};
    }
    return {point->localPosition(), point->localEulerAngles()};
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
