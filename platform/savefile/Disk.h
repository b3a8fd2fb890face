#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

// File operations of the save layer, written so that a crash at any point leaves either the old or the
// new contents of a file, never a mix.
namespace SaveFile::Disk {

// No save file is larger; anything larger at a save path is not one (a link to a device, say).
constexpr std::size_t maxFileSize = 64u << 20;

struct ReadResult {
    // NotAFile: something other than a regular file of at most maxFileSize bytes (a FIFO, a folder, a
    // symbolic link, whatever it points to) is at the path; it counts as a damaged file. Failed: the
    // file could not be read (the disk refused).
    enum class Status { Read, Absent, NotAFile, Failed };
    Status status = Status::Absent;
    std::vector<std::uint8_t> bytes;
    std::string error;
};

// Reads a regular file whole; never follows a link, never blocks on a FIFO and never reads more than
// maxFileSize bytes.
ReadResult ReadAll(const std::filesystem::path& file);

// The name a write is prepared under before it replaces its target.
std::filesystem::path TemporaryOf(const std::filesystem::path& target);

// Writes the bytes to a temporary file beside the target, flushes it (when `fsync`), keeps the target's
// current contents as `previous` (when the target exists and `previous` is not empty), renames the
// temporary file over the target and flushes the folder (when `fsync`). Gives the reason of a failure;
// the target is unchanged then.
std::optional<std::string> WriteAtomically(const std::filesystem::path& target,
                                           std::span<const std::uint8_t> bytes,
                                           const std::filesystem::path& previous, bool fsync);

// A file rewritten in place from its first byte: one pwrite and one fdatasync per write. The descriptor
// stays open between writes; a file that does not exist yet is created, and then its folder is
// flushed too. A link at the path is never followed (the write fails). A write that fails closes the
// descriptor, so the next one starts afresh.
class InPlaceFile {
public:
    explicit InPlaceFile(std::filesystem::path path)
        : _path(std::move(path)) {}
    ~InPlaceFile() { Close(); }
    InPlaceFile(const InPlaceFile&) = delete;
    InPlaceFile& operator=(const InPlaceFile&) = delete;

    const std::filesystem::path& path() const { return _path; }
    // Writes the bytes at the start of the file; bytes after them stay as they were. Gives the reason
    // of a failure.
    std::optional<std::string> Write(std::span<const std::uint8_t> bytes, bool fsync);
    void Close();

private:
    std::filesystem::path _path;
    int _descriptor = -1;
    // Created by this object and its folder not flushed since.
    bool _folderUnsynced = false;
};

// Renames a file to a new name beside it that tells it is damaged; gives the new path, or none with the
// reason in `error`.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);

} // namespace SaveFile::Disk
