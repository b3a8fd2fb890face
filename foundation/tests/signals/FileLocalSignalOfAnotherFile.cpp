/*
 * Lets the tests look up, subscribe to and dispatch a signal class that has internal linkage here,
 * through functions with external linkage that name the class for them.
 */
#include "FileLocalSignalOfAnotherFile.h"

#include "foundation/signals/ASignal.h"

namespace {
struct Alarm : OrvelSignals::ASignal<int> {};
} // namespace

namespace AnotherFile {

OrvelSignals::Api::ISignal& Alarm(OrvelSignals::SignalHub& hub) {
    // The leading :: picks the struct; a plain Alarm inside this namespace would find the function
    // itself.
    return hub.Get<::Alarm>();
}

void ListenToAlarm(OrvelSignals::SignalHub& hub, std::vector<int>& heard) {
    hub.Get<::Alarm>().On([&heard](int value) { heard.push_back(value); });
}

void DispatchAlarm(OrvelSignals::SignalHub& hub, int value) {
    hub.Get<::Alarm>().Dispatch(value);
}

} // namespace AnotherFile
