#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace RemoteConfig {

// Where the values in effect came from.
enum class Origin { Default = 0, Cached = 1, Remote = 2 };

// The layer's own settings, read from its settings file (beside the save layer's).
struct Settings {
    // The source of remote values: a JSON object of key to bool, number or text. A relative path is
    // taken from the persistent data folder.
    std::filesystem::path valuesFile = "RemoteConfig.json";
    // The values of the last good fetch, for a run whose source cannot be read.
    std::filesystem::path cacheFile = "RemoteConfigCache.json";
    // Real seconds from a fetch to its completion; 0: the next frame.
    double completionDelay = 0.0;

    // The settings file compiled into the layer.
    static std::filesystem::path DefaultSettingsFile();
    // Reads the settings file; a missing or malformed file is logged and gives the defaults.
    static Settings FromFile(const std::filesystem::path& settingsFile);
    // The paths as used: relative ones under the persistent data folder.
    std::filesystem::path ResolvedValuesFile() const;
    std::filesystem::path ResolvedCacheFile() const;
};

// A remote configuration source over a local JSON file. A fetch returns at once; it completes on the
// main loop, never inside Fetch, after the settings' delay (the next frame by default): the values
// file is read then (origin Remote, and the cache file is rewritten atomically), or else the cache
// of the last good fetch (Cached), or else no values (Default). Values change only at a completion.
//
// Bad input never crashes: a missing or malformed file is logged with its name and the reason, and a
// failed fetch leaves the cache as it was; nested values are skipped with a warning; a file nested
// beyond a small depth is refused. A typed read of a value of another type, or outside the asked
// type's range, gives the caller's default with a warning naming the key. Main thread only.
class Service {
public:
    using Completion = std::function<void(Origin)>;

    Service();
    explicit Service(Settings settings);
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Starts a fetch; onCompleted runs at its completion on the main loop, unless the service is gone.
    void Fetch(Completion onCompleted);

    bool GetBool(const std::string& key, bool defaultValue) const;
    float GetFloat(const std::string& key, float defaultValue) const;
    int GetInt(const std::string& key, int defaultValue) const;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;

    // The origin of the values in effect (Default before the first completion).
    Origin origin() const;
    const Settings& settings() const;

private:
    struct State;
    // Posts the completion to the main loop, again each frame until the real time reaches `due`.
    static void CompleteWhenDue(std::weak_ptr<State> state, double due, Completion onCompleted);

    std::shared_ptr<State> _state;
};

} // namespace RemoteConfig
