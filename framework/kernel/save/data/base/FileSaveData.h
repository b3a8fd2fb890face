#pragma once

#include "framework/kernel/save/data/base/FileSavePropertyData.h"
#include "platform/log/Log.h"

#include <memory>

namespace OrvelCore::Game::SaveProperties::SaveData::Base {

// A record kept whole under its property's key. T is the record class itself; its stored fields are
// the ones it lists in StoredFields() (see SaveFile::Record). Every mutator ends with DispatchChange.
template <typename T>
class FileSaveData : public std::enable_shared_from_this<T> {
public:
    void SetSaveProperty(FileSavePropertyData<T>* saveProperty) { _saveProperty = saveProperty; }

protected:
    FileSaveData() = default;
    // A copy holds the same data but belongs to no property until it is loaded through one.
    FileSaveData(const FileSaveData&)
        : std::enable_shared_from_this<T>() {}
    FileSaveData& operator=(const FileSaveData&) {
        return *this;
    } // NOLINT(bugprone-unhandled-self-assignment)

    // Marks the owning property dirty, saves it (the whole record) and announces this record.
    void DispatchChange() {
        if (_saveProperty == nullptr) {
            Log::Error("A save record changed while no save property holds it; the change is not saved");
            return;
        }
        FileSavePropertyData<T>* owner = _saveProperty;
        owner->SetDirty();
        owner->Save();
        owner->onChange.Dispatch(this->shared_from_this());
    }

private:
    FileSavePropertyData<T>* _saveProperty = nullptr;
};

} // namespace OrvelCore::Game::SaveProperties::SaveData::Base
