/*
 * Checks the JSON value type through its public calls: parsing, dumping, brace construction,
 * comparison, conversion and editing. Most tests feed a short literal in and compare the dumped
 * text, the kind of value or the error message that comes out. The expected texts are exact, so a
 * change to member order, escaping, the depth limit or the wording of errors shows up here first.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::Json;

// Opens depth lists and leaves closing them to the tail, so Lists(2, "]]") is "[[]]" and any other
// tail gives a document that breaks off at that depth.
std::string Lists(std::size_t depth, const std::string& tail) {
    return std::string(depth, '[') + tail;
}

TEST(JsonTest, TextRoundTripsWithMembersInNameOrderAndTheLastOfANameWinning) {
    const Json value = Json::Parse(R"({"b": [1, -2, 2.5, "x", null, true], "a": {"z": 1, "z": 2}})");
    EXPECT_EQ(value.Dump(), R"({"a":{"z":2},"b":[1,-2,2.5,"x",null,true]})");
    ASSERT_EQ(value.members().size(), 2u);
    EXPECT_EQ(value.members()[0].first, "a");
    EXPECT_TRUE(value["b"][0].isUnsigned());
    EXPECT_TRUE(value["b"][1].isInteger());
    EXPECT_FALSE(value["b"][1].isUnsigned());
    EXPECT_TRUE(value["b"][2].isReal());
    // The value is const, so looking up an absent name has to give a null without adding a member;
    // Find tells an absent member from one that holds null.
    EXPECT_TRUE(value["missing"].isNull());
    EXPECT_EQ(value.Find("missing"), nullptr);
    EXPECT_EQ(Json::Parse(value.Dump()), value);
}

TEST(JsonTest, BracesBuildObjectsFromNamePairsAndListsFromTheRest) {
    const Json object{{"center", {1, 0, 0}}, {"size", 2}};
    EXPECT_TRUE(object.isObject());
    // {1, 0, 0} does not consist of name pairs and becomes a list, while the outer braces hold
    // only pairs that start with a text and become an object.
    EXPECT_TRUE(object["center"].isArray());
    const Json list{1, "two", 3};
    EXPECT_TRUE(list.isArray());
    EXPECT_EQ(list.size(), 3u);
    // A pair whose first item is not a text is a list item like any other.
    EXPECT_TRUE((Json{{1, 2}, {"a", 3}}).isArray());
}

TEST(JsonTest, NumbersCompareByValueWhateverTheirKind) {
    EXPECT_EQ(Json(2), Json(2u));
    EXPECT_EQ(Json(2), Json(2.0));
    // Both sides have the same 64 bits, so comparing them without regard to sign would wrongly
    // call them equal.
    EXPECT_NE(Json(-1), Json(static_cast<unsigned long long>(-1)));
    EXPECT_NE(Json(1), Json(true));
    EXPECT_NE(Json("1"), Json(1));
    EXPECT_EQ(Json(2.5f).get<int>(), 2);
    EXPECT_THROW(Json("a").get<int>(), Engine::JsonError);
    EXPECT_THROW(Json(1).get<std::string>(), Engine::JsonError);
}

TEST(JsonTest, NestingIsLimitedWhileParsing) {
    std::string error;
    // The expected messages spell out 512, so they have to change together with maxJsonDepth.
    const std::string atLimit = Lists(Engine::maxJsonDepth, "") + std::string(Engine::maxJsonDepth, ']');
    EXPECT_TRUE(Json::TryParse(atLimit, &error).has_value()) << error;

    const std::string beyond = "[" + atLimit + "]";
    EXPECT_FALSE(Json::TryParse(beyond, &error).has_value());
    EXPECT_EQ(error, "nested more than 512 levels deep");

    // The parse stops at the level too many: what follows it is never looked at, so a document that
    // breaks off after it is refused for its depth, not for its syntax.
    EXPECT_FALSE(Json::TryParse(Lists(20000, "this is not JSON"), &error).has_value());
    EXPECT_EQ(error, "nested more than 512 levels deep");
    EXPECT_THROW(Json::Parse(beyond), Engine::JsonError);
}

TEST(JsonTest, AReaderMaySetALowerLimitOfNesting) {
    std::string error;
    EXPECT_TRUE(Json::TryParse("[[1]]", &error, 2).has_value()) << error;
    // The list is level 1 and the object in it level 2, one more than allowed; the number inside
    // "[[1]]" above adds no level.
    EXPECT_FALSE(Json::TryParse(R"([{"a": 1}])", &error, 1).has_value());
    EXPECT_EQ(error, "nested more than 1 levels deep");
}

// Dump shows broken text with replacement characters; TryDump, for writers that must keep what they
// were given, refuses it wherever it stands.
TEST(JsonTest, TextThatIsNotUtf8IsRefusedByTheExactDump) {
    const Json good{{"caf\xc3\xa9", {"\xf0\x9f\x9a\xa3", "\"\\\n\x01"}}};
    EXPECT_EQ(good.TryDump(), good.Dump());
    EXPECT_EQ(good.Dump(), "{\"caf\xc3\xa9\":[\"\xf0\x9f\x9a\xa3\",\"\\\"\\\\\\n\\u0001\"]}");
    // The broken text stands as a bare value, a list item, a member name and a deeply nested item,
    // so the check has to visit names as well as values at every depth.
    const Json broken[] = {Json("\xff"), Json::MakeArray({1, "a\xc3"}), Json{{"k\xff", 1}},
                           Json{{"k", {{"deep", Json::MakeArray({"\xed\xa0\x80"})}}}}};
    for (const Json& value : broken) {
        EXPECT_FALSE(value.TryDump().has_value()) << value;
        // These three bytes are the UTF-8 form of U+FFFD, the replacement character.
        EXPECT_NE(value.Dump().find("\xef\xbf\xbd"), std::string::npos) << value;
    }
}

TEST(JsonTest, SyntaxErrorsSayWhereTheyAre) {
    std::string error;
    EXPECT_FALSE(Json::TryParse(R"({"a": })", &error).has_value());
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // test.
    EXPECT_EQ(error.rfind("not valid JSON: ", 0), 0u) << error;
    // The closing brace, found where a value is due, is the seventh character.
    EXPECT_NE(error.find("column 7"), std::string::npos) << error;
    EXPECT_FALSE(Json::TryParse("", &error).has_value());
}

TEST(JsonTest, EditingMembersAndItems) {
    Json value;
    value["b"] = 1;
    // Indexing a null by name turns it into an object, so the whole chain is created on the way.
    value["a"]["c"] = Json::MakeArray({1, 2});
    value["a"]["c"].PushBack(3);
    EXPECT_EQ(value, Json::Parse(R"({"a": {"c": [1, 2, 3]}, "b": 1})"));
    EXPECT_TRUE(value.Erase("b"));
    EXPECT_FALSE(value.Erase("b"));
    EXPECT_EQ(value.size(), 1u);
    EXPECT_THROW(value["a"]["c"]["x"], Engine::JsonError);
    // The list holds three items, so 3 is the first index past its end.
    EXPECT_THROW(value["a"]["c"][3], std::out_of_range);
}

} // namespace
