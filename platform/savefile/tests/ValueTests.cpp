/*
 * Saves values through the layer, calls Restart so that the next load has to read the disk, and
 * compares what comes back. Inner and Progress are the sample records; their StoredFields tuples
 * pair a name in the file with a member. Further tests cover absent and deleted keys, separate
 * files and refused text. A load of the wrong type or out of range must throw FormatError, while
 * an absent key gives the caller's default.
 */
#include "platform/savefile/tests/SaveFileFixture.h"

#include "platform/savefile/Envelope.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

namespace SaveFileTests {
namespace {

using SaveFile::DateTime;

// Used both as a member of Progress and behind a shared_ptr, so one record type covers nesting and
// pointers.
struct Inner {
    int count = 0;
    std::string name;
    static auto StoredFields() {
        return std::tuple{SaveFile::Stored("count", &Inner::count), SaveFile::Stored("name", &Inner::name)};
    }
    bool operator==(const Inner&) const = default;
};

// Combines optional containers, a date, a nested record and a float. The optionals matter because
// an absent container must stay distinct from an empty one.
class Progress {
public:
    static auto StoredFields() {
        return std::tuple{
            SaveFile::Stored("_indexes", &Progress::_indexes),
            SaveFile::Stored("_amounts", &Progress::_amounts), SaveFile::Stored("_when", &Progress::_when),
            SaveFile::Stored("_inner", &Progress::_inner), SaveFile::Stored("_ratio", &Progress::_ratio)};
    }

    std::optional<std::vector<int>> _indexes;
    std::optional<std::map<std::string, int>> _amounts;
    DateTime _when = DateTime::min();
    Inner _inner;
    float _ratio = 0;
    // Left out of StoredFields, so a loaded record has the initializer's 7 here whatever the saved
    // one held.
    int notStored = 7;
};

using ValueTest = SaveFileFixture;

TEST_F(ValueTest, EveryValueTypeComesBackAfterARestart) {
    const SaveFile::FileSettings app("Saves/App.data");
    const DateTime now = std::chrono::system_clock::now();
    SaveFile::Save("bool", true);
    SaveFile::Save("int.min", std::numeric_limits<int>::min());
    SaveFile::Save("int.max", std::numeric_limits<int>::max(), app);
    SaveFile::Save("float", 0.1f);
    SaveFile::Save("float.tiny", std::numeric_limits<float>::denorm_min());
    // JSON has no number for infinity or NaN, so these values cannot be stored as plain JSON
    // numbers.
    SaveFile::Save("float.inf", -std::numeric_limits<float>::infinity());
    SaveFile::Save("double", 1.0 / 3.0);
    SaveFile::Save("double.nan", std::numeric_limits<double>::quiet_NaN());
    SaveFile::Save("string", std::string("quote \" backslash \\ newline \n ünïcödé"));
    SaveFile::Save("string.empty", std::string());
    SaveFile::Save("date.min", DateTime::min(), app);
    SaveFile::Save("date.now", now);
    Restart();

    // The defaults differ from the saved values throughout, so a lost key fails its check instead
    // of passing by way of its default.
    EXPECT_TRUE(SaveFile::Load("bool", false));
    EXPECT_EQ(SaveFile::Load("int.min", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(SaveFile::Load("int.max", 0, app), std::numeric_limits<int>::max());
    EXPECT_EQ(SaveFile::Load("float", 0.0f), 0.1f);
    EXPECT_EQ(SaveFile::Load("float.tiny", 0.0f), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(SaveFile::Load("float.inf", 0.0f), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(SaveFile::Load("double", 0.0), 1.0 / 3.0);
    // NaN is unequal to itself, so EXPECT_EQ would fail even on a correct load.
    EXPECT_TRUE(std::isnan(SaveFile::Load("double.nan", 0.0)));
    EXPECT_EQ(SaveFile::Load("string", std::string()), "quote \" backslash \\ newline \n ünïcödé");
    EXPECT_EQ(SaveFile::Load("string.empty", std::string("x")), "");
    EXPECT_EQ(SaveFile::Load("date.min", now, app), DateTime::min());
    EXPECT_EQ(SaveFile::Load("date.now", DateTime::min()), now);
}

TEST_F(ValueTest, RecordsKeepTheirStoredFieldsOnly) {
    Progress saved;
    // The list is unsorted and the map has a zero amount, so sorting the one or dropping zeros
    // from the other would show.
    saved._indexes = std::vector<int>{3, 1, 2};
    saved._amounts = std::map<std::string, int>{{"magnet", 2}, {"x2", 0}};
    // The tick count has no trailing zeros, so rounding to a coarser decimal unit would change it.
    saved._when = DateTime(DateTime::duration(123456789));
    saved._inner = {4, "four"};
    saved._ratio = 0.25f;
    saved.notStored = 99;
    SaveFile::Save("progress", saved);
    SaveFile::Save("empty", Progress{});
    Restart();

    const Progress loaded = SaveFile::Load("progress", Progress{});
    EXPECT_EQ(loaded._indexes, saved._indexes);
    EXPECT_EQ(loaded._amounts, saved._amounts);
    EXPECT_EQ(loaded._when, saved._when);
    EXPECT_EQ(loaded._inner, saved._inner);
    EXPECT_EQ(loaded._ratio, 0.25f);
    EXPECT_EQ(loaded.notStored, 7);

    // The default is the filled record this time. Were unset members taken from the default,
    // _indexes would come back as 3, 1, 2 instead of empty.
    const Progress empty = SaveFile::Load("empty", saved);
    EXPECT_FALSE(empty._indexes.has_value());
    EXPECT_FALSE(empty._amounts.has_value());
    EXPECT_EQ(empty._when, DateTime::min());
}

TEST_F(ValueTest, SharedRecordsAndUntypedValuesComeBack) {
    auto shared = std::make_shared<Inner>(Inner{2, "two"});
    SaveFile::Save("shared", shared);
    SaveFile::Save("none", std::shared_ptr<Inner>());
    SaveFile::Save("any", Engine::Json{{"speed", 2.5}, {"tags", {"a", "b"}}});
    Restart();
    const auto loaded = SaveFile::Load("shared", std::shared_ptr<Inner>());
    ASSERT_NE(loaded, nullptr);
    // The load builds a new object after the restart, so the contents are compared and not the
    // pointers.
    EXPECT_EQ(*loaded, *shared);
    // With a non-null default, nullptr can come only from the stored null, which is thus told
    // apart from an absent key.
    EXPECT_EQ(SaveFile::Load("none", shared), nullptr);
    EXPECT_EQ(SaveFile::Load("any", Engine::Json()), (Engine::Json{{"speed", 2.5}, {"tags", {"a", "b"}}}));
}

// What a JSON value could lose on the way to the disk and back: the last digits of big whole numbers or
// whether they were signed, the last bits or the sign of a real number, escaped or non-ASCII text (in
// member names too), and deep nesting.
TEST_F(ValueTest, NumbersTextsAndNestingComeBackExactly) {
    // These sit where printing or parsing tends to slip: 5e-324 is the smallest subnormal double
    // and 2.2250738585072014e-308 the smallest normal one. The last literal is 2^53 + 1, which a
    // double cannot hold, so it is already 9007199254740992 before it is saved.
    const double reals[] = {0.1,
                            -0.0,
                            1.0 / 3.0,
                            5e-324,
                            2.2250738585072014e-308,
                            std::numeric_limits<double>::max(),
                            -std::numeric_limits<double>::max(),
                            1e16,
                            123456.789,
                            9007199254740993.0};
    for (std::size_t i = 0; i < std::size(reals); ++i) {
        SaveFile::Save("real" + std::to_string(i), reals[i]);
    }
    Engine::Json nested = Engine::Json::MakeArray({"bottom"});
    // Each pass wraps the value so far in one more object, so n is 59 in the outermost one and the
    // "bottom" array lies under 60 objects.
    for (int level = 0; level < 60; ++level) {
        nested = Engine::Json{{"level", nested}, {"n", level}};
    }
    // The whole numbers are the ends of the 64-bit ranges. A detour through double would turn
    // 18446744073709551615 into 18446744073709551616, which no longer fits. The member name holds
    // a quote, a backslash and a line break, which JSON text must escape.
    const Engine::Json any{
        {"whole", Engine::Json::MakeArray({std::numeric_limits<std::uint64_t>::max(),
                                           std::numeric_limits<std::int64_t>::min(),
                                           std::numeric_limits<std::int64_t>::max(), 0, -1})},
        {"real", Engine::Json::MakeArray({0.1, -0.0, 1e300, 2.0})},
        {"caf\xc3\xa9 \"\\\n\x01\x7f", "\xf0\x9f\x9a\xa3 \t\b\f\r/ \xe2\x82\xac"},
        {"nested", nested}};
    SaveFile::Save("any", any);
    SaveFile::Save("caf\xc3\xa9 \"key\"\n", std::string("\xe6\xbc\x82\xe6\xb5\x81"));
    Restart();

    for (std::size_t i = 0; i < std::size(reals); ++i) {
        const double loaded = SaveFile::Load("real" + std::to_string(i), 1.0);
        // Bits are compared because == takes -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(loaded), std::bit_cast<std::uint64_t>(reals[i])) << reals[i];
    }
    const Engine::Json loaded = SaveFile::Load("any", Engine::Json());
    // The text shows each number's kind and every digit, where == takes 2 and 2.0 as one value.
    EXPECT_EQ(loaded.Dump(), any.Dump());
    // Both texts above come from Dump, so a detail it left out would be missing from both; these
    // checks ask the loaded value itself.
    EXPECT_TRUE(loaded["whole"][0].isUnsigned());
    EXPECT_EQ(loaded["whole"][0].get<std::uint64_t>(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(loaded["whole"][1].get<std::int64_t>(), std::numeric_limits<std::int64_t>::min());
    EXPECT_TRUE(std::signbit(loaded["real"][1].get<double>()));
    EXPECT_TRUE(loaded["real"][3].isReal());
    EXPECT_EQ(SaveFile::Load("caf\xc3\xa9 \"key\"\n", std::string()), "\xe6\xbc\x82\xe6\xb5\x81");
}

TEST_F(ValueTest, AbsentKeysAndFilesGiveTheDefaultAndWriteNothing) {
    EXPECT_EQ(SaveFile::Load("missing", 5), 5);
    EXPECT_EQ(SaveFile::Load("missing", std::string("d"), SaveFile::FileSettings("Saves/Other.data")), "d");
    EXPECT_FALSE(SaveFile::KeyExists("missing"));
    // The base folder is new for this test, so this also shows that configuring the layer in SetUp
    // created nothing.
    EXPECT_TRUE(std::filesystem::is_empty(base));
}

TEST_F(ValueTest, DomainsLieInTheirOwnFiles) {
    const SaveFile::FileSettings app("Saves/App.data");
    SaveFile::Save("Level", 3);
    // The same key with another value: if the two files shared entries, 3 would be overwritten by
    // 9.
    SaveFile::Save("Level", 9, app);
    // Checked before the restart, since a save must reach the disk without a separate flush.
    EXPECT_TRUE(std::filesystem::exists(PathOf("SaveFile.data")));
    EXPECT_TRUE(std::filesystem::exists(PathOf("Saves/App.data")));
    Restart();
    EXPECT_EQ(SaveFile::Load("Level", 0), 3);
    EXPECT_EQ(SaveFile::Load("Level", 0, app), 9);
}

TEST_F(ValueTest, DeletedKeysStayDeleted) {
    SaveFile::Save("a", 1);
    SaveFile::Save("b", 2);
    SaveFile::DeleteKey("a");
    // Deleting a key that was not saved must neither throw nor disturb the others.
    SaveFile::DeleteKey("never");
    // Asked once before the restart and once after it, so the key must be gone from the running
    // layer and from the file.
    EXPECT_FALSE(SaveFile::KeyExists("a"));
    Restart();
    EXPECT_FALSE(SaveFile::KeyExists("a"));
    EXPECT_EQ(SaveFile::Load("a", -1), -1);
    EXPECT_EQ(SaveFile::Load("b", -1), 2);
}

TEST_F(ValueTest, ReadingAsAnotherTypeFails) {
    SaveFile::Save("n", 4);
    EXPECT_THROW(SaveFile::Load("n", std::string()), SaveFile::FormatError);
    // The stored int 4 would fit a float exactly, yet it is not converted: the type asked for has
    // to match the stored one.
    EXPECT_THROW(SaveFile::Load("n", 1.0f), SaveFile::FormatError);
    EXPECT_THROW(SaveFile::Load("n", Progress{}), SaveFile::FormatError);
    EXPECT_EQ(SaveFile::Load("n", 0), 4);
}

TEST_F(ValueTest, TextThatIsNotUtf8IsRefusedWithoutSpoilingTheFile) {
    Log::Capture log;
    // The bytes 0xff and 0xfe occur nowhere in valid UTF-8.
    SaveFile::Save("bad", std::string("\xff\xfe"));
    SaveFile::Save("good", 1);
    // The refusal shows up as an error in the log and not as an exception, which would have ended
    // the test at the save.
    EXPECT_TRUE(log.Contains(Log::Level::Error, "\"bad\" is not saved to SaveFile.data"));
    Restart();
    EXPECT_FALSE(SaveFile::KeyExists("bad"));
    EXPECT_EQ(SaveFile::Load("good", 0), 1);
}

// Values that only a foreign or tampered writer could produce, sealed with the layer's own key.
TEST_F(ValueTest, StoredValuesOutOfRangeFailToLoad) {
    // 4294967296 is 2^32 and would become 0 if cut to 32 bits; 1e300 is beyond the float maximum
    // of about 3.4e38; 18446744073709551615 would become -1 as a signed 64-bit count. The list has
    // a text among its ints, and the record is an array without field names.
    const std::string document = R"({"big":{"type":"int","value":4294967296},
        "huge":{"type":"float","value":1e300},
        "neg":{"type":"datetime","value":18446744073709551615},
        "list":{"type":"list<int>","value":[1,"two"]},
        "rec":{"type":"record","value":[]}})";
    const SaveFile::Envelope::Key key = SaveFile::Envelope::NewKey(settings.password, settings.kdfIterations);
    // Sealed under the configured password, the file opens normally, so the failures below come
    // from the values and not from the envelope.
    WriteBytes(PathOf("SaveFile.data"), SaveFile::Envelope::Seal(document, key));
    Restart();
    EXPECT_THROW(SaveFile::Load("big", 0), SaveFile::FormatError);
    EXPECT_THROW(SaveFile::Load("huge", 0.0f), SaveFile::FormatError);
    EXPECT_THROW(SaveFile::Load("neg", DateTime::min()), SaveFile::FormatError);
    EXPECT_THROW(SaveFile::Load("list", std::vector<int>{}), SaveFile::FormatError);
    EXPECT_THROW(SaveFile::Load("rec", Progress{}), SaveFile::FormatError);
}

} // namespace
} // namespace SaveFileTests
