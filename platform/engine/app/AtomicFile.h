#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Replaces the file's content so that a crash at any moment leaves either the old or the new content:
// the text goes to a temporary file beside it, is flushed to the disk, and is then renamed over the
// file. Missing parent folders are created. Returns false (and logs why) when the file cannot be
// written; the old content then stays.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

// No authored file (a scene, a data asset or template, a sound) is larger.
constexpr std::size_t maxAuthoredFileSize = 16u << 20;

// The whole content of a regular file of at most maxAuthoredFileSize bytes; never blocks on a FIFO.
// Nothing, quietly, when no file is at the path; nothing with an error naming the file when something
// else is there (a FIFO, a folder, a link to a device, a larger file) or it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

struct RegularFileContent {
    // NotAFile: something other than a regular file of at most the size limit is at the path (a FIFO,
    // a folder, a link to a device). Failed: the file could not be read.
    enum class Status { Read, Absent, NotAFile, Failed };
    Status status = Status::Absent;
    std::string content;
    // Why it was not read, unless Read or Absent.
    std::string problem;
};

// The content of a regular file of at most maxSize bytes; never blocks on a FIFO and never reads
// more than maxSize bytes.
RegularFileContent ReadRegularFile(const std::filesystem::path& file, std::size_t maxSize);

// Renames the file to a name beside it that tells it is damaged ("<name>.damaged-<time>"), or copies
// it there when `copy`; gives the new path, or nothing (logged) when that failed.
std::optional<std::filesystem::path> KeepDamagedFileAside(const std::filesystem::path& file, bool copy);

} // namespace Engine
