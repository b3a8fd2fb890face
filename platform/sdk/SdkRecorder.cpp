/*
 * Turns each SDK record into a log line, a JSON line on disk and an entry in memory, in that
 * order. Add drives all three, and the file part goes through WriteLine, which opens the file on
 * the first record rather than at construction. Two flags steer it: one says that opening was
 * tried, the other that the file failed, after which file output stops until a different path is
 * set.
 */
#include "platform/sdk/SdkRecorder.h"

#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <sstream>
#include <system_error>
#include <utility>

namespace QuillonSdk {

namespace {

nlohmann::ordered_json ToJson(const SdkRecord::Value& value) {
    return std::visit(
        [](const auto& held) -> nlohmann::ordered_json {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<Held, double>) {
                // JSON has no infinity or NaN, so such an amount is stored as null, the same as an
                // absent value.
                if (!std::isfinite(held)) {
                    return nullptr;
                }
                return held;
            } else {
                return held;
            }
        },
        value);
}

std::string ToLogText(const SdkRecord::Value& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return "none";
            } else if constexpr (std::is_same_v<Held, bool>) {
                return held ? "true" : "false";
            } else if constexpr (std::is_same_v<Held, std::string>) {
                // Quotes set a text apart from a number or none in the log; the text itself is not
                // escaped, so a line break in it shows as one.
                return "\"" + held + "\"";
            } else {
                return Log::ToText(held);
            }
        },
        value);
}

} // namespace

const SdkRecord::Value* SdkRecord::Find(const std::string& key) const {
    for (const Field& field : fields) {
        if (field.key == key) {
            return &field.value;
        }
    }
    return nullptr;
}

const char* KindName(SdkRecord::Kind kind) {
    switch (kind) {
    case SdkRecord::Kind::Analytics:
        return "analytics";
    case SdkRecord::Kind::AdCall:
        return "adCall";
    case SdkRecord::Kind::AdEvent:
        return "adEvent";
    }
    return "?";
}

SdkRecorder::SdkRecorder(std::filesystem::path eventsFile)
    : _eventsFile(std::move(eventsFile)) {}

void SdkRecorder::SetEventsFile(std::filesystem::path eventsFile) {
    if (eventsFile == _eventsFile) {
        return;
    }
    // Closing a stream that was never opened sets its fail bit, so the state is cleared
    // afterwards, together with any earlier write error.
    _out.close();
    _out.clear();
    _eventsFile = std::move(eventsFile);
    _opened = false;
    _broken = false;
}

void SdkRecorder::Add(SdkRecord record) {
    std::string line = std::string("[SDK] ") + KindName(record.kind) + " " + record.name;
    for (const SdkRecord::Field& field : record.fields) {
        line += " " + field.key + "=" + ToLogText(field.value);
    }
    Log::Info(line);
    WriteLine(record);
    // The move comes last because the log line and WriteLine still read the record.
    _records.push_back(std::move(record));
}

void SdkRecorder::WriteLine(const SdkRecord& record) {
    if (_broken) {
        return;
    }
    if (!_opened) {
        _opened = true;
        std::error_code error;
        // The error code is ignored on purpose: a path without a folder part also sets it, and a
        // folder that is really lacking makes the open below fail.
        std::filesystem::create_directories(_eventsFile.parent_path(), error);
        _out.open(_eventsFile, std::ios::app | std::ios::binary);
        if (!_out) {
            _broken = true;
            Log::Error(
                Log::Format("[SDK] The events file {0} cannot be written; records stay in memory and the log",
                            _eventsFile.string()));
            return;
        }
    }
    nlohmann::ordered_json line;
    line["time"] = std::isfinite(record.time) ? nlohmann::ordered_json(record.time) : nullptr;
    line["kind"] = KindName(record.kind);
    line["name"] = record.name;
    for (const SdkRecord::Field& field : record.fields) {
        // Assigning by key means a repeated key keeps its last value here, while SdkRecord::Find
        // returns the first.
        line[field.key] = ToJson(field.value);
    }
    // Invalid UTF-8 in a text becomes U+FFFD instead of failing the line.
    _out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    _out.flush();
    if (!_out) {
        _broken = true;
        Log::Error(
            Log::Format("[SDK] The events file {0} cannot be written; records stay in memory and the log",
                        _eventsFile.string()));
    }
}

} // namespace QuillonSdk
