#pragma once

#include "framework/kernel/balance/ValueProvider.h"
#include "framework/ui/views/CoreView.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"

namespace OrvelCore::Game::API {
class IHapticService;
}

namespace OrvelSDK::Modules::IdleArcade::Products {

// The base of every carrier of stacked things: a capacity, fixed or read afresh from a provider at
// every use (-1: unlimited), and the haptics played on animated adds when bound.
class StackingCarrier : public OrvelCore::Game::UI::CoreView {
public:
    static void Describe(Engine::ClassInfo<StackingCarrier, OrvelCore::Game::UI::CoreView>& c);

    OrvelCore::Game::API::IHapticService* hapticService = nullptr;

    int capacity() const;
    void SetCapacity(int value) { _capacity = value; }
    bool useValueProviderForCapacity() const { return _useValueProviderForCapacity; }
    void SetUseValueProviderForCapacity(bool value) { _useValueProviderForCapacity = value; }
    void SetCapacityProvider(OrvelCore::Game::Balance::IntValueProvider* provider) {
        _capacityProvider = provider;
    }

    virtual bool HasSpace() = 0;
    virtual bool IsEmpty() = 0;

private:
    int _capacity = -1;
    bool _useValueProviderForCapacity = false;
    Engine::Ref<OrvelCore::Game::Balance::IntValueProvider> _capacityProvider;
};

} // namespace OrvelSDK::Modules::IdleArcade::Products
