/*
 * Binds a signal to at most one hub and caches its class-derived hash on demand.
 */
#include "foundation/signals/Api/ISignal.h"

#include "foundation/signals/SignalError.h"
#include "foundation/signals/TypeName.h"

#include <typeinfo>

namespace OrvelSignals::Api {

void ISignal::SetHub(SignalHub& hub) {
    if (_hub != nullptr) {
        throw SignalError(SignalMessages::hubSetOnce);
    }
    _hub = &hub;
}

const std::string& ISignal::hash() const {
    if (_hash.empty()) {
        // During base construction typeid would yield ISignal, and that wrong hash would stay
        // cached.
        _hash = UniqueTypeName(typeid(*this));
    }
    return _hash;
}

} // namespace OrvelSignals::Api
