#pragma once

#include "foundation/signals/TheSignal.h"
#include "foundation/tools/ActionPermissionAuditor.h"
#include "framework/kernel/save/runtime/RuntimeProperty.h"

namespace OrvelCore::Game::RuntimeProperties {

// True while at least one holder is registered. Holders are counted once each.
class AuditedBoolRuntimeProperty : public RuntimeProperty<bool> {
public:
    using Holder = Misc::ActionPermissionAuditor::Blocker;

    OrvelSignals::TheSignal<bool> onChange;

    bool value() const override { return _permissionAuditor.hasBlockers(); }
    // Registers the holder; announces true when it is then the only one.
    void On(const Holder& id);
    // Removes the holder; announces false when none is left.
    void Off(const Holder& id);

private:
    Misc::ActionPermissionAuditor _permissionAuditor;
};

// Whether a tutorial is running.
class IsTutorialActiveRuntimeProperty : public AuditedBoolRuntimeProperty {};

} // namespace OrvelCore::Game::RuntimeProperties
