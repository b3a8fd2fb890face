#pragma once

#include "platform/reactive/ReactiveProperty.h"

namespace OrvelCore::Game::Models {

// The step reached and the number of steps, for step-progress displays.
class StepModel {
public:
    Reactive::ReactiveProperty<int> step{0};
    Reactive::ReactiveProperty<int> total{0};
};

} // namespace OrvelCore::Game::Models
