#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

#include <vector>

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductView;

// Places products in a container by their index.
class ProductContainerArranger : public Engine::Behaviour {
public:
    virtual void ArrangeAll(bool animate) = 0;
    virtual void ArrangeNew(const std::vector<ProductView*>& views, int totalOld, bool animate) = 0;
    virtual Engine::Vector3 GetPositionForItem(int index) = 0;
};

// Products in a line from a start point with a gap; new ones appear small beside their place and
// grow and move in one after another.
class LinearProductContainerArranger : public ProductContainerArranger {
public:
    static void Describe(Engine::ClassInfo<LinearProductContainerArranger, ProductContainerArranger>& c);

    void SetLine(const Engine::Vector3& start, const Engine::Vector3& gap,
                 const Engine::Vector3& animateGapFromLast) {
        _start = start;
        _gap = gap;
        _animateGapFromLast = animateGapFromLast;
    }

    // Not implemented: throws.
    void ArrangeAll(bool animate) override;
    void ArrangeNew(const std::vector<ProductView*>& views, int totalOld, bool animate) override;
    Engine::Vector3 GetPositionForItem(int index) override {
        return _start + _gap * static_cast<float>(index);
    }

private:
    Engine::Vector3 _start{0.0f};
    Engine::Vector3 _gap{0.0f};
    Engine::Vector3 _animateGapFromLast{0.0f};
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
