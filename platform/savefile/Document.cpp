/*
 * Turns a map of typed entries into JSON text and back. Serialize and Join wrap the same per-entry
 * text, the one encoding it on the spot and the other taking it ready made, so an unchanged entry
 * need not be encoded again. Parse goes the other way and throws FormatError at the first entry of
 * the wrong shape. IsStorable and IsStorableKey let a caller find out beforehand what EncodeEntry
 * would throw on.
 */
#include "platform/savefile/Document.h"

#include "platform/log/Log.h"
#include "platform/savefile/Errors.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

namespace SaveFile::Document {

namespace {

constexpr const char* typeField = "type";
constexpr const char* valueField = "value";
// Far deeper than any record nests (the document and its entries count as two levels); keeps hostile
// input from exhausting the stack.
constexpr std::size_t maxDepth = 65;

// Gives the entry's value as text; throws FormatError when it is not storable.
std::string DumpValue(const Entry& entry) {
    std::optional<std::string> text = entry.value.TryDump();
    if (!text) {
        throw FormatError("a text in the value is not valid UTF-8");
    }
    return std::move(*text);
}

} // namespace

bool IsStorable(const Entry& entry) {
    return entry.value.TryDump().has_value();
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
    // The replace handler puts U+FFFD where strict dumping would throw. Quotes and control
    // characters stay escaped, so a key a"b is shown as a\"b.
    const std::string quoted =
        nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return quoted.substr(1, quoted.size() - 2);
}

std::string Serialize(const Entries& entries) {
    std::string text = "{";
    for (const auto& [key, entry] : entries) {
        // Text longer than the opening brace means an entry is already there, so no comma follows
        // the brace.
        if (text.size() > 1) {
            text += ',';
        }
        text += EncodeEntry(key, entry);
    }
    text += '}';
    return text;
}

std::string EncodeEntry(const std::string& key, const Entry& entry) {
    // A key that is not valid UTF-8 throws the JSON library's own exception here, not FormatError.
    std::string text = nlohmann::json(key).dump();
    text += ":{\"";
    text += typeField;
    text += "\":";
    text += nlohmann::json(entry.type).dump();
    text += ",\"";
    text += valueField;
    text += "\":";
    text += DumpValue(entry);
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
        // The encoded text already holds its key; the map's key only sets the order.
        out += encoded;
    }
    out += '}';
}

Entries Parse(std::string_view text) {
    std::string error;
    std::optional<Engine::Json> document = Engine::Json::TryParse(text, &error, maxDepth);
    if (!document) {
        throw FormatError(Log::Format("save document is {0}", error));
    }
    if (!document->isObject()) {
        throw FormatError("save document is not an object");
    }
    Entries entries;
    for (const auto& [key, item] : document->members()) {
        if (!item.isObject()) {
            throw FormatError(Log::Format("entry \"{0}\" is not an object", key));
        }
        const Engine::Json* type = item.Find(typeField);
        const Engine::Json* value = item.Find(valueField);
        // The value only has to be present; whether it fits its type tag is not checked here.
        if (type == nullptr || !type->isString() || value == nullptr) {
            throw FormatError(Log::Format("entry \"{0}\" has no type or no value", key));
        }
        entries.emplace(key, Entry{type->get<std::string>(), *value});
    }
    return entries;
}

} // namespace SaveFile::Document
