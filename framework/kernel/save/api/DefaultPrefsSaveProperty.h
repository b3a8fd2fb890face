#pragma once

#include "framework/kernel/save/api/PrefsSaveProperty.h"

#include <string>

namespace OrvelCore::Game::SaveProperties::Api {

// A preference property whose key, default and domain are given when it is made; it is stored under
// the domain's name followed directly by the key.
template <typename T>
class DefaultPrefsSaveProperty : public PrefsSaveProperty<T> {
public:
    std::string key() const override {
        if (_domainAndKeyCached.empty()) {
            _domainAndKeyCached = this->domain().value_or("") + _key;
        }
        return _domainAndKeyCached;
    }
    T defaultValue() const override { return _defaultValue; }

protected:
    DefaultPrefsSaveProperty(std::string key, T defaultValue, Domain domain)
        : _key(std::move(key))
        , _defaultValue(std::move(defaultValue)) {
        this->SetDomain(std::move(domain));
    }

    // Only forgets the stored key; the registration stays where it was.
    void OnDomainChange(const Domain& oldDomainName) override {
        (void)oldDomainName;
        _domainAndKeyCached.clear();
    }

private:
    std::string _key;
    mutable std::string _domainAndKeyCached;
    T _defaultValue;
};

} // namespace OrvelCore::Game::SaveProperties::Api
