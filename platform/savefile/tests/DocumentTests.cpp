#include "platform/savefile/Document.h"
#include "platform/savefile/Errors.h"

#include <gtest/gtest.h>

namespace {

using SaveFile::Document::Entries;

TEST(SaveDocument, SerializedEntriesParseBack) {
    const Entries entries = {
        {"a", {"int", 3}}, {"b", {"list<int>", nlohmann::json::array({1, 2})}}, {"", {"string", ""}}};
    EXPECT_EQ(SaveFile::Document::Parse(SaveFile::Document::Serialize(entries)), entries);
    EXPECT_TRUE(SaveFile::Document::Parse("{}").empty());
}

// The document is written entry by entry; it must stay the JSON object a JSON library writes.
TEST(SaveDocument, SerializedTextIsThatOfTheWholeObject) {
    const Entries entries = {{"b", {"map<int>", {{"z", 1}, {"a", 2}}}},
                             {"a\"\n", {"string", "caf\xc3\xa9"}},
                             {"c", {"double", 0.1}}};
    nlohmann::json whole = nlohmann::json::object();
    for (const auto& [key, entry] : entries) {
        whole[key] = {{"type", entry.type}, {"value", entry.value}};
    }
    EXPECT_EQ(SaveFile::Document::Serialize(entries), whole.dump());
    EXPECT_EQ(SaveFile::Document::Serialize({}), "{}");
}

TEST(SaveDocument, MalformedDocumentsAreRefused) {
    const std::string deep = std::string(1000, '[') + std::string(1000, ']');
    const std::string cases[] = {
        "",
        "[]",
        "{\"a\": 1}",
        "{\"a\": {\"value\": 1}}",
        "{\"a\": {\"type\": 2, \"value\": 1}}",
        "{\"a\": {\"type\": \"int\"}}",
        "{\"a\": ",
        "{\"a\": {\"type\": \"x\", \"value\": " + deep + "}}",
        "{\"a\": {\"type\": \"string\", \"value\": \"\xff\"}}",
    };
    for (const std::string& text : cases) {
        EXPECT_THROW(SaveFile::Document::Parse(text), SaveFile::FormatError) << text.substr(0, 60);
    }
}

} // namespace
