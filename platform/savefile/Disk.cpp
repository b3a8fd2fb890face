/*
 * Reads and writes save files through POSIX calls, reporting failures as text or a status. One way
 * of writing fills a temporary file beside the target, may keep the old contents under another
 * name, and then renames over the target, so a reader finds either the old or the new contents.
 * The other way keeps a descriptor open and overwrites the same file from its start on each write.
 * Reading accepts regular files up to a size limit, and a damaged file can be renamed out of the
 * way.
 */
#include "platform/savefile/Disk.h"

#include "platform/log/Log.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace SaveFile::Disk {

namespace fs = std::filesystem;

namespace {

// Reads errno, so call it straight after the failing call, before any cleanup that could overwrite
// the value.
std::string SystemError(const char* what, const fs::path& file) {
    return Log::Format("{0} {1}: {2}", what, file.string(), std::strerror(errno));
}

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int descriptor)
        : _descriptor(descriptor) {}
    ~Descriptor() {
        if (_descriptor >= 0) {
            ::close(_descriptor);
        }
    }
    // A copy would close the same descriptor number twice, perhaps after the system had given it
    // to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return _descriptor; }
    bool valid() const { return _descriptor >= 0; }
    // Closes now and reports whether the last buffered writes made it.
    bool Close() {
        const int descriptor = _descriptor;
        // Cleared before closing, so the destructor does not close it again even when this close
        // fails.
        _descriptor = -1;
        return ::close(descriptor) == 0;
    }

private:
    int _descriptor;
};

// Returns no value on success and the error text otherwise, so a result that tests true means
// failure. A failed write can leave a partial file, which the callers remove.
std::optional<std::string> WriteFile(const fs::path& file, std::span<const std::uint8_t> bytes, bool fsync) {
    Descriptor out(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!out.valid()) {
        return SystemError("cannot create", file);
    }
    std::size_t done = 0;
    // A write may take fewer bytes than asked: if 4096 of 10000 go out, the next round sends the
    // remaining 5904 from offset 4096. A signal before any byte is written just repeats the call.
    while (done < bytes.size()) {
        const ssize_t written = ::write(out.get(), bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return SystemError("cannot write", file);
        }
        done += static_cast<std::size_t>(written);
    }
    if (fsync && ::fsync(out.get()) != 0) {
        return SystemError("cannot flush", file);
    }
    if (!out.Close()) {
        return SystemError("cannot close", file);
    }
    return std::nullopt;
}

std::optional<std::string> SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    Descriptor directory(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.valid() || ::fsync(directory.get()) != 0) {
        return SystemError("cannot flush folder", folder);
    }
    return std::nullopt;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    // Appends to the name itself, where the / operator would start a new path component: save.dat
    // becomes save.dat.tmp.
    result += suffix;
    return result;
}

// Keeps the target's current contents under `previous`: a second hard link to the target when the file
// system allows one (no copy, no rename: renaming over a file makes some file systems flush at once),
// a copy renamed into place otherwise. The target itself is never touched, so a crash here can only
// lose the older previous copy.
void KeepPrevious(const fs::path& target, const fs::path& previous, bool fsync) {
    ::unlink(previous.c_str());
    // Linking fails if the name exists, hence the unlink first. Both names then share one file,
    // and the later rename over the target leaves the old contents under this one.
    if (::link(target.c_str(), previous.c_str()) == 0) {
        return;
    }
    const fs::path staged = TemporaryOf(previous);
    const ReadResult current = ReadAll(target);
    if (current.status != ReadResult::Status::Read || WriteFile(staged, current.bytes, fsync) ||
        ::rename(staged.c_str(), previous.c_str()) != 0) {
        // Only a warning: the caller goes on to replace the target without a previous copy.
        Log::Warning(Log::Format("Could not keep the previous copy of {0}", target.string()));
        ::unlink(staged.c_str());
    }
}

std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

} // namespace

ReadResult ReadAll(const fs::path& file) {
    ReadResult result;
    // Non-blocking, so that a FIFO at the path cannot hold the open; only regular files are read, and
    // a link is not followed (a save never leaves its folder).
    Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW));
    if (!in.valid()) {
        // This is how O_NOFOLLOW reports a link as the last part of the path.
        if (errno == ELOOP) {
            result.status = ReadResult::Status::NotAFile;
            result.error = Log::Format("{0} is a symbolic link", file.string());
            return result;
        }
        // A parent that is not a folder also means there is no file here. Other errors, such as
        // denied access, count as failures, so an existing save is not taken for an absent one.
        result.status =
            errno == ENOENT || errno == ENOTDIR ? ReadResult::Status::Absent : ReadResult::Status::Failed;
        result.error = SystemError("cannot open", file);
        return result;
    }
    struct stat status {};
    // Inspects the open descriptor, not the path, so the checks apply to the very file that is
    // read even if the path is replaced meanwhile.
    if (::fstat(in.get(), &status) != 0) {
        result.status = ReadResult::Status::Failed;
        result.error = SystemError("cannot inspect", file);
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.status = ReadResult::Status::NotAFile;
        result.error = Log::Format("{0} is not a regular file", file.string());
        return result;
    }
    if (status.st_size > static_cast<off_t>(maxFileSize)) {
        result.status = ReadResult::Status::NotAFile;
        result.error = Log::Format("{0} is larger than a save file can be", file.string());
        return result;
    }
    // The size is only a hint for the allocation; the loop reads until the end of the file.
    result.bytes.reserve(static_cast<std::size_t>(status.st_size));
    std::uint8_t buffer[16384];
    for (;;) {
        const ssize_t got = ::read(in.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            result.status = ReadResult::Status::Failed;
            result.error = SystemError("cannot read", file);
            result.bytes.clear();
            return result;
        }
        if (got == 0) {
            break;
        }
        // A file that grows while it is read is bounded too.
        if (result.bytes.size() + static_cast<std::size_t>(got) > maxFileSize) {
            result.status = ReadResult::Status::NotAFile;
            result.error = Log::Format("{0} is larger than a save file can be", file.string());
            result.bytes.clear();
            return result;
        }
        result.bytes.insert(result.bytes.end(), buffer, buffer + got);
    }
    result.status = ReadResult::Status::Read;
    return result;
}

// Stays in the target's folder because a rename cannot cross file systems.
fs::path TemporaryOf(const fs::path& target) {
    return WithSuffix(target, ".tmp");
}

std::optional<std::string> WriteAtomically(const fs::path& target, std::span<const std::uint8_t> bytes,
                                           const fs::path& previous, bool fsync) {
    const fs::path folder = target.parent_path();
    std::error_code error;
    if (!folder.empty()) {
        fs::create_directories(folder, error);
        if (error) {
            return Log::Format("cannot create folder {0}: {1}", folder.string(), error.message());
        }
    }
    const fs::path temporary = TemporaryOf(target);
    if (auto failure = WriteFile(temporary, bytes, fsync)) {
        ::unlink(temporary.c_str());
        return failure;
    }
    // Runs after the new contents are written, so a failed write leaves the older previous copy
    // alone. An empty path keeps no copy, and a first save has nothing to keep.
    if (!previous.empty() && fs::exists(target, error)) {
        KeepPrevious(target, previous, fsync);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        // The text is built before the unlink, which could change errno.
        std::string failure = SystemError("cannot replace", target);
        ::unlink(temporary.c_str());
        return failure;
    }
    if (fsync) {
        // The new contents are in place; a folder that cannot be flushed only weakens durability.
        if (auto failure = SyncFolder(folder)) {
            Log::Warning(*failure);
        }
    }
    return std::nullopt;
}

// The file is not shortened: writing 100 bytes over 300 replaces bytes 0 to 99 and leaves the
// rest.
std::optional<std::string> InPlaceFile::Write(std::span<const std::uint8_t> bytes, bool fsync) {
    if (_descriptor < 0) {
        // A link at the path is not followed: the write fails rather than land outside the folder.
        _descriptor = ::open(_path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW);
        // Creating is a separate second step, so the code knows whether it added a new name that
        // needs a folder flush.
        if (_descriptor < 0 && errno == ENOENT) {
            std::error_code error;
            if (_path.has_parent_path()) {
                fs::create_directories(_path.parent_path(), error);
            }
            _descriptor = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
            // The new name is durable only once its folder is flushed too.
            _folderUnsynced = _descriptor >= 0;
        }
        if (_descriptor < 0) {
            return SystemError("cannot open", _path);
        }
    }
    // Each pwrite names its offset, so a new call starts at byte 0 again although the descriptor
    // stays open.
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
            ::pwrite(_descriptor, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            std::string failure = SystemError("cannot write", _path);
            // Dropping the descriptor makes the next Write open the path afresh.
            Close();
            return failure;
        }
        done += static_cast<std::size_t>(written);
    }
    if (fsync && ::fdatasync(_descriptor) != 0) {
        std::string failure = SystemError("cannot flush", _path);
        Close();
        return failure;
    }
    // Writes without fsync leave the flag set, so the first one with it flushes the folder. The
    // flag also survives a failed flush, and that failure is returned here, not just logged.
    if (_folderUnsynced && fsync) {
        if (auto failure = SyncFolder(_path.parent_path())) {
            Close();
            return failure;
        }
        _folderUnsynced = false;
    }
    return std::nullopt;
}

void InPlaceFile::Close() {
    if (_descriptor >= 0) {
        ::close(_descriptor);
        _descriptor = -1;
    }
}

std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    const fs::path base = WithSuffix(file, ".damaged-" + Timestamp());
    fs::path aside = base;
    std::error_code exists;
    // Two moves within one second share a timestamp, so the second gets -2 added, the next -3,
    // because rename would silently replace an existing file.
    for (int attempt = 2; fs::exists(aside, exists); ++attempt) {
        std::string counter = "-";
        counter += std::to_string(attempt);
        aside = WithSuffix(base, counter);
    }
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        error = SystemError("cannot move aside", file);
        return std::nullopt;
    }
    return aside;
}

} // namespace SaveFile::Disk
