#pragma once

#include "platform/engine/app/RuntimePlatform.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// What the running program knows about itself: version, product name, platform, its data folders and
// the device's identity, and the requests it makes to the operating system (quit, open a web page).
class Application {
public:
    using UrlOpener = std::function<bool(std::string_view url)>;
    // The operating system's clipboard, as the window layer reaches it.
    struct Clipboard {
        std::function<bool(std::string_view text)> write;
        std::function<std::string()> read;
    };

    static const std::string& version();
    static const std::string& productName();
    static RuntimePlatform platform();
    static bool isMobilePlatform();
    static bool isPlaying() { return true; }
    static bool isEditor() { return false; }

    // The folder that keeps the player's data across runs, and the folder for disposable files. Both
    // default to per-product folders under the user's data and cache folders and are created on first
    // use.
    static const std::filesystem::path& persistentDataPath();
    static const std::filesystem::path& temporaryCachePath();

    // A random identifier made on the first run and kept in the persistent data folder.
    static const std::string& deviceUniqueIdentifier();

    // Records the request; the application loop ends with this exit code.
    static void Quit(int exitCode = 0);
    static bool isQuitRequested();
    static int exitCode();

    // Hands the address to the opener set by the window layer; logged when there is none or it fails.
    static void OpenURL(std::string_view url);

    // The clipboard's text. Without a window the text is kept in memory; a failed write is logged.
    static void SetClipboardText(std::string_view text);
    static std::string clipboardText();

    // Work run at application load, before the first scene loads (the code that owns a class adds its
    // hook when it registers its types). A second hook under a name already added is ignored.
    static void AddLoadHook(std::string name, std::function<void()> hook);
    // Runs every load hook once, in the order added; the program calls it before its first scene.
    // Hooks added while it runs run too. Reset keeps the hooks and lets them run again.
    static void RunLoadHooks();
    static bool loadHooksRan();

    static void SetVersion(std::string version);
    static void SetProductName(std::string productName);
    static void SetPlatform(RuntimePlatform platform);
    static void SetUrlOpener(UrlOpener opener);
    static void SetClipboard(Clipboard clipboard);
    // Points both folders elsewhere (tests use a temporary directory); the device id is read again.
    static void SetDataPaths(std::filesystem::path persistentDataPath,
                             std::filesystem::path temporaryCachePath);
    // Back to the defaults: version, product, Android, default folders, no quit request, no opener, the
    // in-memory clipboard.
    static void Reset();
};

} // namespace Engine
