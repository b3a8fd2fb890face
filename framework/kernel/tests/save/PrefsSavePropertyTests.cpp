/*
 * Covers the properties that keep their values in the engine's preferences instead of a save file.
 * A domain here is put in front of the key rather than choosing a file, so the tests query
 * Engine::Preferences with the full key to see what was really stored.
 */
#include "framework/kernel/tests/save/SaveTestFixture.h"

#include "framework/kernel/save/api/TypedPrefsSaveProperties.h"

namespace SaveTests {
namespace {

using namespace OrvelCore::Game::SaveProperties::Api;

using PrefsSavePropertyTest = SaveTestFixture;

TEST_F(PrefsSavePropertyTest, TheDomainPrefixesTheKey) {
    BoolPrefsSaveProperty all("All", true, "SaveCheatsController");
    EXPECT_EQ(all.key(), "SaveCheatsControllerAll");
    all.SetValue(false);
    // Booleans are stored as integers, false as 0. The fallback 7 would come back if nothing had
    // been written.
    EXPECT_EQ(Engine::Preferences::GetInt("SaveCheatsControllerAll", 7), 0);
    EXPECT_EQ(IntPrefsSaveProperty("Plain").key(), "Plain");
}

TEST_F(PrefsSavePropertyTest, BooleansReadAnyPositiveIntAsTrue) {
    const std::pair<int, bool> cases[] = {{2, true}, {1, true}, {0, false}, {-1, false}};
    for (const auto& [stored, expected] : cases) {
        Engine::Preferences::SetInt("Flag", stored);
        // The default is the opposite of the expected value, so a read that fell back to it would
        // fail.
        EXPECT_EQ(BoolPrefsSaveProperty("Flag", !expected).value(), expected) << stored;
    }
    EXPECT_TRUE(BoolPrefsSaveProperty("Absent", true).value());
    EXPECT_FALSE(BoolPrefsSaveProperty("Absent", false).value());
}

TEST_F(PrefsSavePropertyTest, TypedValuesRoundTripAndAssignmentsBeforeReadsAreStored) {
    IntPrefsSaveProperty("Int").SetValue(-4);
    FloatPrefsSaveProperty("Float").SetValue(2.5f);
    StringPrefsSaveProperty("String", "none").SetValue("text");
    Restart();
    EXPECT_EQ(IntPrefsSaveProperty("Int").value(), -4);
    EXPECT_EQ(FloatPrefsSaveProperty("Float").value(), 2.5f);
    EXPECT_EQ(StringPrefsSaveProperty("String", "none").value(), "text");
    EXPECT_EQ(StringPrefsSaveProperty("Other", "none").value(), "none");

    IntPrefsSaveProperty removed("Int");
    removed.Delete(true);
    EXPECT_FALSE(Engine::Preferences::HasKey("Int"));
}

TEST_F(PrefsSavePropertyTest, WritingOffKeepsTheStoreUntilSwitchedOn) {
    IntPrefsSaveProperty counter("Counter");
    counter.SetAllowWriting(false);
    counter.SetValue(3);
    EXPECT_FALSE(Engine::Preferences::HasKey("Counter"));
    // Switching writing on again saves the pending 3 without another SetValue.
    counter.SetAllowWriting(true);
    EXPECT_EQ(Engine::Preferences::GetInt("Counter"), 3);
    EXPECT_TRUE(PrefsSaveProperty<>::saveDomainCollection().GetAllDomainNames().empty());
}

} // namespace
} // namespace SaveTests
