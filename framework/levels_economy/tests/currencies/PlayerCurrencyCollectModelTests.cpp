/*
 * Runs the currency collect models against settings modules that each test writes as JSON. A model
 * is pointed at its module by Construct, so WriteModules comes first and, for the soft model, so
 * does the domain provider. Amounts are then read back through SaveFile with -1 as the fallback,
 * which tells a key that was never saved from a saved zero.
 */
#include "framework/levels_economy/currencies/PlayerCurrencyCollectModels.h"
#include "framework/levels_economy/tests/support/SettingsFixture.h"
#include "platform/log/Log.h"
#include "platform/savefile/SaveFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace OrvelCore::Game::Currencies;

class Domain : public IGameCurrencyCollectedDomainProvider {
public:
    std::string domain() override { return "Level"; }
};

class PlayerCurrencyCollectModelTest : public EconomyTests::SettingsFixture {};

TEST_F(PlayerCurrencyCollectModelTest, EachModelTakesItsKeyStartAmountNameAndCollectedDomainFromItsModule) {
    WriteModules(
        {{"_softCurrency", "SoftCurrencyGCSModule",
          R"({"currencyName": "Coins", "startAmount": {"_commonValue": 25}, "splitEarnedAndCollected": true})"},
         {"_ticketCurrency", "TicketCurrencyGCSModule", R"({"currencyName": "Tickets"})"}});
    Domain domain;
    PlayerSoftCurrencyCollectModel soft;
    soft.collectedDomainProvider = &domain;
    soft.Construct();
    EXPECT_EQ(soft.name(), "Coins");
    EXPECT_EQ(soft.earned(), 25);
    ASSERT_TRUE(soft.split());
    soft.Earn(5, "Pick", "A");
    soft.Collect(2, "Pick", "B");
    // The start amount 25 plus the 5 earned gives 30. The 2 collected stay out of it because the
    // split is on, and go to the file named after the domain "Level".
    EXPECT_EQ(SaveFile::Load<double>("SoftCurrencyAmount", -1), 30);
    EXPECT_EQ(
        SaveFile::Load<double>("SoftCurrencyCollectedAmount", -1, SaveFile::FileSettings("Saves/Level.data")),
        2);

    PlayerTicketCurrencyCollectModel tickets;
    tickets.Construct();
    EXPECT_FALSE(tickets.split());
    tickets.Earn(1, "Gift", "A");
    // This module has no startAmount, so counting starts from 0 and one earned ticket saves 1.
    EXPECT_EQ(SaveFile::Load<double>("TicketCurrencyAmount", -1), 1);
}

TEST_F(PlayerCurrencyCollectModelTest, AnEmptyCurrencyNameIsWarnedAboutOnce) {
    WriteModules({{"_hardCurrency", "HardCurrencyGCSModule", "{}"}});
    PlayerHardCurrencyCollectModel hard;
    hard.Construct();
    Log::Capture log;
    hard.Earn(1, "Gift", "A");
    // The second earning must not repeat the warning.
    hard.Earn(1, "Gift", "B");
    EXPECT_EQ(hard.name(), "");
    EXPECT_EQ(log.Count(Log::Level::Warning), 1u);
}

TEST_F(PlayerCurrencyCollectModelTest, AModelWithoutItsModuleIsABrokenSetUp) {
    WriteModules({});
    PlayerXPCurrencyCollectModel xp;
    EXPECT_THROW(xp.Construct(), std::logic_error);
}

} // namespace
