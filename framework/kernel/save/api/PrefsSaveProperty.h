/*
 * Gives preference properties their removal, domain rules and registry membership, and leaves
 * Read, Write and the key to subclasses. The domain does not choose a store here: it decides which
 * rules apply and where the property is registered. Construction subscribes to the shared rules,
 * whose changes retry a skipped write, and disposal or destruction withdraws.
 */
#pragma once

#include "framework/kernel/save/api/BaseSaveProperty.h"
#include "framework/kernel/save/api/SaveDomainCollection.h"
#include "framework/kernel/save/api/SaveDomainRules.h"
#include "platform/engine/prefs/Preferences.h"

namespace OrvelCore::Game::SaveProperties::Api {

template <typename... T>
class PrefsSaveProperty;

// The preference family's own domain rules and registry, independent of the file family's.
template <>
class PrefsSaveProperty<> {
public:
    static SaveDomainRules& saveDomainRules();
    static SaveDomainCollection& saveDomainCollection();
    static bool IsAllowToSaveTo(const Domain& domain) { return saveDomainRules().IsAllowToSaveTo(domain); }
};

// A save property kept in the engine's preferences store.
template <typename T>
class PrefsSaveProperty<T> : public BaseSaveProperty<T> {
public:
    // The base part is still alive at this point, so the domain can be read to find the
    // registration.
    ~PrefsSaveProperty() override { Unregister(); }

    void Dispose() override {
        BaseSaveProperty<T>::Dispose();
        Unregister();
    }

protected:
    PrefsSaveProperty() {
        PrefsSaveProperty<>::saveDomainCollection().AddDomain(this, this->domain());
        PrefsSaveProperty<>::saveDomainRules().onChange().On(
            OrvelSignals::Handler<>{this, &PrefsSaveProperty::OnDomainRulesChange}, true);
    }

    void Remove() override { Engine::Preferences::DeleteKey(this->key()); }
    bool IsAllowWritingTo(const Domain& domainName) const override {
        return PrefsSaveProperty<>::IsAllowToSaveTo(domainName);
    }
    void OnDomainChange(const Domain& oldDomainName) override {
        SaveDomainCollection& collection = PrefsSaveProperty<>::saveDomainCollection();
        // The old name has to be released now, because Unregister later looks only under the
        // current domain.
        collection.RemoveDomain(this, oldDomainName);
        collection.AddDomain(this, this->domain());
    }

private:
    void Unregister() {
        PrefsSaveProperty<>::saveDomainCollection().RemoveDomain(this, this->domain());
        // Has to name the same object and method as the subscription made in the constructor.
        PrefsSaveProperty<>::saveDomainRules().onChange().Off(
            OrvelSignals::Handler<>{this, &PrefsSaveProperty::OnDomainRulesChange});
    }
};

} // namespace OrvelCore::Game::SaveProperties::Api
