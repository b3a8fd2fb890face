#pragma once

#include "foundation/signals/TheSignal.h"
#include "framework/kernel/models/CoreModel.h"

#include <vector>

namespace OrvelCore::Game::Models {

// The outcome of one interstitial show, reused show after show by its runner.
class InterstitialResultModel : public CoreModel {
public:
    OrvelSignals::TheSignal<> onRun;
    OrvelSignals::TheSignal<> onOpen;
    OrvelSignals::TheSignal<> onInterstitialClick;
    OrvelSignals::TheSignal<> onClose;

    // Ends the chains this model listens through.
    ~InterstitialResultModel() override;

    // Removes every subscriber of the four signals.
    void Reset();
    // Each signal of another dispatches this model's signal of the same name. Listening to the same
    // model twice throws "Signal already contains this callback.". The chains end when either model is
    // destroyed.
    void Listen(InterstitialResultModel& another);

private:
    using Callback = OrvelSignals::TheSignal<>::CallbackPtr;

    void DispatchRun() { onRun.Dispatch(); }
    void DispatchOpen() { onOpen.Dispatch(); }
    void DispatchInterstitialClick() { onInterstitialClick.Dispatch(); }
    void DispatchClose() { onClose.Dispatch(); }

    std::vector<Callback> _chains;
};

} // namespace OrvelCore::Game::Models
