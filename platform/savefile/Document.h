#pragma once

#include "platform/json/Json.h"

#include <map>
#include <string>
#include <string_view>

// The plain text inside a sealed save file: a JSON object with one entry per key, each holding the
// value's type tag and the value ({"type": "int", "value": 3}).
namespace SaveFile::Document {

struct Entry {
    std::string type;
    Engine::Json value;

    bool operator==(const Entry&) const = default;
};

using Entries = std::map<std::string, Entry>;

// False when the entry's value cannot be written (text that is not valid UTF-8).
bool IsStorable(const Entry& entry);
// False when the key cannot be written (it is not valid UTF-8).
bool IsStorableKey(std::string_view key);
// The key as it can be shown in a message: bytes that are not UTF-8 become replacement characters.
std::string Printable(std::string_view key);
std::string Serialize(const Entries& entries);
// One entry as it stands in the serialised document: "key":{"type":...,"value":...}. Throws
// FormatError when the entry is not storable.
std::string EncodeEntry(const std::string& key, const Entry& entry);
// The document made of entries encoded by EncodeEntry, in key order, into `out` (its storage is
// reused); the same text as Serialize gives for those entries.
void Join(const std::map<std::string, std::string>& encodedEntries, std::string& out);
// Throws FormatError when the text is not a well-formed document.
Entries Parse(std::string_view text);

} // namespace SaveFile::Document
