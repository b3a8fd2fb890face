#pragma once

#include "framework/kernel/save/api/FileSaveProperty.h"

#include <memory>

namespace OrvelCore::Game::SaveProperties::SaveData::Base {

// A file property whose value is a record (a FileSaveData): the whole record is stored under the key,
// and the record held is linked to the property so that its mutations write it and announce it.
template <typename TSaveData>
class FileSavePropertyData : public Api::FileSaveProperty<std::shared_ptr<TSaveData>> {
public:
    using Record = std::shared_ptr<TSaveData>;

    ~FileSavePropertyData() override { Link(nullptr); }

    // A new default record on every request, so a reset or an absent key never hands out a record that
    // was changed before.
    Record defaultValue() const override { return CreateDefault(); }

protected:
    FileSavePropertyData() = default;

    virtual Record CreateDefault() const { return std::make_shared<TSaveData>(); }

    void OnLoad() override { Link(this->value()); }
    void OnAssign() override { Link(this->_value); }

private:
    // Links the record and releases the one linked before, so no record outlives its link.
    void Link(const Record& record) {
        if (const Record previous = _linked.lock(); previous && previous != record) {
            previous->SetSaveProperty(nullptr);
        }
        if (record) {
            record->SetSaveProperty(this);
        }
        _linked = record;
    }

    std::weak_ptr<TSaveData> _linked;
};

} // namespace OrvelCore::Game::SaveProperties::SaveData::Base
