/*
 * Exercises the config containers and switches in memory: a group acts as a list over its public
 * items, an upgrades group can be searched by id, a pop-up id is hidden behind a flag, and a theme
 * applies its parts in a fixed order.
 */
#include "framework/kernel/config/DonateButtonDataConfig.h"
#include "framework/kernel/config/GroupDataConfig.h"
#include "framework/kernel/config/OVTheme.h"
#include "framework/kernel/config/UpgradesGroupDataConfig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace OrvelCore::Game::Configs::DataConfigs;
using Groups::GroupDataConfig;
using Groups::UpgradesGroupDataConfig;
using testing::ElementsAre;

// A concrete group of plain ints, enough to test the list behaviour.
class Numbers : public GroupDataConfig<int> {};

TEST(GroupDataConfigTest, ListOperationsForwardToItems) {
    Numbers group;
    group.Add(1);
    group.Add(2);
    group.Add(3);
    group.Set(1, 20);
    EXPECT_THAT(group.items, ElementsAre(1, 20, 3));
    EXPECT_EQ(group[1], 20);
    EXPECT_EQ(group.Count(), 3);
    EXPECT_FALSE(group.IsReadOnly());

    // An index equal to the count is allowed and appends; index 0 shifts everything up, which puts
    // the value 3 at index 3.
    group.Insert(3, 4);
    group.Insert(0, 0);
    EXPECT_THAT(group.items, ElementsAre(0, 1, 20, 3, 4));
    EXPECT_EQ(group.IndexOf(3), 3);
    EXPECT_EQ(group.IndexOf(99), -1);
    EXPECT_TRUE(group.Contains(20));
    // Remove takes a value and reports whether it was found, while RemoveAt takes an index.
    EXPECT_TRUE(group.Remove(20));
    EXPECT_FALSE(group.Remove(20));
    group.RemoveAt(0);
    EXPECT_THAT(group.items, ElementsAre(1, 3, 4));

    std::array<int, 5> array{};
    // Three items from index 2 just fill the five slots. From index 3 they would need six, so the
    // call throws.
    group.CopyTo(array, 2);
    EXPECT_THAT(array, ElementsAre(0, 0, 1, 3, 4));
    EXPECT_THROW(group.CopyTo(array, 3), std::out_of_range);

    std::vector<int> seen;
    for (int item : group) {
        seen.push_back(item);
    }
    group.ForEach([&seen](const int& item) { seen.push_back(item * 10); });
    EXPECT_THAT(seen, ElementsAre(1, 3, 4, 10, 30, 40));

    group.Clear();
    EXPECT_EQ(group.Count(), 0);
}

TEST(GroupDataConfigTest, IndexOutOfRangeThrows) {
    Numbers group;
    group.Add(1);
    EXPECT_THROW(group[1], std::out_of_range);
    EXPECT_THROW(group[-1], std::out_of_range);
    EXPECT_THROW(group.Set(1, 0), std::out_of_range);
    EXPECT_THROW(group.RemoveAt(1), std::out_of_range);
    // With one item, 1 is still a valid place to insert, so 2 is the first index too far. The
    // final check shows that the failed calls changed nothing.
    EXPECT_THROW(group.Insert(2, 0), std::out_of_range);
    EXPECT_THROW(group.Insert(-1, 0), std::out_of_range);
    EXPECT_THAT(group.items, ElementsAre(1));
}

TEST(GroupDataConfigTest, UpgradesGroupHoldsConfigsByReference) {
    UpgradePropertyDataConfig speed;
    speed.id = "Speed";
    UpgradePropertyDataConfig capacity;
    capacity.id = "Capacity";
    UpgradesGroupDataConfig group;
    group.Add(&speed);
    // An empty entry must not break the search by id, nor is it dropped: capacity stays at index
    // 2.
    group.Add(nullptr);
    group.Add(&capacity);

    EXPECT_TRUE(group.Has("Capacity"));
    EXPECT_FALSE(group.Has("capacity"));
    EXPECT_FALSE(group.Has("Income"));
    EXPECT_EQ(group.IndexOf(&capacity), 2);
}

TEST(DonateButtonDataConfigTest, PopUpIdOnlyWhenEnabled) {
    DonateButtonDataConfig config;
    Engine::ReadContext context("donate.json");
    Engine::FieldsOf<DonateButtonDataConfig>().Read({{"_popUpId", "Coins"}}, config, context);
    // The id was read, but without the flag it is reported as absent. Setting the flag alone then
    // reveals it.
    EXPECT_FALSE(config.popUpId().has_value());
    EXPECT_FALSE(config.IsEnableDonateButtonPopUpId());
    config.enablePopUpId = true;
    EXPECT_EQ(config.popUpId(), "Coins");
}

// Replaces both steps with a record of their names, so Apply can be tested without changing real
// render settings.
class RecordingTheme : public OVTheme {
public:
    std::vector<std::string> calls;
    void ApplyInternal() override { calls.push_back("ApplyInternal"); }
    void ApplyRenderSettings() override { calls.push_back("ApplyRenderSettings"); }
};

TEST(OVThemeTest, ApplyRunsTheThemeThenTheRenderSettings) {
    RecordingTheme theme;
    theme.Apply();
    EXPECT_THAT(theme.calls, ElementsAre("ApplyInternal", "ApplyRenderSettings"));
}

} // namespace
