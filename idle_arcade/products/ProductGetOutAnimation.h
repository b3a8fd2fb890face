#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

#include <functional>

namespace OrvelSDK::Modules::IdleArcade::Products {

class ProductView;

// A storage's visible reaction while characters take from it: Prepare for the first request, Play
// for every product (the product is handed over when it completes), Finish after the last request.
class ProductGetOutAnimation : public Engine::Behaviour {
public:
    using Callback = std::function<void()>;

    static void Describe(Engine::ClassInfo<ProductGetOutAnimation, Engine::Behaviour>& c);

    // The base calls onComplete (when given) at once.
    virtual void Prepare(Callback onComplete);
    virtual void Play(ProductView& product, Callback onComplete) = 0;
    // The base calls onComplete (when given) at once.
    virtual void Finish(Callback onComplete);
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
