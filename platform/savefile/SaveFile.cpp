/*
 * Passes the layer's untemplated calls on to the one shared Store.
 */
#include "platform/savefile/SaveFile.h"

namespace SaveFile {

void DeleteKey(const std::string& key, const FileSettings& file) {
    Detail::Store::instance().Erase(key, file);
}

bool KeyExists(const std::string& key, const FileSettings& file) {
    // Looks only for an entry, whatever its type, so Load can still throw FormatError for a key
    // that exists.
    return Detail::Store::instance().Find(key, file) != nullptr;
}

bool CreateBackup(const FileSettings& file) {
    return Detail::Store::instance().Backup(file);
}

bool DeleteFolder(const std::string& folder) {
    return Detail::Store::instance().DeleteFolder(folder);
}

bool WritePending() {
    return Detail::Store::instance().WritePending();
}

void RetryPendingWrites() {
    Detail::Store::instance().RetryPendingWhenDue();
}

} // namespace SaveFile
