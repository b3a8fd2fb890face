/*
 * Both methods change the holder set first and then test its count, so value() already gives the
 * new state when the signal carries it.
 */
#include "framework/kernel/save/runtime/AuditedBoolRuntimeProperty.h"

namespace OrvelCore::Game::RuntimeProperties {

void AuditedBoolRuntimeProperty::On(const Holder& id) {
    _permissionAuditor.Add(id, false);
    if (_permissionAuditor.count() == 1) {
        onChange.Dispatch(value());
    }
}

void AuditedBoolRuntimeProperty::Off(const Holder& id) {
    _permissionAuditor.Remove(id, false);
    if (_permissionAuditor.count() == 0) {
        onChange.Dispatch(value());
    }
}

} // namespace OrvelCore::Game::RuntimeProperties
