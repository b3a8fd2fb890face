#pragma once

#include "foundation/signals/TheSignal.h"

namespace OrvelCore::Game::API {

// The advertising provider reports that it is ready: initialized, and onInitialize once it becomes so.
class ISdkInitializer {
public:
    virtual ~ISdkInitializer() = default;

    bool initialized = false;
    OrvelSignals::TheSignal<> onInitialize;
};

} // namespace OrvelCore::Game::API
