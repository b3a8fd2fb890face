/*
 * Supplies the opening and closing steps for animations that have none, completing within the call
 * so the caller can go straight on.
 */
#include "idle_arcade/products/ProductGetOutAnimation.h"

namespace OrvelSDK::Modules::IdleArcade::Products {

void ProductGetOutAnimation::Describe(Engine::ClassInfo<ProductGetOutAnimation, Engine::Behaviour>&) {}

void ProductGetOutAnimation::Prepare(Callback onComplete) {
    if (onComplete) {
        onComplete();
    }
}

void ProductGetOutAnimation::Finish(Callback onComplete) {
    if (onComplete) {
        onComplete();
    }
}

} // namespace OrvelSDK::Modules::IdleArcade::Products
