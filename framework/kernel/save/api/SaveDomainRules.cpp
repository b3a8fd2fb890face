/*
 * Decides whether a save domain may be written, from blockers on all domains, on the default
 * domain and on single names, plus a list of names that are exempt. Changes to the blockers first
 * bring _hasAnyBlocker up to date and then dispatch, and that order matters: properties listening
 * to the signal retry their skipped writes at once and ask IsAllowToSaveTo again.
 */
#include "framework/kernel/save/api/SaveDomainRules.h"

#include "platform/log/Log.h"

namespace OrvelCore::Game::SaveProperties::Api {

OrvelSignals::TheSignal<>& SaveDomainRules::onChange() {
    // The signal is made when first asked for; until then DispatchChange has no one to tell and
    // does nothing.
    if (!_onChange) {
        _onChange = std::make_unique<OrvelSignals::TheSignal<>>();
    }
    return *_onChange;
}

bool SaveDomainRules::IsAllowToSaveTo(const Domain& domain) const {
    // Shortcut for the usual state without blockers; it is correct only while the flag is raised
    // by each block and recomputed by each unblock.
    if (!_hasAnyBlocker) {
        return true;
    }
    // Only a domain with no name stops here. An empty name goes on through the named checks, so a
    // blocker on the default domain does not hold it back.
    if (!domain) {
        return !_defaultDomainBlockers.hasBlockers() && !_allDomainsBlockers.hasBlockers();
    }
    // Has to come before the blocker on all domains: with everything blocked and "settings"
    // exempt, "settings" is allowed and "slot1" is refused.
    if (_alwaysAllowToSaveToDomains.contains(*domain)) {
        return true;
    }
    if (_allDomainsBlockers.hasBlockers()) {
        return false;
    }
    const auto blocked = _blockedDomains.find(*domain);
    // Unblocking leaves the entry in place, so a name that is found may have no blockers left and
    // is then allowed.
    return blocked == _blockedDomains.end() || !blocked->second.hasBlockers();
}

void SaveDomainRules::BlockAllDomainsExceptAllowed(const Blocker& blockedId, bool single) {
    _allDomainsBlockers.Add(blockedId, single);
    _hasAnyBlocker = true;
    DispatchChange();
}

void SaveDomainRules::UnblockAllDomains(const Blocker& blockedId) {
    _allDomainsBlockers.Remove(blockedId, false);
    // Other blockers may remain, so the flag is recomputed and not simply cleared.
    ValidateHasAnyBlocker();
    DispatchChange();
}

void SaveDomainRules::BlockDefaultDomain(const Blocker& blockedId, bool single) {
    _defaultDomainBlockers.Add(blockedId, single);
    _hasAnyBlocker = true;
    DispatchChange();
}

void SaveDomainRules::UnblockDefaultDomain(const Blocker& blockedId) {
    _defaultDomainBlockers.Remove(blockedId, false);
    ValidateHasAnyBlocker();
    DispatchChange();
}

void SaveDomainRules::BlockSavingTo(const std::string& domain, const Blocker& blockedId, bool single) {
    // A name cannot be exempt and blocked at once: the later request is logged and dropped,
    // without a dispatch.
    if (_alwaysAllowToSaveToDomains.contains(domain)) {
        Log::Error("Already added to allowed domain list.");
        return;
    }
    _blockedDomains[domain].Add(blockedId, single);
    _hasAnyBlocker = true;
    DispatchChange();
}

void SaveDomainRules::UnblockSavingTo(const std::string& domain, const Blocker& blockedId) {
    const auto blocked = _blockedDomains.find(domain);
    // A name that was never blocked changes nothing, so listeners are not disturbed.
    if (blocked == _blockedDomains.end()) {
        return;
    }
    blocked->second.Remove(blockedId, false);
    ValidateHasAnyBlocker();
    DispatchChange();
}

void SaveDomainRules::AlwaysAllowToSaveTo(const Domain& domain) {
    // Refuses the empty name as well as no name, so neither can be made exempt.
    if (IsDefaultDomain(domain)) {
        Log::Error("Domain can't be null. Null domain means default domain.");
        return;
    }
    if (_blockedDomains.contains(*domain)) {
        Log::Error("Already added to blocked domain list.");
        return;
    }
    _alwaysAllowToSaveToDomains.insert(*domain);
    DispatchChange();
}

int SaveDomainRules::GetBlockersCountForAllDomains() const {
    return static_cast<int>(_allDomainsBlockers.count());
}

int SaveDomainRules::GetBlockersCountForDefaultDomain() const {
    return static_cast<int>(_defaultDomainBlockers.count());
}

int SaveDomainRules::GetBlockersCountForDomain(const std::string& domain) const {
    const auto blocked = _blockedDomains.find(domain);
    // Looks the name up without creating an entry; a name never blocked counts as 0.
    return blocked == _blockedDomains.end() ? 0 : static_cast<int>(blocked->second.count());
}

int SaveDomainRules::GetCountAlwaysAllowToSaveToDomains() const {
    return static_cast<int>(_alwaysAllowToSaveToDomains.size());
}

void SaveDomainRules::ForEachAlwaysAllowToSaveDomains(
    const std::function<void(const std::string&)>& callback) const {
    for (const std::string& domain : _alwaysAllowToSaveToDomains) {
        callback(domain);
    }
}

// Looks at all three kinds of blocker. If all domains and "slot1" are blocked and the first block
// is lifted, the one on "slot1" keeps the flag true.
void SaveDomainRules::ValidateHasAnyBlocker() {
    bool any = _allDomainsBlockers.hasBlockers() || _defaultDomainBlockers.hasBlockers();
    for (const auto& [domain, blockers] : _blockedDomains) {
        any = any || blockers.hasBlockers();
    }
    _hasAnyBlocker = any;
}

void SaveDomainRules::DispatchChange() {
    if (_onChange) {
        _onChange->Dispatch();
    }
}

} // namespace OrvelCore::Game::SaveProperties::Api
