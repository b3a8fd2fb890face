#include "platform/savefile/Document.h"

#include "platform/log/Log.h"
#include "platform/savefile/Errors.h"

namespace SaveFile::Document {

namespace {

constexpr const char* typeField = "type";
constexpr const char* valueField = "value";
// Far deeper than any record nests; keeps hostile input from exhausting the stack.
constexpr int maxDepth = 64;

nlohmann::json ParseJson(std::string_view text) {
    const nlohmann::json::parser_callback_t limitDepth = [](int depth, nlohmann::json::parse_event_t,
                                                            nlohmann::json&) {
        if (depth > maxDepth) {
            throw FormatError("save document nests too deeply");
        }
        return true;
    };
    try {
        return nlohmann::json::parse(text.begin(), text.end(), limitDepth);
    } catch (const nlohmann::json::exception& error) {
        throw FormatError(Log::Format("save document is not valid JSON: {0}", error.what()));
    }
}

} // namespace

bool IsStorable(const Entry& entry) {
    try {
        (void)entry.value.dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

bool IsStorableKey(std::string_view key) {
    try {
        (void)nlohmann::json(key).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

std::string Printable(std::string_view key) {
    const std::string quoted =
        nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return quoted.substr(1, quoted.size() - 2);
}

std::string Serialize(const Entries& entries) {
    std::string text = "{";
    for (const auto& [key, entry] : entries) {
        if (text.size() > 1) {
            text += ',';
        }
        text += EncodeEntry(key, entry);
    }
    text += '}';
    return text;
}

std::string EncodeEntry(const std::string& key, const Entry& entry) {
    std::string text = nlohmann::json(key).dump();
    text += ":{\"";
    text += typeField;
    text += "\":";
    text += nlohmann::json(entry.type).dump();
    text += ",\"";
    text += valueField;
    text += "\":";
    text += entry.value.dump();
    text += '}';
    return text;
}

void Join(const std::map<std::string, std::string>& encodedEntries, std::string& out) {
    out.clear();
    out += '{';
    for (const auto& [key, encoded] : encodedEntries) {
        if (out.size() > 1) {
            out += ',';
        }
        out += encoded;
    }
    out += '}';
}

Entries Parse(std::string_view text) {
    const nlohmann::json document = ParseJson(text);
    if (!document.is_object()) {
        throw FormatError("save document is not an object");
    }
    Entries entries;
    for (const auto& [key, item] : document.items()) {
        if (!item.is_object()) {
            throw FormatError(Log::Format("entry \"{0}\" is not an object", key));
        }
        const auto type = item.find(typeField);
        const auto value = item.find(valueField);
        if (type == item.end() || !type->is_string() || value == item.end()) {
            throw FormatError(Log::Format("entry \"{0}\" has no type or no value", key));
        }
        entries.emplace(key, Entry{type->get<std::string>(), *value});
    }
    return entries;
}

} // namespace SaveFile::Document
