#pragma once

#include "foundation/behaviours/OnDestroyListener.h"
#include "foundation/signals/TheSignal.h"
#include "framework/kernel/save/api/Domain.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/log/Log.h"

#include <any>
#include <exception>
#include <string>
#include <vector>

namespace OrvelCore::Game::SaveProperties::Api {

template <typename... T>
class BaseSaveProperty;

// The root of every save property: a key, the value as an untyped object, and its release.
template <>
class BaseSaveProperty<> : public Di::IDisposable {
public:
    static void Describe(Engine::ClassInfo<BaseSaveProperty, Engine::NoBase, Di::IDisposable>&) {}

    ~BaseSaveProperty() override;
    BaseSaveProperty(const BaseSaveProperty&) = delete;
    BaseSaveProperty& operator=(const BaseSaveProperty&) = delete;

    virtual std::string key() const = 0;
    virtual std::any valueObj() = 0;
    void Dispose() override {}

    // Disposes the property once when the scene object is destroyed.
    void LinkToDispose(Engine::SceneObject& target);

protected:
    BaseSaveProperty() = default;

private:
    void OnLinkedObjectDestroyed();

    // The listeners of the objects linked to, so that a property gone first unsubscribes.
    std::vector<Engine::Ref<Misc::OnDestroyListener>> _linkedListeners;
};

// A persistent value: loaded from its store on first read, written through on every assignment (also
// of an equal value) unless writing is switched off for it or its domain, then announced on onChange.
// A write that is not allowed waits, and happens once writing is allowed again.
template <typename T>
class BaseSaveProperty<T> : public BaseSaveProperty<> {
public:
    OrvelSignals::TheSignal<T> onChange;

    // Loads on first read.
    const T& value();
    // Stores, marks dirty, saves, then dispatches onChange. The value counts as loaded from then on.
    void SetValue(T value);
    std::any valueObj() override { return std::any(value()); }

    const Domain& domain() const { return _domain; }
    bool allowWriting() const { return _allowWriting; }
    // Switching writing on writes a value whose write was skipped.
    void SetAllowWriting(bool value);

    void SetDirty() { _dirty = true; }
    // Writes the value when it was assigned and writing is allowed for the property and its domain.
    void Save();
    void Load();
    // Resets the value in memory (when asked) and removes the key from the store, when allowed.
    void Delete(bool resetToDefault = true);

    virtual T defaultValue() const = 0;

protected:
    BaseSaveProperty() = default;

    // Subclasses set their domain at construction.
    void SetDomain(Domain domain);

    virtual T Read() = 0;
    virtual void Write() = 0;
    virtual void Remove() = 0;
    virtual bool IsAllowWritingTo(const Domain& domainName) const = 0;
    virtual void OnSave() {}
    virtual void OnLoad() {}
    virtual void OnDomainChange(const Domain& oldDomainName) { (void)oldDomainName; }
    // After every assignment of a new value, before it is saved.
    virtual void OnAssign() {}

    // The handler of the family's domain rules: only a write that was skipped is made up for.
    void OnDomainRulesChange();

    T _value{};

private:
    bool CanWrite() const { return _allowWriting && IsAllowWritingTo(_domain); }

    Domain _domain;
    bool _allowWriting = true;
    bool _loaded = false;
    bool _dirty = false;
    // An assignment whose write was blocked (or failed) and has not been written since.
    bool _writePending = false;
};

// ---- algorithms ----

template <typename T>
const T& BaseSaveProperty<T>::value() {
    if (!_loaded) {
        Load();
    }
    return _value;
}

template <typename T>
void BaseSaveProperty<T>::SetValue(T value) {
    _value = std::move(value);
    _loaded = true;
    OnAssign();
    SetDirty();
    Save();
    onChange.Dispatch(_value);
}

template <typename T>
void BaseSaveProperty<T>::SetAllowWriting(bool value) {
    _allowWriting = value;
    if (value && _writePending) {
        Save();
    }
}

template <typename T>
void BaseSaveProperty<T>::Save() {
    if (!_dirty) {
        return;
    }
    if (!CanWrite()) {
        _writePending = true;
        return;
    }
    try {
        Write();
        _writePending = false;
    } catch (const std::exception& error) {
        _writePending = true;
        Log::Error(Log::Format("Save property \"{0}\" could not be written: {1}", key(), error.what()));
        return;
    }
    OnSave();
}

template <typename T>
void BaseSaveProperty<T>::Load() {
    _loaded = true;
    try {
        _value = Read();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        _value = defaultValue();
    }
    OnLoad();
}

template <typename T>
void BaseSaveProperty<T>::Delete(bool resetToDefault) {
    if (resetToDefault) {
        _value = defaultValue();
        // The reset value is what the property holds now: a first read must not bring the stored one back.
        _loaded = true;
    }
    OnLoad();
    if (CanWrite()) {
        try {
            Remove();
            // A write still waiting holds a value from before the removal.
            _writePending = false;
        } catch (const std::exception& error) {
            Log::Error(Log::Format("Save property \"{0}\" could not be removed: {1}", key(), error.what()));
        }
    }
}

template <typename T>
void BaseSaveProperty<T>::SetDomain(Domain domain) {
    if (domain == _domain) {
        return;
    }
    Domain old = std::move(_domain);
    _domain = std::move(domain);
    OnDomainChange(old);
}

template <typename T>
void BaseSaveProperty<T>::OnDomainRulesChange() {
    if (_writePending) {
        Save();
    }
}

} // namespace OrvelCore::Game::SaveProperties::Api
