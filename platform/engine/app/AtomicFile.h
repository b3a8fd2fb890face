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

// The whole content of a file, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

} // namespace Engine
