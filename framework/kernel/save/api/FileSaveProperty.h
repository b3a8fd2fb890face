/*
 * Keeps a typed value in a save file picked by its domain, and keeps the property enrolled in the
 * family's registry and domain rules. The base class decides when to load or write; the work lands
 * here on the save-file library through _storeSettings, whose path has to follow the domain and
 * the extension. Both kinds of change therefore pass through OnDomainChange. A change of the
 * shared rules comes back through their signal and retries a skipped write.
 */
#pragma once

#include "foundation/declarations/OVStr.h"
#include "framework/kernel/save/api/BaseSaveProperty.h"
#include "framework/kernel/save/api/SaveDomainCollection.h"
#include "framework/kernel/save/api/SaveDomainRules.h"
#include "platform/savefile/SaveFile.h"

#include <string>

namespace OrvelCore::Game::SaveProperties::Api {

template <typename... T>
class FileSaveProperty;

// What every file property shares: the domain rules and the registry of live domains, made on first use
// and kept for the whole process.
template <>
class FileSaveProperty<> {
public:
    static SaveDomainRules& saveDomainRules();
    static SaveDomainCollection& saveDomainCollection();
    static bool IsAllowToSaveTo(const Domain& domain) { return saveDomainRules().IsAllowToSaveTo(domain); }
};

// A save property kept in the save-file library: the default domain in the library's default file, a
// named domain in "Saves/" + domain + ".data".
template <typename T>
class FileSaveProperty<T> : public BaseSaveProperty<T> {
public:
    ~FileSaveProperty() override { Unregister(); }

    // The destructor withdraws again after this, so Unregister has to accept a property that has
    // already left. A disposed property can still be assigned, but no longer hears rule changes: a
    // blocked write then waits for a later Save or SetAllowWriting(true).
    void Dispose() override {
        BaseSaveProperty<T>::Dispose();
        Unregister();
    }

    const std::string& fileExtOfDomain() const { return _fileExtOfDomain; }

protected:
    FileSaveProperty();

    void SetFileExtOfDomain(std::string extension);

    T Read() override { return SaveFile::Load<T>(this->key(), this->defaultValue(), _storeSettings); }
    // The value held, never through value(): writing never loads.
    void Write() override { SaveFile::Save<T>(this->key(), this->_value, _storeSettings); }
    void Remove() override { SaveFile::DeleteKey(this->key(), _storeSettings); }
    bool IsAllowWritingTo(const Domain& domainName) const override {
        return FileSaveProperty<>::IsAllowToSaveTo(domainName);
    }
    void OnDomainChange(const Domain& oldDomainName) override;

private:
    std::string GetDomainWithFileExt() const;
    void Unregister();

    // Must stay declared before _storeSettings: members are initialised in declaration order, and
    // the settings are built from GetDomainWithFileExt, which may read this extension.
    std::string _fileExtOfDomain = ".data";
    SaveFile::FileSettings _storeSettings;
};

// ---- algorithms ----

template <typename T>
FileSaveProperty<T>::FileSaveProperty()
    : _storeSettings(GetDomainWithFileExt()) {
    // The domain is still unset here, so this call registers nothing; a named domain is registered
    // when a subclass sets it and OnDomainChange runs.
    FileSaveProperty<>::saveDomainCollection().AddDomain(this, this->domain());
    FileSaveProperty<>::saveDomainRules().onChange().On(
        OrvelSignals::Handler<>{this, &FileSaveProperty::OnDomainRulesChange}, true);
}

template <typename T>
void FileSaveProperty<T>::SetFileExtOfDomain(std::string extension) {
    if (extension == _fileExtOfDomain) {
        return;
    }
    _fileExtOfDomain = std::move(extension);
    // Passing the current domain as the old one refreshes the path and leaves the registry alone.
    // A value already loaded stays in memory.
    OnDomainChange(this->domain());
}

template <typename T>
void FileSaveProperty<T>::OnDomainChange(const Domain& oldDomainName) {
    _storeSettings.SetPath(GetDomainWithFileExt());
    if (oldDomainName != this->domain()) {
        SaveDomainCollection& collection = FileSaveProperty<>::saveDomainCollection();
        // SetDomain has already stored the new name, so the old registration can be found only
        // through the argument.
        collection.RemoveDomain(this, oldDomainName);
        collection.AddDomain(this, this->domain());
    }
}

template <typename T>
std::string FileSaveProperty<T>::GetDomainWithFileExt() const {
    if (IsDefaultDomain(this->domain())) {
        return {};
    }
    // Domain "slot1" with extension ".data" gives "Saves/slot1.data"; the extension brings its own
    // dot.
    return std::string(Misc::OVStr::Saves) + "/" + *this->domain() + _fileExtOfDomain;
}

template <typename T>
void FileSaveProperty<T>::Unregister() {
    FileSaveProperty<>::saveDomainCollection().RemoveDomain(this, this->domain());
    FileSaveProperty<>::saveDomainRules().onChange().Off(
        OrvelSignals::Handler<>{this, &FileSaveProperty::OnDomainRulesChange});
}

} // namespace OrvelCore::Game::SaveProperties::Api
