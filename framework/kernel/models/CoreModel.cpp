/*
 * Creates the change signal on demand, so a model that is neither observed nor dispatched on never
 * allocates one.
 */
#include "framework/kernel/models/CoreModel.h"

namespace OrvelCore::Game::Models {

OrvelSignals::TheSignalUint& CoreModel::onChange() {
    if (_onChange == nullptr) {
        _onChange = std::make_unique<OrvelSignals::TheSignalUint>();
    }
    return *_onChange;
}

void CoreModel::DispatchChange(unsigned int code) {
    onChange().Dispatch(code);
}

} // namespace OrvelCore::Game::Models
