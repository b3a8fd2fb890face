#pragma once

#include "platform/di/Interfaces.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelSDK::Modules::IdleArcade::Products {

// A payment for a modifier (a level, say).
class IPayProvider {
public:
    virtual ~IPayProvider() = default;
    virtual int GetPayment(int modifier) = 0;
};

// The module settings' default payment formula at the modifier, truncated toward zero; without a
// payment config an error and 0.
class DefaultPayProvider : public IPayProvider {
public:
    static void Describe(Engine::ClassInfo<DefaultPayProvider, Engine::NoBase, IPayProvider>& c) {
        c.Name("DefaultPayProvider");
    }

    int GetPayment(int modifier) override;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
