/*
 * Checks the bookkeeping of a currency balance: what is stored, what is shown, and what is
 * signalled and sent to analytics. A gain can be held, which stores it at once but hides it until
 * it is released, so the shown balance is the stored one less the hold. A split model also keeps
 * what is collected during a level apart and folds it into the earned amount at the end. Observed
 * wraps a model and records its signals, and AnalyticsSpy records the reports. The save folder
 * fixture's Restart stands in for a new run, which reads only what reached the disk.
 */
#include "framework/levels_economy/currencies/CurrencyCollectModels.h"
#include "framework/levels_economy/tests/support/AnalyticsSpy.h"
#include "framework/levels_economy/tests/support/SaveFolderFixture.h"
#include "platform/log/Log.h"
#include "platform/savefile/SaveFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace OrvelCore::Game::Currencies;
using EconomyTests::AnalyticsSpy;
using Resource = AnalyticsSpy::Resource;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

class TestCurrency : public GameCurrencyCollectModel {
public:
    std::string name() override { return "Gold"; }
};

// A model over "GoldAmount" (and "GoldCollected" when split) that records its signals.
struct Observed {
    // The handlers are attached after the set-up, so only what a test does is recorded. They
    // capture this, so an Observed must stay where it was built and not be copied or moved.
    explicit Observed(AnalyticsSpy& analytics, double startAmount = 0.0, bool split = false) {
        model.gameResourceAnalytics = &analytics;
        model.SetupEarned("GoldAmount", startAmount);
        if (split) {
            model.SetupCollected("GoldCollected", std::nullopt);
        }
        model.onChange().On([this](unsigned int code) { changes.push_back(code); });
        model.onUse.On([this](double amount) { uses.push_back(amount); });
    }
    // Returns -1 when the key does not exist. The model stores no negative amount, so -1 tells
    // nothing written from a stored 0.
    double Stored() { return SaveFile::Load<double>("GoldAmount", -1.0); }

    TestCurrency model;
    // In these tests Earn and Collect signal 1, even for a negative amount, while spending,
    // releasing and folding signal 0.
    std::vector<unsigned int> changes;
    std::vector<double> uses;
};

class GameCurrencyCollectModelTest : public EconomyTests::SaveFolderFixture {
protected:
    AnalyticsSpy analytics;
};

// One row of the table: a start amount, the calls to make and everything they may leave behind.
// stored is the value on disk and earned the one shown; they differ by the amount held.
struct ModelCase {
    const char* name;
    double start;
    std::function<void(TestCurrency&)> act;
    double stored;
    double earned;
    std::vector<unsigned int> changes;
    std::vector<double> uses;
    std::vector<Resource> resources;
    std::size_t errors;
};

TEST_F(GameCurrencyCollectModelTest, ChangesAsATable) {
    // Analytics amounts are floats and the balance is a double. 1e300 is beyond the float range,
    // so the report is cut to this value while the stored balance keeps the full amount.
    const float largest = std::numeric_limits<float>::max();
    const ModelCase cases[] = {
        {"spending more than owned stops at 0 and reports what was taken",
         10,
         [](TestCurrency& m) { m.Use(15, "Shop", "Sword"); },
         0,
         0,
         {0},
         {10},
         {{"spend", "Gold", 10, "Shop", "Sword"}},
         0},
        {"a negative gain stops at 0",
         3,
         [](TestCurrency& m) { m.Earn(-5, "Fix", "A"); },
         0,
         0,
         {1},
         {},
         {{"earn", "Gold", -5, "Fix", "A"}},
         0},
        {"a held gain is stored at once, hidden and silent",
         10,
         [](TestCurrency& m) { m.Earn(7, "Pick", "A", false); },
         17,
         10,
         {},
         {},
         {{"earn", "Gold", 7, "Pick", "A"}},
         0},
        {"releasing a hold shows it with change 0",
         10,
         [](TestCurrency& m) {
             // After the held gain 17 is stored and 10 shown. The release changes only what is
             // shown, so nothing more is stored or reported to analytics.
             m.Earn(7, "Pick", "A", false);
             m.ReleaseEarned(7);
         },
         17,
         17,
         {0},
         {},
         {{"earn", "Gold", 7, "Pick", "A"}},
         0},
        {"releasing more than held leaves no hold",
         10,
         [](TestCurrency& m) {
             // Only 7 is held, so releasing 100 has to stop at 7. A hold of -93 would show more
             // than is stored; the gain of 1 after it proves that both values are 18.
             m.Earn(7, "Pick", "A", false);
             m.ReleaseEarned(100);
             m.Earn(1, "Pick", "B");
         },
         18,
         18,
         {0, 1},
         {},
         {{"earn", "Gold", 7, "Pick", "A"}, {"earn", "Gold", 1, "Pick", "B"}},
         0},
        {"a gain and a spending while held move the stored value by their own amount",
         10,
         [](TestCurrency& m) {
             // Stored: 10 + 7 + 3 - 5 = 15. The hold of 7 is untouched by the later gain and
             // spending, so 15 - 7 = 8 is shown.
             m.Earn(7, "Pick", "A", false);
             m.Earn(3, "Pick", "B");
             m.Use(5, "Shop", "C");
         },
         15,
         8,
         {1, 0},
         {5},
         {{"earn", "Gold", 7, "Pick", "A"},
          {"earn", "Gold", 3, "Pick", "B"},
          {"spend", "Gold", 5, "Shop", "C"}},
         0},
        {"a hold never exceeds what is stored, so the balance never reads below 0",
         10,
         [](TestCurrency& m) {
             // The spending draws on the stored 17, not on the 10 shown, so all 15 are taken and 2
             // remain. The hold is then cut from 7 to 2, which gives a balance of 0 instead of -5.
             m.Earn(7, "Pick", "A", false);
             m.Use(15, "Shop", "C");
         },
         2,
         0,
         {0},
         {15},
         {{"earn", "Gold", 7, "Pick", "A"}, {"spend", "Gold", 15, "Shop", "C"}},
         0},
        {"a held negative gain holds nothing",
         3,
         [](TestCurrency& m) { m.Earn(-2, "Fix", "A", false); },
         1,
         1,
         {},
         {},
         {{"earn", "Gold", -2, "Fix", "A"}},
         0},
        {"a spending that is not dispatched still reports its use",
         10,
         [](TestCurrency& m) { m.Use(4, "Shop", "C", false); },
         6,
         6,
         {},
         {4},
         {{"spend", "Gold", 4, "Shop", "C"}},
         0},
        {"amounts that are not finite are refused",
         10,
         [](TestCurrency& m) {
             // Each of the five calls logs one error and changes nothing. The start amount of 10
             // lives only in memory here, as it is not written until a change is accepted.
             m.Earn(nan, "Pick", "A");
             m.Earn(infinity, "Pick", "A", false);
             m.Use(-infinity, "Shop", "C");
             m.Collect(nan, "Pick", "A");
             m.SetEarned(nan);
         },
         -1,
         10,
         {},
         {},
         {},
         5}, // -1: nothing was written
        {"analytics amounts saturate at the float range",
         0,
         [](TestCurrency& m) { m.Earn(1e300, "Cheat", "A"); },
         1e300,
         1e300,
         {1},
         {},
         {{"earn", "Gold", largest, "Cheat", "A"}},
         0},
        {"a negative start amount starts at 0", -4, [](TestCurrency&) {}, -1, 0, {}, {}, {}, 1},
        {"the earned setter stores no negative value",
         5,
         [](TestCurrency& m) { m.SetEarned(-3); },
         0,
         0,
         {},
         {},
         {},
         0},
    };
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The save key and the spy are shared by all rows, so both are cleared first. The log
        // capture starts before the model is built, because a negative start amount logs its error
        // during set-up.
        SaveFile::DeleteKey("GoldAmount");
        Log::Capture log;
        analytics.resources.clear();
        Observed observed(analytics, c.start);
        c.act(observed.model);
        EXPECT_EQ(observed.Stored(), c.stored);
        EXPECT_EQ(observed.model.earned(), c.earned);
        EXPECT_EQ(observed.changes, c.changes);
        EXPECT_EQ(observed.uses, c.uses);
        EXPECT_EQ(analytics.resources, c.resources);
        EXPECT_EQ(log.Count(Log::Level::Error), c.errors);
    }
}

TEST_F(GameCurrencyCollectModelTest,
       AStoredAmountThatIsNegativeOrNotANumberReadsAsZeroWithAnErrorNamingTheKey) {
    // The key exists, so the start amount of 10 does not replace the bad value: the balance reads
    // 0. Reading it twice logs one error, and the next gain counts from 0 and overwrites the bad
    // value with 3.
    for (const double bad : {-4.0, nan}) {
        SCOPED_TRACE(bad);
        SaveFile::Save<double>("GoldAmount", bad);
        Log::Capture log;
        Observed observed(analytics, 10);
        EXPECT_EQ(observed.model.earned(), 0);
        EXPECT_EQ(observed.model.total(), 0);
        EXPECT_EQ(log.Count(Log::Level::Error), 1u) << "reported once";
        EXPECT_TRUE(log.Contains(Log::Level::Error, "\"GoldAmount\""));
        observed.model.Earn(3, "Pick", "A");
        EXPECT_EQ(observed.Stored(), 3);
    }
}

TEST_F(GameCurrencyCollectModelTest, AModelThatIsNotSplitReadsEverythingAsEarned) {
    Observed observed(analytics, 10);
    TestCurrency& model = observed.model;
    // Without a split, collecting goes to the earned amount: 10 + 4 = 14 is stored and the 4 are
    // held. The other getters all return the same shown balance, so they read 10 until the
    // release.
    model.Collect(4, "Pick", "A", false);
    EXPECT_EQ(observed.Stored(), 14);
    for (double value : {model.collected(), model.collectedDuringLevel(), model.total()}) {
        EXPECT_EQ(value, 10);
    }
    model.ReleaseCollected(4);
    EXPECT_EQ(model.earned(), 14);
    EXPECT_EQ(model.total(), 14);
    EXPECT_EQ(observed.changes, (std::vector<unsigned int>{0}));
}

TEST_F(GameCurrencyCollectModelTest, ASplitModelCollectsApartAndFoldsTheLevelsAmountWithTheMultiplier) {
    Observed observed(analytics, 10, true);
    TestCurrency& model = observed.model;
    model.Collect(3, "Pick", "A");
    // The last argument keeps the amount in memory only. Of the 5 collected, 3 are on disk and 2
    // would be gone after a restart.
    model.Collect(2, "Pick", "B", true, true);
    EXPECT_EQ(SaveFile::Load<double>("GoldCollected", -1), 3) << "the runtime part is never stored";
    EXPECT_EQ(model.collected(), 5);
    EXPECT_EQ(model.collectedDuringLevel(), 5);
    EXPECT_EQ(model.total(), 15);
    model.Collect(2, "Pick", "C", false);
    EXPECT_EQ(model.collected(), 5) << "held";
    EXPECT_EQ(model.collectedDuringLevel(), 7) << "what is held was collected all the same";
    model.ReleaseCollected(2);
    EXPECT_EQ(model.collected(), 7);
    // Only the stored part takes the loss: 3 + 2 = 5 falls to 0, not to -15. The runtime 2 are
    // left alone, so 2 is still collected.
    model.Collect(-20, "Fix", "D");
    EXPECT_EQ(SaveFile::Load<double>("GoldCollected", -1), 0) << "the collected amount floors at 0";
    EXPECT_EQ(model.collected(), 2);

    model.SetMultiplier(1.5f);
    EXPECT_EQ(model.collectedDuringLevelWithMultiplier(), 3);
    // The fold adds the level's 2 × 1.5 = 3 to the earned 10 and empties the collected amount. The
    // level's own figure stays readable afterwards.
    model.AccumulateCollectedToEarn();
    EXPECT_EQ(observed.Stored(), 13);
    EXPECT_EQ(model.collected(), 0);
    EXPECT_EQ(model.collectedDuringLevel(), 2) << "keeps its value";
    EXPECT_EQ(observed.changes, (std::vector<unsigned int>{1, 1, 0, 1, 0}));
}

// A pick-up flies to the counter: its amount is held until it lands, and the level ends after that.
TEST_F(GameCurrencyCollectModelTest, CoinsHeldDuringTheLevelAreEarnedWhenItEnds) {
    Observed observed(analytics, 10, true);
    TestCurrency& model = observed.model;
    model.Collect(3, "Pick", "A");
    model.Collect(4, "Pick", "B", false);
    EXPECT_EQ(model.collected(), 3);
    // The release comes before the fold, so all 7 are shown as collected by then. With no
    // multiplier set the fold adds exactly 7 to the 10.
    model.ReleaseCollected(4);
    EXPECT_EQ(model.collected(), 7);
    EXPECT_EQ(model.collectedDuringLevel(), 7);
    model.AccumulateCollectedToEarn();
    EXPECT_EQ(observed.Stored(), 17);
    EXPECT_EQ(model.total(), 17);
}

TEST_F(GameCurrencyCollectModelTest, TheMultipliedLevelAmountRoundsHalvesToEven) {
    struct Case {
        double collected;
        float multiplier;
        double expected;
    };
    // 7.5 rounds up to 8, but 4.5 goes down to 4 and 2.5 down to 2, since a half goes to the even
    // neighbour. The factors 1.5 and 2.5 are exact in a float, so these are true halves.
    for (const Case& c : {Case{5, 1.5f, 8}, Case{3, 1.5f, 4}, Case{5, 1.0f, 5}, Case{1, 2.5f, 2}}) {
        SCOPED_TRACE(c.collected);
        // Without this, the amount stored by the case before would be added to the one collected
        // now.
        SaveFile::DeleteKey("GoldCollected");
        Observed observed(analytics, 0, true);
        observed.model.Collect(c.collected, "Pick", "A");
        observed.model.SetMultiplier(c.multiplier);
        EXPECT_EQ(observed.model.collectedDuringLevelWithMultiplier(), c.expected);
    }
}

// A refused multiplier leaves the last good one in force. It is set to 2 first, so a fall back to
// 1 would show up as well.
TEST_F(GameCurrencyCollectModelTest, AMultiplierBelowOneOrNotFiniteIsRefused) {
    Observed observed(analytics);
    observed.model.SetMultiplier(2.0f);
    for (const float bad :
         {0.5f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(bad);
        Log::Capture log;
        observed.model.SetMultiplier(bad);
        EXPECT_EQ(log.Count(Log::Level::Error), 1u);
        EXPECT_EQ(observed.model.multiplier(), 2.0f);
    }
    Log::Capture log;
    observed.model.SetMultiplier(0.5f);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Multiplier can't be less 1."));
}

TEST_F(GameCurrencyCollectModelTest, EveryChangeIsOnDiskBeforeItIsAnnounced) {
    Observed observed(analytics, 10);
    std::vector<double> onDisk;
    // The handler reads the save in the middle of the change. If the signal went out before the
    // write, it would find the previous state instead of 10 + 5 = 15 and 15 - 2 = 13.
    observed.model.onChange().On([&](unsigned int) {
        // What a new run would read at this moment.
        Restart();
        onDisk.push_back(SaveFile::Load<double>("GoldAmount", -1));
    });
    observed.model.Earn(5, "Pick", "A");
    observed.model.Use(2, "Shop", "B");
    EXPECT_EQ(onDisk, (std::vector<double>{15, 13}));
}

// A hold lives only in the model, while the held amounts were stored at once. After the restart 10
// + 5 + 2 = 17 is shown, so coins still in flight when a run ends are not lost. The start amount
// is not applied again, because the key exists.
TEST_F(GameCurrencyCollectModelTest, AFreshModelAfterAHeldGainReadsTheGainAndNoHold) {
    {
        Observed observed(analytics, 10);
        observed.model.Earn(5, "Pick", "A", false);
        observed.model.Collect(2, "Pick", "B", false);
        EXPECT_EQ(observed.model.earned(), 10);
    }
    Restart();
    Observed fresh(analytics, 10);
    EXPECT_EQ(fresh.model.earned(), 17);
}

TEST_F(GameCurrencyCollectModelTest, WritingSwitchedOffKeepsChangesInMemoryUntilSwitchedBackOn) {
    Observed observed(analytics, 10, true);
    // With writing off, the model still counts in memory: 15 earned and 1 collected. Switching it
    // back on writes both amounts at once, without waiting for another change.
    observed.model.SetAllowToSave(false);
    EXPECT_FALSE(observed.model.allowToSave());
    observed.model.Earn(5, "Pick", "A");
    observed.model.Collect(1, "Pick", "B");
    EXPECT_EQ(observed.model.total(), 16);
    EXPECT_EQ(observed.Stored(), -1) << "nothing written yet";
    observed.model.SetAllowToSave(true);
    EXPECT_EQ(observed.Stored(), 15);
    EXPECT_EQ(SaveFile::Load<double>("GoldCollected", -1), 1);
}

TEST_F(GameCurrencyCollectModelTest, TicketsReportTheirOffersAndSpendingsAsDesignEvents) {
    TicketCurrencyCollectModel tickets;
    tickets.gameResourceAnalytics = &analytics;
    tickets.designAnalytics = &analytics;
    tickets.SetupEarned("TicketCurrencyAmount", 3);
    // An offer is only a design event and costs nothing. A use is reported twice, as a design
    // event and as a spent resource, and lowers the balance from 3 to 2.
    tickets.Suggested("Revive");
    tickets.Use(1, "Revive");
    EXPECT_EQ(tickets.earned(), 2);
    EXPECT_EQ(analytics.resources, (std::vector<Resource>{{"spend", "Ticket", 1, "Ticket", "Revive"}}));
    EXPECT_EQ(analytics.designs, (std::vector<std::string>{"Ticket:Suggested:Revive", "Ticket:Use:Revive"}));
}

// The analytics pointer is left unset, so the model has to do without it. The spending is still
// capped: 4 + 2 = 6 is owned, 10 is asked for, and the balance ends at 0.
TEST_F(GameCurrencyCollectModelTest, WithoutAnalyticsTheModelWorksAlike) {
    TestCurrency model;
    model.SetupEarned("GoldAmount", 4);
    model.Earn(2, "Pick", "A");
    model.Use(10, "Shop", "B");
    EXPECT_EQ(model.earned(), 0);
}

} // namespace
