#include "platform/savefile/Store.h"

#include "platform/log/Log.h"
#include "platform/savefile/Disk.h"

#include <stdexcept>

namespace SaveFile::Detail {

namespace fs = std::filesystem;

namespace {

const char* const previousSuffix = ".prev";
const char* const backupSuffix = ".bak";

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
    _files.clear();
}

const LayerSettings& Store::settings() const {
    if (!_settings) {
        throw std::logic_error("The save-file layer is used before it was configured");
    }
    return *_settings;
}

const Document::Entry* Store::Find(const std::string& key, const FileSettings& file) {
    const File& opened = Open(file);
    const auto found = opened.entries.find(key);
    return found == opened.entries.end() ? nullptr : &found->second;
}

void Store::Put(const std::string& key, Document::Entry entry, const FileSettings& file) {
    File& opened = Open(file);
    opened.entries.insert_or_assign(key, std::move(entry));
    Write(opened, settings().baseFolder / RelativePathOf(file), NameOf(file));
}

void Store::Erase(const std::string& key, const FileSettings& file) {
    File& opened = Open(file);
    if (opened.entries.erase(key) > 0) {
        Write(opened, settings().baseFolder / RelativePathOf(file), NameOf(file));
    }
}

bool Store::Backup(const FileSettings& file) {
    const fs::path path = settings().baseFolder / RelativePathOf(file);
    const Disk::ReadResult current = Disk::ReadAll(path);
    if (current.status != Disk::ReadResult::Status::Read) {
        if (current.status != Disk::ReadResult::Status::Absent) {
            Log::Error(Log::Format("Could not back up save file {0}: {1}", NameOf(file), current.error));
        }
        return false;
    }
    if (auto failure =
            Disk::WriteAtomically(WithSuffix(path, backupSuffix), current.bytes, {}, settings().fsync)) {
        Log::Error(Log::Format("Could not back up save file {0}: {1}", NameOf(file), *failure));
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

bool Store::WritePending() {
    for (auto& [path, file] : _files) {
        if (file.pending) {
            Write(file, path, file.name);
        }
    }
    return !hasPendingWrites();
}

void Store::RetryPendingWhenDue() {
    if (hasPendingWrites() && std::chrono::steady_clock::now() >= _retryDue) {
        WritePending();
    }
}

bool Store::hasPendingWrites() const {
    for (const auto& [path, file] : _files) {
        if (file.pending && file.writable) {
            return true;
        }
    }
    return false;
}

Store::File& Store::Open(const FileSettings& file) {
    RetryPendingWhenDue();
    const fs::path path = settings().baseFolder / RelativePathOf(file);
    const auto found = _files.find(path);
    if (found != _files.end()) {
        std::error_code error;
        if (!found->second.onDisk || fs::exists(path, error)) {
            return found->second;
        }
        Log::Warning(Log::Format("Save file {0} was deleted; its values are forgotten", NameOf(file)));
        _files.erase(found);
    }
    File& opened = _files[path];
    opened.name = NameOf(file);
    Load(opened, path, opened.name);
    return opened;
}

void Store::Load(File& file, const fs::path& path, const std::string& name) {
    // A temporary file left by a write that never reached its rename: the target still holds the
    // contents before that write, and the temporary one may be incomplete.
    const fs::path unfinished = Disk::TemporaryOf(path);
    std::error_code error;
    if (fs::exists(unfinished, error)) {
        fs::remove(unfinished, error);
        Log::Warning(Log::Format("Discarded an unfinished write of save file {0}", name));
    }

    bool absent = false;
    std::string reason;
    if (auto entries = Decode(path, file, absent, reason)) {
        file.entries = std::move(*entries);
        file.onDisk = true;
        return;
    }
    if (absent) {
        // No file, but a last good copy: the run that restored a damaged file from that copy ended (or
        // its write failed) before the restored contents were back in place.
        if (RestorePrevious(file, path, name, false)) {
            Log::Warning(Log::Format("Save file {0} is missing; its last good copy was loaded", name));
        }
        return;
    }
    Log::Error(Log::Format("Save file {0} cannot be read: {1}", name, reason));
    std::string moveError;
    if (const auto aside = Disk::MoveAside(path, moveError)) {
        Log::Error(Log::Format("Kept the unreadable save file {0} as {1}", name, aside->filename().string()));
    } else {
        file.writable = false;
        Log::Error(Log::Format("Save file {0} could not be moved aside ({1}); it is not written over", name,
                               moveError));
    }
    if (RestorePrevious(file, path, name, true)) {
        Log::Warning(Log::Format("Save file {0} was restored from its last good copy", name));
        return;
    }
    Log::Error(Log::Format("Save file {0} starts again from the defaults", name));
}

bool Store::RestorePrevious(File& file, const fs::path& path, const std::string& name, bool damaged) {
    file.key.reset();
    const fs::path previous = WithSuffix(path, previousSuffix);
    bool previousAbsent = false;
    std::string previousReason;
    if (auto entries = Decode(previous, file, previousAbsent, previousReason)) {
        file.entries = std::move(*entries);
        // Put the restored contents back in place now, so that a run ending before its next save finds
        // them where they belong. The last good copy stays until a newer file is durable.
        if (file.writable) {
            Write(file, path, name);
        }
        return true;
    }
    file.key.reset();
    if (previousAbsent) {
        return false;
    }
    Log::Error(Log::Format("The last good copy of save file {0} cannot be read: {1}", name, previousReason));
    std::string previousMoveError;
    if (!Disk::MoveAside(previous, previousMoveError)) {
        Log::Error(previousMoveError);
    }
    if (!damaged) {
        Log::Error(Log::Format("Save file {0} starts again from the defaults", name));
    }
    return false;
}

std::optional<Document::Entries> Store::Decode(const fs::path& path, File& file, bool& absent,
                                               std::string& error) {
    const Disk::ReadResult read = Disk::ReadAll(path);
    absent = read.status == Disk::ReadResult::Status::Absent;
    if (read.status != Disk::ReadResult::Status::Read) {
        error = read.error;
        return std::nullopt;
    }
    try {
        const std::optional<Envelope::Header> header = Envelope::ReadHeader(read.bytes, error);
        if (!header) {
            return std::nullopt;
        }
        if (!file.key || file.key->salt != header->salt || file.key->iterations != header->iterations) {
            file.key = Envelope::DeriveKey(settings().password, header->salt, header->iterations);
        }
        const std::optional<std::string> text = Envelope::Open(read.bytes, *file.key, error);
        if (!text) {
            return std::nullopt;
        }
        return Document::Parse(*text);
    } catch (const std::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

void Store::KeepPending(File& file) {
    file.pending = true;
    _retryDue = std::chrono::steady_clock::now() + settings().retryInterval;
}

void Store::Write(File& file, const fs::path& path, const std::string& name) {
    if (!file.writable) {
        Log::Error(Log::Format("Save file {0} is not written: its unreadable copy is still in place", name));
        return;
    }
    std::vector<std::uint8_t> sealed;
    try {
        if (!file.key) {
            file.key = Envelope::NewKey(settings().password, settings().kdfIterations);
        }
        sealed = Envelope::Seal(Document::Serialize(file.entries), *file.key);
    } catch (const std::exception& failure) {
        Log::Error(Log::Format("Could not write save file {0}: {1}", name, failure.what()));
        KeepPending(file);
        return;
    }
    if (auto failure =
            Disk::WriteAtomically(path, sealed, WithSuffix(path, previousSuffix), settings().fsync)) {
        Log::Error(Log::Format("Could not write save file {0}: {1}", name, *failure));
        KeepPending(file);
        return;
    }
    file.onDisk = true;
    file.pending = false;
}

} // namespace SaveFile::Detail
