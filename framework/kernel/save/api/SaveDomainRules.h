#pragma once

#include "foundation/signals/TheSignal.h"
#include "foundation/tools/ActionPermissionAuditor.h"
#include "framework/kernel/save/api/Domain.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace OrvelCore::Game::SaveProperties::Api {

// Which save domains may be written: blocks on every domain (but the always-allowed ones), on the
// default domain and on single named domains, each held by any number of blocker objects. Every change
// is announced on onChange.
class SaveDomainRules {
public:
    using Blocker = Misc::ActionPermissionAuditor::Blocker;

    // Made on first access.
    OrvelSignals::TheSignal<>& onChange();

    bool IsAllowToSaveTo(const Domain& domain) const;

    void BlockAllDomainsExceptAllowed(const Blocker& blockedId, bool single = false);
    void UnblockAllDomains(const Blocker& blockedId);
    void BlockDefaultDomain(const Blocker& blockedId, bool single = false);
    void UnblockDefaultDomain(const Blocker& blockedId);
    void BlockSavingTo(const std::string& domain, const Blocker& blockedId, bool single = false);
    void UnblockSavingTo(const std::string& domain, const Blocker& blockedId);
    void AlwaysAllowToSaveTo(const Domain& domain);

    int GetBlockersCountForAllDomains() const;
    int GetBlockersCountForDefaultDomain() const;
    int GetBlockersCountForDomain(const std::string& domain) const;
    int GetCountAlwaysAllowToSaveToDomains() const;
    void ForEachAlwaysAllowToSaveDomains(const std::function<void(const std::string&)>& callback) const;

private:
    void ValidateHasAnyBlocker();
    void DispatchChange();

    std::unique_ptr<OrvelSignals::TheSignal<>> _onChange;
    bool _hasAnyBlocker = false;
    Misc::ActionPermissionAuditor _allDomainsBlockers;
    Misc::ActionPermissionAuditor _defaultDomainBlockers;
    std::set<std::string> _alwaysAllowToSaveToDomains;
    std::map<std::string, Misc::ActionPermissionAuditor> _blockedDomains;
};

} // namespace OrvelCore::Game::SaveProperties::Api
