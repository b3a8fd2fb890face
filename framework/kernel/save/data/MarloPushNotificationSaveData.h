/*
 * Pairs a date-time with a counter, each with its own setter that saves the whole record at once.
 * Updating both therefore means two saves and two announcements, and after the first the stored
 * record holds one new and one old value. Neither setter compares with the old value, so setting
 * the same one again saves again.
 */
#pragma once

#include "foundation/tools/DateTime.h"
#include "framework/kernel/save/data/base/FileSaveData.h"
#include "platform/savefile/Codec.h"

#include <tuple>

namespace OrvelCore::Game::SaveProperties::SaveData {

// When the re-engagement notification is scheduled (the minimum date-time: nothing is) and how often
// it was.
class MarloPushNotificationInternalSaveData
    : public Base::FileSaveData<MarloPushNotificationInternalSaveData> {
public:
    Tools::DateTime scheduled() const { return _scheduled; }
    void SetScheduled(Tools::DateTime value) {
        _scheduled = value;
        DispatchChange();
    }
    int scheduleCount() const { return _scheduleCount; }
    void SetScheduleCount(int value) {
        _scheduleCount = value;
        DispatchChange();
    }

    static auto StoredFields() {
        return std::tuple{
            SaveFile::Stored("_scheduled", &MarloPushNotificationInternalSaveData::_scheduled),
            SaveFile::Stored("_scheduleCount", &MarloPushNotificationInternalSaveData::_scheduleCount)};
    }

private:
    Tools::DateTime _scheduled = Tools::DateTime::min();
    // A new record starts at 1, not 0, before any setter has run.
    int _scheduleCount = 1;
};

class MarloPushNotificationSaveData
    : public Base::FileSavePropertyData<MarloPushNotificationInternalSaveData> {
public:
    using InternalSaveData = MarloPushNotificationInternalSaveData;
    std::string key() const override { return "MarloPushNotification"; }
};

} // namespace OrvelCore::Game::SaveProperties::SaveData
