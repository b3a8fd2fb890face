#include "platform/engine/prefs/Preferences.h"

#include "platform/engine/app/Application.h"
#include "platform/engine/app/AtomicFile.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <variant>

namespace Engine {

namespace {

using Value = std::variant<int, float, std::string>;

constexpr const char* intTag = "int";
constexpr const char* floatTag = "float";
constexpr const char* stringTag = "string";

// No preferences file is larger; anything larger at its path is not one.
constexpr std::size_t maxFileSize = 16u << 20;
// How long a failed write waits before the store writes again on its own.
constexpr std::chrono::seconds retryInterval{2};

// Non-finite floats have no JSON number form; they are stored as these texts.
constexpr const char* notANumber = "NaN";
constexpr const char* positiveInfinity = "Infinity";
constexpr const char* negativeInfinity = "-Infinity";

struct Store {
    std::optional<std::filesystem::path> file; // set once loaded
    std::map<std::string, Value, std::less<>> values;
    bool dirty = false;
    // False when a damaged file could not be kept aside: it must not be written over.
    bool writable = true;
    std::chrono::steady_clock::time_point retryDue;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::filesystem::path CurrentFile() {
    return Application::persistentDataPath() / Preferences::fileName;
}

// One stored entry: {"int": 5}, {"float": 0.5} or {"string": "text"}.
std::optional<Value> ParseEntry(const nlohmann::json& entry) {
    if (!entry.is_object() || entry.size() != 1) {
        return std::nullopt;
    }
    const auto first = entry.begin();
    const std::string& tag = first.key();
    const nlohmann::json& value = first.value();
    if (tag == intTag && value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return std::nullopt;
        }
        return Value(static_cast<int>(number));
    }
    if (tag == intTag && value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return Value(static_cast<int>(number));
    }
    if (tag == floatTag && value.is_number() &&
        std::abs(value.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max())) {
        return Value(value.get<float>());
    }
    if (tag == floatTag && value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == notANumber) {
            return Value(std::numeric_limits<float>::quiet_NaN());
        }
        if (text == positiveInfinity) {
            return Value(std::numeric_limits<float>::infinity());
        }
        if (text == negativeInfinity) {
            return Value(-std::numeric_limits<float>::infinity());
        }
    }
    if (tag == stringTag && value.is_string()) {
        return Value(value.get<std::string>());
    }
    return std::nullopt;
}

std::map<std::string, Value, std::less<>> ReadFile(const std::filesystem::path& file, bool& writable) {
    std::map<std::string, Value, std::less<>> values;
    writable = true;
    const RegularFileContent read = ReadRegularFile(file, maxFileSize);
    if (read.status == RegularFileContent::Status::Absent) {
        return values;
    }
    nlohmann::json document;
    if (read.status == RegularFileContent::Status::Read) {
        document = nlohmann::json::parse(read.content, nullptr, false);
    }
    if (read.status != RegularFileContent::Status::Read || document.is_discarded() || !document.is_object()) {
        Log::Error(Log::Format("Preferences file {0} is damaged and is ignored", file.string()));
        // Nothing in it can be read; keep it for inspection rather than let the next write replace it.
        if (const auto aside = KeepDamagedFileAside(file, false)) {
            Log::Warning(Log::Format("Kept the damaged preferences file as {0}", aside->filename().string()));
        } else {
            writable = false;
        }
        return values;
    }
    bool damagedEntries = false;
    for (const auto& [key, entry] : document.items()) {
        if (auto value = ParseEntry(entry)) {
            values.emplace(key, std::move(*value));
        } else {
            damagedEntries = true;
            Log::Error(Log::Format("Preferences file {0}: the value of key {1} is damaged and is ignored",
                                   file.string(), key));
        }
    }
    // The good entries are used; a copy keeps the damaged ones, which the next write drops.
    if (damagedEntries) {
        if (const auto aside = KeepDamagedFileAside(file, true)) {
            Log::Warning(Log::Format("Kept a copy of the damaged preferences file as {0}",
                                     aside->filename().string()));
        } else {
            writable = false;
        }
    }
    return values;
}

nlohmann::json FloatJson(float value) {
    if (std::isnan(value)) {
        return notANumber;
    }
    if (std::isinf(value)) {
        return value > 0 ? positiveInfinity : negativeInfinity;
    }
    return value;
}

std::string WriteText(const std::map<std::string, Value, std::less<>>& values) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            document[key] = {{intTag, *number}};
        } else if (const float* real = std::get_if<float>(&value)) {
            document[key] = {{floatTag, FloatJson(*real)}};
        } else {
            document[key] = {{stringTag, std::get<std::string>(value)}};
        }
    }
    // Set refuses text that is not UTF-8; should any come through, it is written with replacement
    // characters rather than fail every save.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Write(Store& store) {
    if (!store.writable) {
        Log::Error(Log::Format("Preferences file {0} is not written: its damaged copy is still in place",
                               store.file->string()));
    } else if (WriteFileAtomically(*store.file, WriteText(store.values))) {
        store.dirty = false;
        return;
    }
    store.retryDue = std::chrono::steady_clock::now() + retryInterval;
}

// The loaded values, read from the file on first use and again when the persistent folder changed.
Store& Loaded() {
    Store& store = TheStore();
    const std::filesystem::path file = CurrentFile();
    if (!store.file || *store.file != file) {
        store.values = ReadFile(file, store.writable);
        store.file = file;
        store.dirty = false;
    } else if (store.dirty && std::chrono::steady_clock::now() >= store.retryDue) {
        // A write that failed is tried again on the first use after the retry interval.
        Write(store);
    }
    return store;
}

void WriteThrough(Store& store) {
    store.dirty = true;
    Preferences::Save();
}

template <typename T>
std::optional<T> Get(std::string_view key) {
    Store& store = Loaded();
    const auto found = store.values.find(key);
    if (found == store.values.end()) {
        return std::nullopt;
    }
    if (const T* value = std::get_if<T>(&found->second)) {
        return *value;
    }
    return std::nullopt;
}

bool IsUtf8(std::string_view text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

// The text as a message can show it: bytes that are not UTF-8 become replacement characters.
std::string Printable(std::string_view text) {
    const std::string quoted =
        nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return quoted.substr(1, quoted.size() - 2);
}

// The file holds JSON, which has no form for bytes that are not UTF-8: such a key or text is refused
// here rather than stored changed.
bool Refused(std::string_view key, const Value& value) {
    if (!IsUtf8(key)) {
        Log::Error(Log::Format("Preferences key \"{0}\" is not set: it is not valid UTF-8", Printable(key)));
        return true;
    }
    const std::string* text = std::get_if<std::string>(&value);
    if (text != nullptr && !IsUtf8(*text)) {
        Log::Error(Log::Format("Preferences key \"{0}\" is not set: its text \"{1}\" is not valid UTF-8", key,
                               Printable(*text)));
        return true;
    }
    return false;
}

void Set(std::string_view key, Value value) {
    if (Refused(key, value)) {
        return;
    }
    Store& store = Loaded();
    const auto found = store.values.find(key);
    if (found != store.values.end()) {
        found->second = std::move(value);
    } else {
        store.values.emplace(std::string(key), std::move(value));
    }
    WriteThrough(store);
}

} // namespace

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key).value_or(defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key).value_or(defaultValue);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    if (auto value = Get<std::string>(key)) {
        return *value;
    }
    return std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, Value(value));
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, Value(value));
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, Value(std::string(value)));
}

bool Preferences::HasKey(std::string_view key) {
    return Loaded().values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    Store& store = Loaded();
    const auto found = store.values.find(key);
    if (found == store.values.end()) {
        return;
    }
    store.values.erase(found);
    WriteThrough(store);
}

void Preferences::DeleteAll() {
    Store& store = Loaded();
    store.values.clear();
    WriteThrough(store);
}

void Preferences::Save() {
    Store& store = Loaded();
    if (store.dirty) {
        Write(store);
    }
}

void Preferences::Reload() {
    TheStore() = Store{};
}

} // namespace Engine
