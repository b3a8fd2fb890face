#pragma once

#include "platform/savefile/Disk.h"
#include "platform/savefile/Document.h"
#include "platform/savefile/Envelope.h"
#include "platform/savefile/FileSettings.h"
#include "platform/savefile/LayerSettings.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SaveFile::Detail {

// The layer's files: each one read once into memory on first use and written through, whole, on every
// change. A save file is two slot files, its own path and the same path with ".2" added, written in turn
// in place: each write seals the whole contents as a record with the next sequence number and goes,
// with one pwrite and one fdatasync, over the slot that does not hold the newest record. Reading takes
// the good record with the highest sequence number, so a write cut short leaves the one before it.
//
// A slot that cannot be read back is logged and moved aside; the values come from the other slot, from
// a last good copy of the first format (".prev"), or are the defaults. A file of the first format (one
// record filling the file, its last good copy beside it) is read as the older slot, so the next write
// puts the new form beside it; its last good copy is removed once a newer record is durable.
//
// A file known to be on disk that has gone (the save wipe deleted it) is forgotten: its values read as
// absent again. A write that fails is logged and the file's contents stay pending: they are written
// again by the file's next change, by the first use of the layer once the retry interval has passed,
// and by WritePending.
class Store {
public:
    static Store& instance();

    void Configure(LayerSettings settings);
    const LayerSettings& settings() const;

    // The entry stored under the key, or none.
    const Document::Entry* Find(const std::string& key, const FileSettings& file);
    void Put(const std::string& key, Document::Entry entry, const FileSettings& file);
    void Erase(const std::string& key, const FileSettings& file);
    // Copies the file's newest record on disk to a ".bak" file beside it; false when there is nothing
    // to copy.
    bool Backup(const FileSettings& file);
    // Deletes the folder below the base folder with all it holds and forgets every file of the layer
    // inside it, pending writes included; true when the folder existed and is gone.
    bool DeleteFolder(const std::filesystem::path& folder);
    // The file's name as it appears in messages (relative to the base folder).
    std::string NameOf(const FileSettings& file) const;

    // Writes every file whose last write failed; true when none is pending afterwards.
    bool WritePending();
    // WritePending when the retry interval has passed since the last failed attempt.
    void RetryPendingWhenDue();
    bool hasPendingWrites() const;

    // The name of a save file's second slot.
    static std::filesystem::path SecondSlotOf(const std::filesystem::path& file);

private:
    struct File {
        Document::Entries entries;
        // Each entry as it stands in the document, so that a write encodes only what changed.
        std::map<std::string, std::string> encoded;
        std::optional<Envelope::Key> key;
        std::unique_ptr<Envelope::Sealer> sealer;
        std::array<std::unique_ptr<Disk::InPlaceFile>, 2> slots;
        // The slot holding the newest good record, or -1.
        int newest = -1;
        std::uint64_t sequence = 0;
        // A last good copy of the first format lies beside the file.
        bool legacyPrevious = false;
        // False when a damaged slot could not be moved aside: it must not be written over.
        bool writable = true;
        // The entries are those of the file on disk (read from it or written to it).
        bool onDisk = false;
        // The last write failed: the entries in memory are newer than the file.
        bool pending = false;
        std::string name;
        // Storage reused by every write.
        std::string text;
        std::vector<std::uint8_t> record;
    };
    struct Decoded {
        Document::Entries entries;
        std::uint64_t sequence = 0;
    };

    std::filesystem::path RelativePathOf(const FileSettings& file) const;
    File& Open(const FileSettings& file);
    void Load(File& file, const std::filesystem::path& path);
    bool RestorePrevious(File& file, const std::filesystem::path& path);
    std::optional<Decoded> Decode(const std::filesystem::path& path, File& file, bool& absent,
                                  std::string& error);
    void Write(File& file);
    void KeepPending(File& file);

    std::optional<LayerSettings> _settings;
    std::map<std::filesystem::path, File> _files;
    std::chrono::steady_clock::time_point _retryDue;
};

} // namespace SaveFile::Detail
