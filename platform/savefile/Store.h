#pragma once

#include "platform/savefile/Document.h"
#include "platform/savefile/Envelope.h"
#include "platform/savefile/FileSettings.h"
#include "platform/savefile/LayerSettings.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace SaveFile::Detail {

// The layer's files: each one read once into memory on first use and written through, whole, on every
// change. A file known to be on disk that has gone (the save wipe deleted it) is forgotten: its
// values read as absent again. A file that cannot be read back is moved aside and replaced by its last good
// copy or by an empty one; a write that fails is logged and the file's contents stay pending: they are
// written again by the file's next change, by the first use of the layer once the retry interval has
// passed, and by WritePending.
class Store {
public:
    static Store& instance();

    void Configure(LayerSettings settings);
    const LayerSettings& settings() const;

    // The entry stored under the key, or none.
    const Document::Entry* Find(const std::string& key, const FileSettings& file);
    void Put(const std::string& key, Document::Entry entry, const FileSettings& file);
    void Erase(const std::string& key, const FileSettings& file);
    // Copies the file as it is on disk to a ".bak" file beside it; false when there is nothing to copy.
    bool Backup(const FileSettings& file);
    // The file's name as it appears in messages (relative to the base folder).
    std::string NameOf(const FileSettings& file) const;

    // Writes every file whose last write failed; true when none is pending afterwards.
    bool WritePending();
    // WritePending when the retry interval has passed since the last failed attempt.
    void RetryPendingWhenDue();
    bool hasPendingWrites() const;

private:
    struct File {
        Document::Entries entries;
        std::optional<Envelope::Key> key;
        // False when a damaged copy could not be moved aside: it must not be written over.
        bool writable = true;
        // The entries are those of the file on disk (read from it or written to it).
        bool onDisk = false;
        // The last write failed: the entries in memory are newer than the file.
        bool pending = false;
        std::string name;
    };

    std::filesystem::path RelativePathOf(const FileSettings& file) const;
    File& Open(const FileSettings& file);
    void Load(File& file, const std::filesystem::path& path, const std::string& name);
    bool RestorePrevious(File& file, const std::filesystem::path& path, const std::string& name,
                         bool damaged);
    std::optional<Document::Entries> Decode(const std::filesystem::path& path, File& file, bool& absent,
                                            std::string& error);
    void Write(File& file, const std::filesystem::path& path, const std::string& name);
    void KeepPending(File& file);

    std::optional<LayerSettings> _settings;
    std::map<std::filesystem::path, File> _files;
    std::chrono::steady_clock::time_point _retryDue;
};

} // namespace SaveFile::Detail
