/*
 * Places newly added products along a straight line, continuing from those already there, either
 * at once or with staggered tweens. The caller supplies the count of old products, since the
 * arranger keeps no list of its own; start, gap and entry offset come from its fields.
 */
#include "idle_arcade/products/ProductContainerArranger.h"

#include "idle_arcade/products/ProductView.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Runner.h"
#include "platform/tween/TransformTweens.h"

#include <stdexcept>

namespace OrvelSDK::Modules::IdleArcade::Products {

void LinearProductContainerArranger::Describe(
    Engine::ClassInfo<LinearProductContainerArranger, ProductContainerArranger>& c) {
    c.Name("LinearProductContainerArranger")
        .Field("_start", &LinearProductContainerArranger::_start)
        .Field("_gap", &LinearProductContainerArranger::_gap)
        .Field("_animateGapFromLast", &LinearProductContainerArranger::_animateGapFromLast);
}

void LinearProductContainerArranger::ArrangeAll(bool) {
    throw std::logic_error("The method or operation is not implemented.");
}

void LinearProductContainerArranger::ArrangeNew(const std::vector<ProductView*>& views, int totalOld,
                                                bool animate) {
    if (!animate) {
        for (std::size_t k = 0; k < views.size(); ++k) {
            // Indices go on after the old products: with totalOld 3, the first new view takes
            // place 3 and the next place 4.
            views[k]->transform()->SetLocalPosition(GetPositionForItem(totalOld + static_cast<int>(k)));
        }
        return;
    }
    Tween::Sequence sequence = Tween::Runner::of(*this).NewSequence();
    sequence.SetLink(*sceneObject());
    for (std::size_t k = 0; k < views.size(); ++k) {
        Engine::Transform& moved = *views[k]->transform();
        const Engine::Vector3 place = GetPositionForItem(totalOld + static_cast<int>(k));
        // Offset and zero scale are set now, not by the tweens, so a product whose turn comes
        // later stays invisible until then.
        moved.SetLocalPosition(place + _animateGapFromLast);
        moved.SetLocalScale(Engine::Vector3(0.0f));
        const float start = 0.1f * static_cast<float>(k);
        sequence.Insert(start, Tween::ScaleLocal(moved, 1.0f, 0.2f));
        // The move begins before the growth ends, so the two overlap by 0.05 s. For k = 2, growth
        // runs from 0.2 to 0.4 s and the move from 0.35 to 0.55 s.
        sequence.Insert(start + 0.15f, Tween::MoveLocal(moved, place, 0.2f));
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
