#pragma once

#include <filesystem>

namespace OrvelCore::Tools::FileSystemUtils {

// Deletes the folder and everything in it. Links inside it are removed, never followed out of it; a
// folder that does not exist is already deleted. A failure is logged; returns whether the folder is
// gone.
bool DeleteDirectory(const std::filesystem::path& targetDir);

} // namespace OrvelCore::Tools::FileSystemUtils
