/*
 * Deletes a directory tree, turning a failure into a log entry and a false result.
 */
#include "foundation/tools/FileSystemUtils.h"

#include <system_error>

#include "platform/log/Log.h"

namespace OrvelCore::Tools::FileSystemUtils {

bool DeleteDirectory(const std::filesystem::path& targetDir) {
    std::error_code error;
    // The overload with an error code reports file system errors through it instead of throwing.
    std::filesystem::remove_all(targetDir, error);
    if (error) {
        Log::Error(Log::Format("DeleteDirectory: '{0}' could not be deleted: {1}", targetDir.string(),
                               error.message()));
        return false;
    }
    return true;
}

} // namespace OrvelCore::Tools::FileSystemUtils
