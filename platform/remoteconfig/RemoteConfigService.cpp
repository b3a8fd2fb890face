/*
 * Loads a flat table of JSON values from a file on disk and answers typed lookups against it.
 * Fetch posts a callback that reposts itself until its due time; State::Complete then runs
 * ReadValues, which chains ReadText and ParseValues, on the values file and, failing that, on the
 * cache. A good source is written to the cache through WriteAtomically for later use. The getters
 * find a key in State's table, check the stored JSON type and otherwise return the caller's
 * default. Posted callbacks hold State only weakly, so destroying the Service cancels them.
 */
#include "platform/remoteconfig/RemoteConfigService.h"

#include "platform/engine/app/Application.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <system_error>

namespace RemoteConfig {

namespace {

using Json = nlohmann::json;

// Files nested deeper than this are refused whole.
constexpr int maxDepth = 16;

std::filesystem::path Resolved(const std::filesystem::path& path) {
    return path.is_relative() ? Engine::Application::persistentDataPath() / path : path;
}

// The file's text, or the reason it has none.
std::optional<std::string> ReadText(const std::filesystem::path& file, std::string& reason) {
    std::error_code error;
    // The error_code overload does not throw. A missing path, a folder and a failed status query
    // all give false and share one reason.
    if (!std::filesystem::is_regular_file(file, error)) {
        reason = "no such file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reason = "it cannot be opened";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets failbit on text but not badbit on in, so it passes here as an empty
    // string and is refused later by the JSON parse.
    if (in.bad()) {
        reason = "it cannot be read";
        return std::nullopt;
    }
    return text.str();
}

// The top-level values of a JSON object of key to bool, number or text; nested values are skipped
// with a warning. Null with the reason when the text is no such object.
std::optional<Json> ParseValues(const std::string& text, const std::filesystem::path& file,
                                std::string& reason) {
    bool tooDeep = false;
    const Json::parser_callback_t limitDepth = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        // Returning false only drops the value while parsing goes on, so the outer flag is what
        // lets the whole file be refused afterwards.
        if (depth > maxDepth) {
            tooDeep = true;
            return false;
        }
        return true;
    };
    // The last argument turns exceptions off: a syntax error gives a discarded value instead,
    // which is tested below.
    Json parsed = Json::parse(text, limitDepth, false);
    if (tooDeep) {
        reason = "it is nested more than " + std::to_string(maxDepth) + " levels deep";
        return std::nullopt;
    }
    if (parsed.is_discarded()) {
        reason = "it is not valid JSON";
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        reason = "it is not a JSON object of keys to values";
        return std::nullopt;
    }
    Json values = Json::object();
    for (auto& [key, value] : parsed.items()) {
        if (value.is_boolean() || value.is_number() || value.is_string()) {
            // Moving is fine because parsed is a local that nobody reads after this loop. Nulls as
            // well as objects and arrays take the other branch.
            values[key] = std::move(value);
        } else {
            Log::Warning(
                Log::Format("Remote config {0}: the value of \"{1}\" is not a bool, number or text; skipped",
                            file.string(), key));
        }
    }
    return values;
}

std::optional<Json> ReadValues(const std::filesystem::path& file, const char* what) {
    std::string reason;
    std::optional<std::string> text = ReadText(file, reason);
    std::optional<Json> values = text ? ParseValues(*text, file, reason) : std::nullopt;
    if (!values) {
        Log::Warning(Log::Format("Remote config {0} {1} is not used: {2}", what, file.string(), reason));
    }
    return values;
}

// Writes beside the target and renames over it, so the target holds the old or the new text whole.
bool WriteAtomically(const std::filesystem::path& target, const std::string& text) {
    std::error_code error;
    // The result is not checked here: if the folder cannot be made, opening the temporary file
    // fails and is logged below.
    std::filesystem::create_directories(target.parent_path(), error);
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        // The inner block closes the stream before the rename, since some platforms refuse to
        // rename an open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Pushes buffered text out so that the check below also sees late write errors, such as a
        // full disk.
        out.flush();
        if (!out) {
            Log::Error(Log::Format("Remote config cache {0} cannot be written", target.string()));
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, target, error);
    if (error) {
        Log::Error(
            Log::Format("Remote config cache {0} cannot be replaced: {1}", target.string(), error.message()));
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

// Only logs; each caller returns its own default afterwards. The value is dumped as JSON, so the
// text 7 shows in quotes and the number 7 without.
void Mismatch(const std::string& key, const char* asked, const Json& value) {
    Log::Warning(Log::Format("Remote config value \"{0}\" ({1}) is not a {2}; the default is used", key,
                             value.dump(), asked));
}

} // namespace

// The path is a compile-time macro, so changing it takes a rebuild.
std::filesystem::path Settings::DefaultSettingsFile() {
    return OV_REMOTECONFIG_SETTINGS_FILE;
}

// Each key is taken on its own: one that is absent or of the wrong type keeps its member default
// without a message. A file that cannot be opened becomes null and a syntax error becomes a
// discarded value, so both fail the one is_object test.
Settings Settings::FromFile(const std::filesystem::path& settingsFile) {
    Settings settings;
    std::ifstream in(settingsFile);
    const Json json = in ? Json::parse(in, nullptr, false) : Json(nullptr);
    if (!json.is_object()) {
        Log::Error(Log::Format("Remote config settings {0} cannot be read; the defaults are used",
                               settingsFile.string()));
        return settings;
    }
    if (const auto it = json.find("valuesFile"); it != json.end() && it->is_string()) {
        settings.valuesFile = it->get<std::string>();
    }
    if (const auto it = json.find("cacheFile"); it != json.end() && it->is_string()) {
        settings.cacheFile = it->get<std::string>();
    }
    if (const auto it = json.find("completionDelay"); it != json.end() && it->is_number()) {
        const double delay = it->get<double>();
        // A negative delay such as -2 becomes 0, while 0.5 is kept.
        settings.completionDelay = std::isfinite(delay) && delay > 0.0 ? delay : 0.0;
    }
    return settings;
}

std::filesystem::path Settings::ResolvedValuesFile() const {
    return Resolved(valuesFile);
}

std::filesystem::path Settings::ResolvedCacheFile() const {
    return Resolved(cacheFile);
}

// What a fetch changes and the getters read. It lives apart from Service so that a posted callback
// can hold a weak pointer to it and notice when the Service is gone.
struct Service::State {
    Settings settings;
    Json values = Json::object();
    Origin origin = Origin::Default;

    // Reads the source, or the cache, and takes its values.
    Origin Complete() {
        const std::filesystem::path source = settings.ResolvedValuesFile();
        const std::filesystem::path cache = settings.ResolvedCacheFile();
        if (std::optional<Json> remote = ReadValues(source, "values file")) {
            values = std::move(*remote);
            // Dumped from values because remote has just been moved from. The cache thus holds
            // only the entries that ParseValues kept, and a failed cache write does not change the
            // origin.
            WriteAtomically(cache, values.dump());
            origin = Origin::Remote;
        } else if (std::optional<Json> cached = ReadValues(cache, "cache")) {
            values = std::move(*cached);
            origin = Origin::Cached;
        } else {
            // Values from an earlier fetch are dropped too, so after a failure of both files every
            // getter returns its default.
            values = Json::object();
            origin = Origin::Default;
        }
        return origin;
    }

    // Null when the key is absent. The pointer leads into values, so it must not be kept past the
    // next Complete, which replaces the table.
    const Json* Find(const std::string& key) const {
        const auto it = values.find(key);
        return it == values.end() ? nullptr : &*it;
    }
};

Service::Service()
    : Service(Settings::FromFile(Settings::DefaultSettingsFile())) {}

Service::Service(Settings settings)
    : _state(std::make_shared<State>()) {
    _state->settings = std::move(settings);
}

// Releases the lasting owner of State, which makes the weak pointers in pending callbacks expire.
Service::~Service() = default;

// Touches no file. The due time is fixed here: with a delay of 0.5, a call at 10.0 is due at 10.5.
// Calls are not merged, so two fetches read the file twice and both report.
void Service::Fetch(Completion onCompleted) {
    const double due = Engine::Time::realtimeSinceStartup() + _state->settings.completionDelay;
    CompleteWhenDue(_state, due, std::move(onCompleted));
}

void Service::CompleteWhenDue(std::weak_ptr<State> state, double due, Completion onCompleted) {
    // The lambda is mutable because it moves its captures on into the next post while waiting.
    Engine::World::current().Post(
        [state = std::move(state), due, onCompleted = std::move(onCompleted)]() mutable {
            if (state.expired()) {
                return;
            }
            if (Engine::Time::realtimeSinceStartup() < due) {
                CompleteWhenDue(std::move(state), due, std::move(onCompleted));
                return;
            }
            // The lock is a temporary, and the origin is copied out before the callback runs.
            // Nothing after this touches State, so the callback may destroy the Service.
            const Origin origin = state.lock()->Complete();
            if (onCompleted) {
                onCompleted(origin);
            }
        });
}

// An absent key gives the default silently; a present value of another type also warns. Numbers
// are not converted, so 1 is not true.
bool Service::GetBool(const std::string& key, bool defaultValue) const {
    const Json* value = _state->Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    if (!value->is_boolean()) {
        Mismatch(key, "bool", *value);
        return defaultValue;
    }
    return value->get<bool>();
}

float Service::GetFloat(const std::string& key, float defaultValue) const {
    const Json* value = _state->Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    if (!value->is_number()) {
        Mismatch(key, "float", *value);
        return defaultValue;
    }
    const double number = value->get<double>();
    // Written as a negated comparison so that NaN would fail it too. 1e300 exceeds the float
    // maximum of about 3.4e38 and gives the default, while 1e20 passes. Integers are accepted, but
    // large ones may be rounded.
    if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max()))) {
        Mismatch(key, "float in its range", *value);
        return defaultValue;
    }
    return static_cast<float>(number);
}

namespace {

// The value as a whole number in [min, max], or nothing.
template <typename Int>
std::optional<Int> WholeNumber(const Json& value) {
    if (value.is_number_integer()) {
        // The parser stores non-negative literals as unsigned, so these are compared as uint64
        // before any cast. 3000000000 is above the int maximum of 2147483647 but fits an int64;
        // 18446744073709551615 fits neither.
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
                return static_cast<Int>(number);
            }
            return std::nullopt;
        }
        const auto number = value.get<std::int64_t>();
        if (number >= static_cast<std::int64_t>(std::numeric_limits<Int>::min()) &&
            number <= static_cast<std::int64_t>(std::numeric_limits<Int>::max())) {
            return static_cast<Int>(number);
        }
        return std::nullopt;
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 2^63 itself is not an int64, so the upper bound is exclusive.
        const double upper = -static_cast<double>(std::numeric_limits<Int>::min());
        // The lowest value is a power of two and so exact as a double. 4.0 gives 4, 3.5 fails the
        // trunc test, and 1e20 fails the upper bound even for int64.
        if (std::trunc(number) == number && number >= static_cast<double>(std::numeric_limits<Int>::min()) &&
            number < upper) {
            return static_cast<Int>(number);
        }
    }
    return std::nullopt;
}

} // namespace

// Range and type failures both come back from WholeNumber as nothing and share one warning. Text
// is not parsed, so a stored "7" gives the default.
int Service::GetInt(const std::string& key, int defaultValue) const {
    const Json* value = _state->Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    if (const std::optional<int> number = WholeNumber<int>(*value)) {
        return *number;
    }
    Mismatch(key, "whole number in the int range", *value);
    return defaultValue;
}

std::int64_t Service::GetLong(const std::string& key, std::int64_t defaultValue) const {
    const Json* value = _state->Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    if (const std::optional<std::int64_t> number = WholeNumber<std::int64_t>(*value)) {
        return *number;
    }
    Mismatch(key, "whole number in the 64-bit range", *value);
    return defaultValue;
}

// Returns a copy, so the result outlives a later fetch. Numbers and bools are not turned into
// text.
std::string Service::GetString(const std::string& key, const std::string& defaultValue) const {
    const Json* value = _state->Find(key);
    if (value == nullptr) {
        return defaultValue;
    }
    if (!value->is_string()) {
        Mismatch(key, "text", *value);
        return defaultValue;
    }
    return value->get<std::string>();
}

Origin Service::origin() const {
    return _state->origin;
}

// The reference leads into State and is valid only as long as the Service.
const Settings& Service::settings() const {
    return _state->settings;
}

} // namespace RemoteConfig
