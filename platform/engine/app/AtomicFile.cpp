/*
 * Writes and reads whole files with POSIX calls, and sets damaged files aside. A write passes
 * through a fixed order: parent folder, temporary file, flush, close, rename, flush of the folder;
 * a failure before or at the rename leaves the target untouched. ReadRegularFile does the reading
 * and only reports a status and a reason, while ReadWholeFile wraps it with the standard size
 * limit and logs. The other public functions log their own failures, so their callers need only
 * look at the result.
 */
#include "platform/engine/app/AtomicFile.h"

#include "platform/log/Log.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

// Loops because write may take only part of the data: if 4096 of 10000 bytes go out, the next call
// starts at offset 4096 with 5904 left. A signal that interrupts the call is no failure. On false,
// errno still holds the cause for the caller to log.
bool WriteAll(int descriptor, std::string_view content) {
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t result = ::write(descriptor, content.data() + written, content.size() - written);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(result);
    }
    return true;
}

// Makes the rename itself durable: the folder's entry is flushed too.
void SyncFolder(const std::filesystem::path& folder) {
    // Best effort: the rename has already happened by now, so a folder that cannot be opened or
    // flushed does not turn the write into a failure.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

void LogWriteFailure(const std::filesystem::path& file, int error) {
    Log::Error(Log::Format("Can't write file {0}: {1}", file.string(), std::strerror(error)));
}

} // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content) {
    std::error_code folderError;
    // A bare file name has an empty parent path, which cannot be opened; "." names the same
    // folder.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        Log::Error(Log::Format("Can't create folder {0}: {1}", folder.string(), folderError.message()));
        return false;
    }

    std::filesystem::path temporary = file;
    // Appended to the full name, so "save.json" gives "save.json.tmp". It stays in the same folder
    // because rename cannot move a file to another file system. One left by an interrupted write
    // is emptied by O_TRUNC and used again.
    temporary += ".tmp";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        LogWriteFailure(file, errno);
        return false;
    }
    // The data must be on the disk before the rename; otherwise a crash could leave the new name
    // pointing at missing content.
    const bool written = WriteAll(descriptor, content) && ::fsync(descriptor) == 0;
    // Saved now because close may overwrite errno. The descriptor is closed whether or not the
    // write succeeded.
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        // If the writing went well, it was close that failed, and errno is its error.
        LogWriteFailure(file, written ? errno : writeError);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        LogWriteFailure(file, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    RegularFileContent read = ReadRegularFile(file, maxAuthoredFileSize);
    if (read.status == RegularFileContent::Status::Read) {
        return std::move(read.content);
    }
    if (read.status != RegularFileContent::Status::Absent) {
        Log::Error(Log::Format("Can't read file {0}: {1}", file.string(), read.problem));
    }
    return std::nullopt;
}

RegularFileContent ReadRegularFile(const std::filesystem::path& file, std::size_t maxSize) {
    RegularFileContent result;
    const auto fail = [&result](RegularFileContent::Status status, std::string problem) {
        result.status = status;
        result.problem = std::move(problem);
    };
    const auto tooLarge = [maxSize] { return Log::Format("it is larger than {0} bytes", maxSize); };
    // O_NONBLOCK keeps open from waiting for a writer when the path is a FIFO; it makes no
    // difference to a regular file.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        // ENOTDIR means that a parent in the path is a file, as in "a/b" where "a" is a file, so
        // nothing can exist at the path.
        if (errno == ENOENT || errno == ENOTDIR) {
            result.status = RegularFileContent::Status::Absent;
        } else {
            fail(RegularFileContent::Status::Failed, std::strerror(errno));
        }
        return result;
    }
    struct stat status {};
    // Asks about the open descriptor, not the path, so the file checked is the one read even if
    // the path is replaced meanwhile.
    if (::fstat(descriptor, &status) != 0) {
        fail(RegularFileContent::Status::Failed, std::strerror(errno));
    } else if (!S_ISREG(status.st_mode)) {
        fail(RegularFileContent::Status::NotAFile, "it is not a regular file");
    } else if (static_cast<std::size_t>(status.st_size) > maxSize) {
        fail(RegularFileContent::Status::NotAFile, tooLarge());
    } else {
        // Assumed from here on; a failure inside the loop overwrites it.
        result.status = RegularFileContent::Status::Read;
        char buffer[16384];
        for (;;) {
            const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                fail(RegularFileContent::Status::Failed, std::strerror(errno));
                break;
            }
            if (got == 0) {
                break;
            }
            // A file that grows while it is read is bounded too.
            if (result.content.size() + static_cast<std::size_t>(got) > maxSize) {
                fail(RegularFileContent::Status::NotAFile, tooLarge());
                break;
            }
            result.content.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(descriptor);
    // Drops what was read before a failure, so a caller cannot mistake part of a file for the
    // whole.
    if (result.status != RegularFileContent::Status::Read) {
        result.content.clear();
    }
    return result;
}

std::optional<std::filesystem::path> KeepDamagedFileAside(const std::filesystem::path& file, bool copy) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::filesystem::path aside = file;
    aside += std::string(".damaged-") + stamp;
    std::error_code error;
    // The first name has no number; further ones within the same second end in "-2", "-3" and so
    // on. The search matters because rename would silently replace a damaged file kept earlier.
    for (int attempt = 2; std::filesystem::exists(aside, error); ++attempt) {
        aside = file;
        aside += std::string(".damaged-") + stamp + "-" + std::to_string(attempt);
    }
    if (copy) {
        std::filesystem::copy_file(file, aside, error);
    } else if (::rename(file.c_str(), aside.c_str()) != 0) {
        error = std::error_code(errno, std::generic_category());
    }
    if (error) {
        Log::Error(Log::Format("Can't keep the damaged file {0} aside: {1}", file.string(), error.message()));
        return std::nullopt;
    }
    return aside;
}

} // namespace Engine
