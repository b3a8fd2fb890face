#include "platform/savefile/Document.h"
#include "platform/savefile/Errors.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using SaveFile::Document::Entries;

TEST(SaveDocument, SerializedEntriesParseBack) {
    const Entries entries = {
        {"a", {"int", 3}}, {"b", {"list<int>", Engine::Json::MakeArray({1, 2})}}, {"", {"string", ""}}};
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
        whole[key] = {{"type", entry.type}, {"value", nlohmann::json::parse(entry.value.Dump())}};
    }
    EXPECT_EQ(SaveFile::Document::Serialize(entries), whole.dump());
    EXPECT_EQ(SaveFile::Document::Serialize({}), "{}");
}

// Files already on players' devices and files written from now on hold the same text: a document reads
// back whole and is written again exactly as a JSON library writes it, whatever its values hold.
TEST(SaveDocument, DocumentsAreWrittenBackAsAJsonLibraryWritesThem) {
    // As deep as a value nests: the document, its entry and 61 lists hold an object with an empty list.
    const std::string nested = std::string(61, '[') + "{\"x\":[]}" + std::string(61, ']');
    const std::string documents[] = {
        R"({"big":{"type":"any","value":[18446744073709551615,9223372036854775807,-9223372036854775808]}})",
        R"({"beyond":{"type":"any","value":[18446744073709551616,-9223372036854775809]}})",
        R"({"d":{"type":"any","value":[0.1,1.0,-0.0,5e-324,1.7976931348623157e+308,0.30000000000000004]}})",
        R"({"d":{"type":"double","value":[100000.0,1e+16,123456.789,-2.5e-07,3E2,1.5e0]}})",
        R"({"t":{"type":"string","value":"\"\\\/\b\f\n\r\t\u0001\u001f\u007f\u00e9\ud83d\udea3 café"}})",
        R"({"caf\u00e9 \"k\"":{"type":"int","value":1},"":{"type":"string","value":""}})",
        R"({ "a" : { "value" : { "z" : 1 , "z" : 2 , "a" : null } , "type" : "any" } ,
             "a" : {"type":"bool","value":true}, "b" : {"type":"any","value":[{}, [], null, false]} })",
        R"({"n":{"type":"any","value":)" + nested + "}}",
    };
    for (const std::string& text : documents) {
        EXPECT_EQ(SaveFile::Document::Serialize(SaveFile::Document::Parse(text)),
                  nlohmann::json::parse(text).dump())
            << text.substr(0, 80);
    }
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
        "{\"a\": {\"type\": \"x\", \"value\": " + std::string(64, '[') + std::string(64, ']') + "}}",
        "{\"a\": {\"type\": \"string\", \"value\": \"\xff\"}}",
        "{\"a\": {\"type\": \"double\", \"value\": 1e400}}",
    };
    for (const std::string& text : cases) {
        EXPECT_THROW(SaveFile::Document::Parse(text), SaveFile::FormatError) << text.substr(0, 60);
    }
}

} // namespace
