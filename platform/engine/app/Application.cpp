/*
 * Answers questions about the running program from one shared state object, which the setters fill
 * and Reset replaces as a whole. The two data folders are worked out when first asked for, from
 * the environment and the product name, then remembered and created on disk. The device identifier
 * builds on that: its first request goes through the persistent folder, reads or writes a file
 * there, and keeps the result in memory. Requests to the system go through functions that other
 * code installs, with a log line or in-memory text in their place. Load hooks live in a second
 * static object, so a Reset of the state leaves them registered.
 */
#include "platform/engine/app/Application.h"

#include "platform/engine/app/AtomicFile.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace Engine {

namespace {

constexpr std::string_view defaultVersion = "0.1.0";
constexpr std::string_view defaultProductName = "RaftIdleArcade";
constexpr std::string_view deviceIdFileName = "DeviceUniqueIdentifier";

struct ApplicationState {
    std::string version{defaultVersion};
    std::string productName{defaultProductName};
    RuntimePlatform platform = RuntimePlatform::Android;
    std::optional<std::filesystem::path> persistentDataPath;
    std::optional<std::filesystem::path> temporaryCachePath;
    // Separate from the path itself: a path can be known while creating its folder has failed and
    // must be tried again.
    bool persistentDataPathMade = false;
    bool temporaryCachePathMade = false;
    std::optional<std::string> deviceUniqueIdentifier;
    // Empty means that no quit was requested; a request with code 0 is still a request, which a
    // plain int could not tell apart.
    std::optional<int> exitCode;
    Application::UrlOpener urlOpener;
    Application::Clipboard clipboard;
    // Stands in for the system clipboard while no write or read function is installed.
    std::string clipboardText;
};

// Built on the first call, so code that runs during static initialization of other files can use
// it already.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

struct LoadHook {
    std::string name;
    std::function<void()> run;
};

// Kept apart from the state: the hooks belong to the code that registered them, not to a run.
struct LoadHooks {
    std::vector<LoadHook> hooks;
    bool ran = false;
};

LoadHooks& Hooks() {
    static LoadHooks hooks;
    return hooks;
}

// An absolute folder named by the environment variable, or nothing.
std::optional<std::filesystem::path> FolderFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    std::filesystem::path folder(value);
    // A relative value would make the folder depend on the working directory, so it counts as
    // unset and the next fallback is tried.
    if (!folder.is_absolute()) {
        return std::nullopt;
    }
    return folder;
}

// The user's folder for a kind of data: the XDG variable when set, else the folder below the home
// folder, else the system's temporary folder.
std::filesystem::path UserFolder(const char* variable, const char* belowHome) {
    if (auto folder = FolderFromEnvironment(variable)) {
        return *folder;
    }
    if (auto home = FolderFromEnvironment("HOME")) {
        return *home / belowHome;
    }
    return std::filesystem::temp_directory_path();
}

// Creates the folder on first use (and again after a failure).
const std::filesystem::path& EnsureFolder(const std::filesystem::path& folder, bool& made) {
    // The flag is set only on success, so a failed folder is tried and logged again at the next
    // request. The path is returned either way: callers may get a folder that does not exist. Once
    // the flag is set, a folder deleted during the run is not made again here.
    if (!made) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            Log::Error(Log::Format("Can't create folder {0}: {1}", folder.string(), error.message()));
        } else {
            made = true;
        }
    }
    return folder;
}

// Accepts one or more hex digits in either case, whatever their number; empty text is refused, so
// an empty file counts as damaged.
bool IsDeviceIdentifier(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// Four 32-bit words of eight hex digits each give 32 characters. Digits are taken from the low end
// of a word: 0x12345678 becomes "87654321". Leading zeros are kept, so the length is fixed.
std::string NewDeviceIdentifier() {
    std::random_device source;
    constexpr char digits[] = "0123456789abcdef";
    std::string identifier;
    for (int word = 0; word < 4; ++word) {
        std::uint32_t bits = source();
        for (int digit = 0; digit < 8; ++digit) {
            identifier += digits[bits & 0xFu];
            bits >>= 4;
        }
    }
    return identifier;
}

std::string LoadOrMakeDeviceIdentifier() {
    const std::filesystem::path file = Application::persistentDataPath() / deviceIdFileName;
    if (auto stored = ReadWholeFile(file)) {
        std::string text = *stored;
        // White space is dropped before the check, so a line break at the end of the file does not
        // cost the device its identity: "ab12" and a newline reads as "ab12".
        text.erase(std::remove_if(text.begin(), text.end(),
                                  [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }),
                   text.end());
        if (IsDeviceIdentifier(text)) {
            return text;
        }
        Log::Error(
            Log::Format("Device identifier file {0} is damaged; a new identifier is made", file.string()));
    }
    std::string identifier = NewDeviceIdentifier();
    // A failed write is logged by the callee and does not stop the run: the identifier is returned
    // all the same, and the caller keeps it in memory.
    WriteFileAtomically(file, identifier);
    return identifier;
}

} // namespace

const std::string& Application::version() {
    return State().version;
}
const std::string& Application::productName() {
    return State().productName;
}
RuntimePlatform Application::platform() {
    return State().platform;
}

bool Application::isMobilePlatform() {
    return State().platform == RuntimePlatform::Android || State().platform == RuntimePlatform::IOS;
}

const std::filesystem::path& Application::persistentDataPath() {
    ApplicationState& state = State();
    if (!state.persistentDataPath) {
        // Joined once and then kept. With XDG_DATA_HOME unset and HOME set to /home/user, the
        // default product gives /home/user/.local/share/RaftIdleArcade.
        state.persistentDataPath = UserFolder("XDG_DATA_HOME", ".local/share") / state.productName;
    }
    return EnsureFolder(*state.persistentDataPath, state.persistentDataPathMade);
}

const std::filesystem::path& Application::temporaryCachePath() {
    ApplicationState& state = State();
    if (!state.temporaryCachePath) {
        state.temporaryCachePath = UserFolder("XDG_CACHE_HOME", ".cache") / state.productName;
    }
    return EnsureFolder(*state.temporaryCachePath, state.temporaryCachePathMade);
}

const std::string& Application::deviceUniqueIdentifier() {
    ApplicationState& state = State();
    // The file is touched at most once until SetDataPaths or Reset clears the cached value, so
    // later calls cost no disk access.
    if (!state.deviceUniqueIdentifier) {
        state.deviceUniqueIdentifier = LoadOrMakeDeviceIdentifier();
    }
    return *state.deviceUniqueIdentifier;
}

// Returns to the caller and stops nothing by itself. A second request replaces the code of the
// first.
void Application::Quit(int exitCode) {
    Log::Info(Log::Format("Application quit requested with exit code {0}", exitCode));
    State().exitCode = exitCode;
}

bool Application::isQuitRequested() {
    return State().exitCode.has_value();
}
int Application::exitCode() {
    return State().exitCode.value_or(0);
}

void Application::OpenURL(std::string_view url) {
    const UrlOpener& opener = State().urlOpener;
    if (!opener) {
        Log::Warning(Log::Format("Nowhere to open the URL: {0}", url));
        return;
    }
    if (!opener(url)) {
        Log::Error(Log::Format("Can't open the URL: {0}", url));
    }
}

void Application::SetClipboardText(std::string_view text) {
    ApplicationState& state = State();
    if (!state.clipboard.write) {
        state.clipboardText = std::string(text);
        return;
    }
    if (!state.clipboard.write(text)) {
        Log::Error("Can't put the text on the clipboard");
    }
}

std::string Application::clipboardText() {
    const ApplicationState& state = State();
    // Reading and writing fall back separately: the text in memory is given whenever no read
    // function is set, even if a write function is.
    return state.clipboard.read ? state.clipboard.read() : state.clipboardText;
}

void Application::SetClipboard(Clipboard clipboard) {
    State().clipboard = std::move(clipboard);
}

void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}

// Must come before the first request for a default folder, since the folder paths are not worked
// out again when the name changes.
void Application::SetProductName(std::string productName) {
    State().productName = std::move(productName);
}

void Application::SetPlatform(RuntimePlatform platform) {
    State().platform = platform;
}

void Application::SetUrlOpener(UrlOpener opener) {
    State().urlOpener = std::move(opener);
}

void Application::SetDataPaths(std::filesystem::path persistentDataPath,
                               std::filesystem::path temporaryCachePath) {
    ApplicationState& state = State();
    state.persistentDataPath = std::move(persistentDataPath);
    state.temporaryCachePath = std::move(temporaryCachePath);
    // Without clearing these flags, EnsureFolder would take the new folders for the old ones
    // already created and skip making them.
    state.persistentDataPathMade = false;
    state.temporaryCachePathMade = false;
    // The identifier's file lives in the persistent folder, so a value cached from the old folder
    // no longer applies.
    state.deviceUniqueIdentifier.reset();
}

void Application::AddLoadHook(std::string name, std::function<void()> hook) {
    std::vector<LoadHook>& hooks = Hooks().hooks;
    for (const LoadHook& existing : hooks) {
        if (existing.name == name) {
            return;
        }
    }
    hooks.push_back({std::move(name), std::move(hook)});
}

void Application::RunLoadHooks() {
    LoadHooks& state = Hooks();
    if (state.ran) {
        return;
    }
    // Set before the loop, so a hook that calls RunLoadHooks itself returns at once instead of
    // starting the hooks over.
    state.ran = true;
    // Indexed: a hook may add hooks.
    for (std::size_t i = 0; i < state.hooks.size(); ++i) {
        // Copied, not referenced: a hook that adds another may make the vector reallocate, which
        // would destroy the function while it is running.
        const std::function<void()> run = state.hooks[i].run;
        run();
    }
}

bool Application::loadHooksRan() {
    return Hooks().ran;
}

void Application::Reset() {
    // Also forgets the cached folders and device identifier, so they are worked out afresh from
    // the environment; nothing on disk is removed.
    State() = ApplicationState{};
    Hooks().ran = false;
}

} // namespace Engine
