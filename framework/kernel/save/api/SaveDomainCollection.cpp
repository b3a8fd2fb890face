/*
 * Tracks which properties live in each named domain, holding every property as an entry in its
 * domain's auditor. The map is changed before listeners are told, so a listener that asks for the
 * names sees the new state.
 */
#include "framework/kernel/save/api/SaveDomainCollection.h"
#include "framework/kernel/save/api/BaseSaveProperty.h"

namespace OrvelCore::Game::SaveProperties::Api {

void SaveDomainCollection::AddDomain(const BaseSaveProperty<>* saveProperty, const Domain& domain) {
    if (IsDefaultDomain(domain)) {
        return;
    }
    _allDomains[*domain].Add(saveProperty);
    onChange.Dispatch(*domain);
}

void SaveDomainCollection::RemoveDomain(const BaseSaveProperty<>* saveProperty, const Domain& domain) {
    if (IsDefaultDomain(domain)) {
        return;
    }
    const auto entry = _allDomains.find(*domain);
    if (entry == _allDomains.end()) {
        return;
    }
    entry->second.Remove(saveProperty, false);
    // The domain disappears with its last property, which keeps GetAllDomainNames to domains in
    // use.
    if (!entry->second.hasBlockers()) {
        _allDomains.erase(entry);
    }
    // Takes the name from the argument, since the entry and its key may just have been erased.
    onChange.Dispatch(*domain);
}

std::vector<std::string> SaveDomainCollection::GetAllDomainNames() const {
    std::vector<std::string> names;
    names.reserve(_allDomains.size());
    for (const auto& [name, properties] : _allDomains) {
        names.push_back(name);
    }
    return names;
}

} // namespace OrvelCore::Game::SaveProperties::Api
