/*
 * Keeps save files in memory as maps of entries and writes a file's whole contents through to disk
 * on each change, alternating between two slot files. Lookups and changes go through Open, which
 * first gives overdue failed writes another try and then, on first use, reads the file with Load
 * and Decode. Write joins the cached encoded entries, seals them under the next sequence number
 * and moves on to the other slot only once the write has succeeded. A failed write leaves the file
 * pending, and all pending files share one retry time. Configure has to succeed before any call
 * that needs the settings.
 */
#include "platform/savefile/Store.h"

#include "platform/log/Log.h"
#include "platform/savefile/Disk.h"

#include <iterator>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace SaveFile::Detail {

namespace fs = std::filesystem;

namespace {

const char* const previousSuffix = ".prev";
const char* const backupSuffix = ".bak";
const char* const secondSlotSuffix = ".2";

// Appends to the path's text without a separator, so "SaveFile.data" becomes "SaveFile.data.bak"
// in the same folder and not a child of it.
fs::path WithSuffix(const fs::path& file, const char* suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

} // namespace

Store& Store::instance() {
    static Store store;
    return store;
}

// Checks everything before changing anything, so refused settings leave the earlier ones and the
// open files in force.
void Store::Configure(LayerSettings settings) {
    if (settings.baseFolder.empty()) {
        throw std::logic_error("The save-file layer needs a base folder");
    }
    if (settings.defaultFile.empty()) {
        throw std::logic_error("The save-file layer needs a default file name");
    }
    if (settings.kdfIterations == 0 || settings.kdfIterations > Envelope::maxIterations) {
        throw std::logic_error("The save-file layer's key rounds are out of range");
    }
    _settings = std::move(settings);
    // Open files hold keys derived from the old password and paths below the old base folder, so
    // they are dropped and read again on next use. Pending changes go with them; WritePending has
    // to run first if they are to be kept.
    _files.clear();
}

const LayerSettings& Store::settings() const {
    if (!_settings) {
        throw std::logic_error("The save-file layer is used before it was configured");
    }
    return *_settings;
}

// The pointer leads into the file's map in memory. It dies when the entry is erased or the file is
// forgotten, which a later Open of the file may do, and a Put under the same key changes the value
// it points to.
const Document::Entry* Store::Find(const std::string& key, const FileSettings& file) {
    const File& opened = Open(file);
    const auto found = opened.entries.find(key);
    return found == opened.entries.end() ? nullptr : &found->second;
}

// Encoding comes first, so an entry that cannot be encoded is logged and leaves memory and disk as
// they were. The old value is not compared: saving an equal one still writes a new record.
void Store::Put(const std::string& key, Document::Entry entry, const FileSettings& file) {
    File& opened = Open(file);
    std::string encoded;
    try {
        encoded = Document::EncodeEntry(key, entry);
    } catch (const std::exception& failure) {
        // The key itself may be what was refused, for example for bytes that are not UTF-8, so the
        // message takes its printable form.
        Log::Error(Log::Format("Key \"{0}\" is not saved to {1}: {2}", Document::Printable(key), opened.name,
                               failure.what()));
        return;
    }
    // The two maps must change together: Find reads the entries and Write reads the encoded text,
    // so a change to one alone would show one value and save another.
    opened.encoded.insert_or_assign(key, std::move(encoded));
    opened.entries.insert_or_assign(key, std::move(entry));
    Write(opened);
}

void Store::Erase(const std::string& key, const FileSettings& file) {
    File& opened = Open(file);
    // Erasing a key that is not there costs no write.
    if (opened.entries.erase(key) > 0) {
        opened.encoded.erase(key);
        Write(opened);
    }
}

// Copies bytes from disk, not from memory, so while a write is pending the backup holds the last
// record that did reach the disk.
bool Store::Backup(const FileSettings& file) {
    File& opened = Open(file);
    if (opened.newest < 0) {
        return false;
    }
    const Disk::ReadResult current =
        Disk::ReadAll(opened.slots[static_cast<std::size_t>(opened.newest)]->path());
    if (current.status != Disk::ReadResult::Status::Read) {
        if (current.status != Disk::ReadResult::Status::Absent) {
            Log::Error(Log::Format("Could not back up save file {0}: {1}", NameOf(file), current.error));
        }
        return false;
    }
    // The backup is named after the file's own path whichever slot was newest: a record taken from
    // "SaveFile.data.2" also goes to "SaveFile.data.bak".
    const fs::path path = settings().baseFolder / RelativePathOf(file);
    if (auto failure =
            Disk::WriteAtomically(WithSuffix(path, backupSuffix), current.bytes, {}, settings().fsync)) {
        Log::Error(Log::Format("Could not back up save file {0}: {1}", NameOf(file), *failure));
        return false;
    }
    return true;
}

bool Store::DeleteFolder(const fs::path& folder) {
    const fs::path relative = folder.lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == ".." || relative == ".") {
        Log::Error(Log::Format("Save folder {0} is not below the save folder", folder.string()));
        return false;
    }
    const fs::path target = settings().baseFolder / relative;
    // Files are forgotten before the folder is looked for, so pending writes into it are dropped
    // even if it does not exist.
    for (auto file = _files.begin(); file != _files.end();) {
        // With the target "base/Saves", "base/Saves/App.data" gives "App.data" and is dropped,
        // while "base/SavesOld/App.data" gives "../SavesOld/App.data" and is kept. Comparing the
        // text's start would take both.
        const fs::path inside = file->first.lexically_relative(target);
        const bool below = !inside.empty() && *inside.begin() != "..";
        file = below ? _files.erase(file) : std::next(file);
    }
    std::error_code error;
    // The status is that of a link itself, not of what it points to, so a dangling link counts as
    // existing and is removed.
    if (!fs::exists(fs::symlink_status(target, error))) {
        return false;
    }
    fs::remove_all(target, error);
    if (error) {
        Log::Error(Log::Format("Could not delete save folder {0}: {1}", relative.string(), error.message()));
        return false;
    }
    return true;
}

std::string Store::NameOf(const FileSettings& file) const {
    return RelativePathOf(file).string();
}

fs::path Store::RelativePathOf(const FileSettings& file) const {
    return file.isDefaultFile() ? fs::path(settings().defaultFile) : fs::path(file.path());
}

// One failure does not stop the others: each pending file gets its try, and each new failure moves
// the shared retry time on.
bool Store::WritePending() {
    for (auto& [path, file] : _files) {
        if (file.pending) {
            Write(file);
        }
    }
    return !hasPendingWrites();
}

void Store::RetryPendingWhenDue() {
    if (hasPendingWrites() && std::chrono::steady_clock::now() >= _retryDue) {
        WritePending();
    }
}

// Files that must not be written over are left out, since no retry could clear them.
bool Store::hasPendingWrites() const {
    for (const auto& [path, file] : _files) {
        if (file.pending && file.writable) {
            return true;
        }
    }
    return false;
}

fs::path Store::SecondSlotOf(const fs::path& file) {
    return WithSuffix(file, secondSlotSuffix);
}

// The reference stays good while other files are opened, as a std::map does not move its elements,
// and ends when this file is forgotten.
Store::File& Store::Open(const FileSettings& file) {
    RetryPendingWhenDue();
    const fs::path path = settings().baseFolder / RelativePathOf(file);
    const auto found = _files.find(path);
    if (found != _files.end()) {
        const File& known = found->second;
        std::error_code error;
        // Only a file known to be on disk can have been deleted. One whose first write failed has
        // no newest slot and lives in memory alone, so it must be kept.
        if (!known.onDisk || known.newest < 0 ||
            fs::exists(known.slots[static_cast<std::size_t>(known.newest)]->path(), error)) {
            return found->second;
        }
        Log::Warning(Log::Format("Save file {0} was deleted; its values are forgotten", NameOf(file)));
        _files.erase(found);
    }
    File& opened = _files[path];
    opened.name = NameOf(file);
    opened.slots[0] = std::make_unique<Disk::InPlaceFile>(path);
    opened.slots[1] = std::make_unique<Disk::InPlaceFile>(SecondSlotOf(path));
    Load(opened, path);
    // Write joins only the encoded text, so every loaded entry needs its encoding before the first
    // change. After RestorePrevious the map is already filled, and emplace leaves those keys
    // alone.
    for (const auto& [key, entry] : opened.entries) {
        try {
            opened.encoded.emplace(key, Document::EncodeEntry(key, entry));
        } catch (const std::exception&) {
            // Parsed text is always storable; an entry that is not would be dropped by the next write.
        }
    }
    return opened;
}

// With records 7 and 8 in the two slots, 8 is used and the next write puts 9 over 7. If 8 is
// damaged, 7 is used and the next write puts a new 8 into the other slot.
void Store::Load(File& file, const fs::path& path) {
    const std::string& name = file.name;
    // A temporary file left by a write of the first format that never reached its rename, or by a
    // backup cut short: it may be incomplete.
    const fs::path unfinished = Disk::TemporaryOf(path);
    std::error_code error;
    if (fs::exists(unfinished, error)) {
        fs::remove(unfinished, error);
        Log::Warning(Log::Format("Discarded an unfinished write of save file {0}", name));
    }
    file.legacyPrevious = fs::exists(WithSuffix(path, previousSuffix), error);

    bool anyPresent = false;
    bool anyDamaged = false;
    for (int slot = 0; slot < 2; ++slot) {
        const fs::path& slotPath = file.slots[static_cast<std::size_t>(slot)]->path();
        bool absent = false;
        std::string reason;
        if (auto decoded = Decode(slotPath, file, absent, reason)) {
            anyPresent = true;
            // The first good record is taken whatever its number, 0 included; on a tie the first
            // slot stays.
            if (file.newest < 0 || decoded->sequence > file.sequence) {
                file.entries = std::move(decoded->entries);
                file.sequence = decoded->sequence;
                file.newest = slot;
            }
            continue;
        }
        if (absent) {
            continue;
        }
        anyPresent = true;
        anyDamaged = true;
        Log::Error(Log::Format("Save file {0} cannot be read: {1}: {2}", name, slotPath.filename().string(),
                               reason));
        std::string moveError;
        if (const auto aside = Disk::MoveAside(slotPath, moveError)) {
            Log::Error(
                Log::Format("Kept the unreadable save file {0} as {1}", name, aside->filename().string()));
        } else {
            // The flag covers both slots: from here on changes live in memory and Write returns
            // early.
            file.writable = false;
            Log::Error(Log::Format("Save file {0} could not be moved aside ({1}); it is not written over",
                                   name, moveError));
        }
    }
    file.sealer.reset();
    if (file.newest >= 0) {
        file.onDisk = true;
        if (anyDamaged) {
            Log::Warning(Log::Format("Save file {0} was read from its other slot", name));
        }
        return;
    }
    // A key still held here came from a header whose record did not open. It is dropped so that
    // new records are not sealed with it.
    file.key.reset();
    if (RestorePrevious(file, path)) {
        Log::Warning(Log::Format(anyPresent ? "Save file {0} was restored from its last good copy"
                                            : "Save file {0} is missing; its last good copy was loaded",
                                 name));
        return;
    }
    if (anyDamaged) {
        Log::Error(Log::Format("Save file {0} starts again from the defaults", name));
    }
}

// The copy's own sequence number is not taken over. With no newest slot and the sequence at 0, the
// restored contents go to the first slot as record 1, sealed under the key the copy was opened
// with.
bool Store::RestorePrevious(File& file, const fs::path& path) {
    if (!file.legacyPrevious) {
        return false;
    }
    const fs::path previous = WithSuffix(path, previousSuffix);
    bool absent = false;
    std::string reason;
    if (auto decoded = Decode(previous, file, absent, reason)) {
        file.entries = std::move(decoded->entries);
        // Put the restored contents back in place now, so that a run ending before its next save finds
        // them where they belong. The last good copy stays until a newer record is durable.
        file.encoded.clear();
        for (const auto& [key, entry] : file.entries) {
            file.encoded.emplace(key, Document::EncodeEntry(key, entry));
        }
        if (file.writable) {
            Write(file);
        }
        return true;
    }
    file.key.reset();
    // Clearing the flag also keeps a later Write from deleting the unreadable copy if it cannot be
    // moved aside.
    file.legacyPrevious = false;
    if (absent) {
        return false;
    }
    Log::Error(Log::Format("The last good copy of save file {0} cannot be read: {1}", file.name, reason));
    std::string moveError;
    if (!Disk::MoveAside(previous, moveError)) {
        Log::Error(moveError);
    }
    return false;
}

// An empty result with absent set means there is nothing to read; without it the slot is damaged
// and the error says why. Exceptions from key derivation and parsing are turned into that error.
std::optional<Store::Decoded> Store::Decode(const fs::path& path, File& file, bool& absent,
                                            std::string& error) {
    const Disk::ReadResult read = Disk::ReadAll(path);
    // A slot created but never written (the run ended between the two) holds nothing yet.
    absent = read.status == Disk::ReadResult::Status::Absent ||
             (read.status == Disk::ReadResult::Status::Read && read.bytes.empty());
    if (read.status != Disk::ReadResult::Status::Read || absent) {
        error = read.error;
        return std::nullopt;
    }
    try {
        const std::optional<Envelope::Header> header = Envelope::ReadHeader(read.bytes, error);
        if (!header) {
            return std::nullopt;
        }
        // Key derivation is slow by design, so a key is reused while salt and rounds match, which
        // lets one derivation serve both slots. The sealer is bound to the old key and has to go
        // with it.
        if (!file.key || file.key->salt != header->salt || file.key->iterations != header->iterations) {
            file.key = Envelope::DeriveKey(settings().password, header->salt, header->iterations);
            file.sealer.reset();
        }
        const std::optional<std::string> text = Envelope::Open(read.bytes, *file.key, error);
        if (!text) {
            return std::nullopt;
        }
        return Decoded{Document::Parse(*text), header->sequence};
    } catch (const std::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

// The retry time is shared, so a new failure also puts off the retry of files that failed earlier.
void Store::KeepPending(File& file) {
    file.pending = true;
    _retryDue = std::chrono::steady_clock::now() + settings().retryInterval;
}

void Store::Write(File& file) {
    if (!file.writable) {
        Log::Error(
            Log::Format("Save file {0} is not written: its unreadable copy is still in place", file.name));
        return;
    }
    try {
        if (!file.key) {
            file.key = Envelope::NewKey(settings().password, settings().kdfIterations);
            file.sealer.reset();
        }
        if (!file.sealer) {
            file.sealer = std::make_unique<Envelope::Sealer>(*file.key);
        }
        Document::Join(file.encoded, file.text);
        // The stored sequence rises only after the slot write succeeds, so a retry after a failure
        // at 5 seals 6 again and aims at the same slot.
        file.sealer->Seal(file.text, file.sequence + 1, file.record);
    } catch (const std::exception& failure) {
        Log::Error(Log::Format("Could not write save file {0}: {1}", file.name, failure.what()));
        KeepPending(file);
        return;
    }
    // Never over the newest record: if this write is cut short, that one is still whole.
    const int target = file.newest == 0 ? 1 : 0;
    if (auto failure = file.slots[static_cast<std::size_t>(target)]->Write(file.record, settings().fsync)) {
        Log::Error(Log::Format("Could not write save file {0}: {1}", file.name, *failure));
        KeepPending(file);
        return;
    }
    file.newest = target;
    ++file.sequence;
    file.onDisk = true;
    // The record holds the whole contents, so this one success also covers changes whose own
    // writes failed.
    file.pending = false;
    if (file.legacyPrevious) {
        // A newer record is durable: the first format's last good copy is no longer needed.
        ::unlink(WithSuffix(file.slots[0]->path(), previousSuffix).c_str());
        file.legacyPrevious = false;
    }
}

} // namespace SaveFile::Detail
