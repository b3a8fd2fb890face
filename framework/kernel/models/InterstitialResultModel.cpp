#include "framework/kernel/models/InterstitialResultModel.h"

#include "foundation/signals/SignalError.h"

namespace OrvelCore::Game::Models {

InterstitialResultModel::~InterstitialResultModel() {
    // A handle whose signal is gone (the other model destroyed first) does nothing here.
    for (const Callback& chain : _chains) {
        chain->Off();
    }
}

void InterstitialResultModel::Reset() {
    onRun.OffAll();
    onOpen.OffAll();
    onInterstitialClick.OffAll();
    onClose.OffAll();
}

void InterstitialResultModel::Listen(InterstitialResultModel& another) {
    using Handler = OrvelSignals::Handler<>;
    const Handler run{this, &InterstitialResultModel::DispatchRun};
    const Handler open{this, &InterstitialResultModel::DispatchOpen};
    const Handler click{this, &InterstitialResultModel::DispatchInterstitialClick};
    const Handler close{this, &InterstitialResultModel::DispatchClose};
    if (another.onRun.Has(run) || another.onOpen.Has(open) || another.onInterstitialClick.Has(click) ||
        another.onClose.Has(close)) {
        throw OrvelSignals::SignalError(OrvelSignals::SignalMessages::alreadyContains);
    }
    // Spent handles (their model reset or gone) are dropped, so repeated shows do not pile them up.
    std::erase_if(_chains, [](const Callback& chain) { return !chain->IsAddedToSignal(); });
    _chains.push_back(another.onRun.On(run));
    _chains.push_back(another.onOpen.On(open));
    _chains.push_back(another.onInterstitialClick.On(click));
    _chains.push_back(another.onClose.On(close));
}

} // namespace OrvelCore::Game::Models
