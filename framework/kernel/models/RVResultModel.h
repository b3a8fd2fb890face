#pragma once

#include "foundation/signals/TheSignal.h"
#include "framework/kernel/models/CoreModel.h"

namespace OrvelCore::Game::Models {

// The outcome of one rewarded-video show, reused show after show by its runner. The runner writes
// isEarn and earnAmount before it dispatches onEarn.
class RVResultModel : public CoreModel {
public:
    OrvelSignals::TheSignal<> onRun;
    OrvelSignals::TheSignal<> onOpen;
    OrvelSignals::TheSignal<> onEarn;
    OrvelSignals::TheSignal<> onFail;
    OrvelSignals::TheSignal<> onClose;
    bool isEarn = false;
    // -1: none.
    int earnAmount = -1;

    // Before each show: clears the outcome and every subscriber, then logs the outcome at onClose
    // ("RV closed. Earn: {0}. Amount: {1}").
    void Reset();

private:
    void LogClose();
};

} // namespace OrvelCore::Game::Models
