#pragma once

#include "foundation/signals/TheValueSignals.h"

#include <memory>

namespace OrvelCore::Game::Models {

// Base of every model: state that announces its changes through one signal whose argument is a change
// code chosen by each model (0: a change without further detail).
class CoreModel {
public:
    CoreModel() = default;
    virtual ~CoreModel() = default;
    CoreModel(const CoreModel&) = delete;
    CoreModel& operator=(const CoreModel&) = delete;

    // Made on first access and kept for the model's life.
    OrvelSignals::TheSignalUint& onChange();

    void DispatchChange(unsigned int code);
    void DispatchChange() { DispatchChange(0); }

private:
    std::unique_ptr<OrvelSignals::TheSignalUint> _onChange;
};

} // namespace OrvelCore::Game::Models
