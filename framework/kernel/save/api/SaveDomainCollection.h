#pragma once

#include "foundation/signals/TheSignal.h"
#include "foundation/tools/ActionPermissionAuditor.h"
#include "framework/kernel/save/api/Domain.h"

#include <map>
#include <string>
#include <vector>

namespace OrvelCore::Game::SaveProperties::Api {

template <typename... T>
class BaseSaveProperty;

// The named save domains that currently have live properties; every registration change is announced
// with the domain's name.
class SaveDomainCollection {
public:
    OrvelSignals::TheSignal<std::string> onChange;

    // The default domain (no name or the empty name) is not registered.
    void AddDomain(const BaseSaveProperty<>* saveProperty, const Domain& domain);
    void RemoveDomain(const BaseSaveProperty<>* saveProperty, const Domain& domain);
    // The names of the domains with at least one registered property, in the registry's order.
    std::vector<std::string> GetAllDomainNames() const;

private:
    std::map<std::string, Misc::ActionPermissionAuditor> _allDomains;
};

} // namespace OrvelCore::Game::SaveProperties::Api
