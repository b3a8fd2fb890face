#pragma once

#include "platform/log/Log.h"
#include "platform/savefile/Codec.h"
#include "platform/savefile/Errors.h"
#include "platform/savefile/FileSettings.h"
#include "platform/savefile/LayerSettings.h"
#include "platform/savefile/Store.h"

#include <string>

// The save-file layer: typed values under string keys, one encrypted file per FileSettings path (the
// default file when it has none). Each file is read once and written through on every save. Writing
// and reading the disk never throws: failures are logged, and a file that cannot be read back is kept
// aside and replaced by its last good copy or the defaults.
namespace SaveFile {

// The value stored under the key, or `defaultValue` when the file or the key is absent. Throws
// FormatError when the key holds another type or a value that cannot be read as this one.
template <typename T>
T Load(const std::string& key, const T& defaultValue, const FileSettings& file = {}) {
    Detail::Store& store = Detail::Store::instance();
    const Document::Entry* entry = store.Find(key, file);
    if (entry == nullptr) {
        return defaultValue;
    }
    if (entry->type != Codec<T>::Tag()) {
        throw FormatError(Log::Format("Key \"{0}\" in {1} holds a {2}, not a {3}", key, store.NameOf(file),
                                      entry->type, Codec<T>::Tag()));
    }
    try {
        return Codec<T>::Decode(entry->value);
    } catch (const FormatError& error) {
        throw FormatError(
            Log::Format("Key \"{0}\" in {1} cannot be read: {2}", key, store.NameOf(file), error.what()));
    }
}

// Stores the value under the key and writes the file through.
template <typename T>
void Save(const std::string& key, const T& value, const FileSettings& file = {}) {
    if (!Document::IsStorableKey(key)) {
        Log::Error(Log::Format("Key \"{0}\" is not saved to {1}: the key is not valid UTF-8",
                               Document::Printable(key), Detail::Store::instance().NameOf(file)));
        return;
    }
    Document::Entry entry{Codec<T>::Tag(), Codec<T>::Encode(value)};
    if (!Document::IsStorable(entry)) {
        Log::Error(Log::Format("Key \"{0}\" is not saved to {1}: its text is not valid UTF-8", key,
                               Detail::Store::instance().NameOf(file)));
        return;
    }
    Detail::Store::instance().Put(key, std::move(entry), file);
}

// Removes the key and writes the file through (nothing happens when the key is absent).
void DeleteKey(const std::string& key, const FileSettings& file = {});
bool KeyExists(const std::string& key, const FileSettings& file = {});
// Copies the file (the default file when none is given) to a ".bak" file beside it.
bool CreateBackup(const FileSettings& file = {});
// Deletes the folder (a path below the base folder) with everything in it, and forgets the files of
// the layer inside it: their values read as absent and nothing of them, not even a pending write, is
// written back. True when the folder existed and is gone; a failure is logged.
bool DeleteFolder(const std::string& folder);
// Writes now every file whose last write failed (the application calls it when it quits or is
// paused); true when nothing is pending afterwards. The layer also retries on its own, on its first
// use after LayerSettings::retryInterval.
bool WritePending();
// Writes the pending files when the retry interval has passed (cheap when nothing is pending; meant
// to be called every frame).
void RetryPendingWrites();

} // namespace SaveFile
