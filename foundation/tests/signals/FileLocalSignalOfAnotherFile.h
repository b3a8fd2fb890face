#pragma once

#include "foundation/signals/Api/ISignal.h"
#include "foundation/signals/SignalHub.h"

#include <vector>

// A hub signal class "Alarm" of an anonymous namespace in another file than the tests, which declare
// a class of the same name in their own.
namespace AnotherFile {
OrvelSignals::Api::ISignal& Alarm(OrvelSignals::SignalHub& hub);
void ListenToAlarm(OrvelSignals::SignalHub& hub, std::vector<int>& heard);
void DispatchAlarm(OrvelSignals::SignalHub& hub, int value);
} // namespace AnotherFile
