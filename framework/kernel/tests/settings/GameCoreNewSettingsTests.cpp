/*
 * Checks the central settings object, which has a slot for one module per feature, and the texts
 * of the modules themselves. A table pairs the getter of a slot with its added-or-not test, so a
 * single loop can compare both with the modules the test files assign. On an empty slot the getter
 * gives null and logs an error, while the test only answers, so the loop calls the test first and
 * the getter second. The other tests cover repeated reads of an empty slot, how long the settings
 * keep a module loaded, and the labels of newly made modules.
 */
#include "SettingsTestFixture.h"

#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace OrvelCore::Game::GameSettings;

// A row of the table. The getter's name is more than a label for traces: the expected log message
// is built from it, so it must match the name the getter logs, letter for letter.
struct Slot {
    std::string getter;
    std::function<const GameCoreSettingsModule*(const GameCoreNewSettings&)> get;
    std::function<bool(const GameCoreNewSettings&)> test;
};

// The member pointers are template arguments, so the lambdas capture nothing and the row needs
// only the name at run time. Each getter may return its own module class; the first lambda
// converts that pointer to the common base, which lets the rows share a type.
template <auto Getter, auto Test>
Slot MakeSlot(std::string getter) {
    return Slot{std::move(getter),
                [](const GameCoreNewSettings& s) -> const GameCoreSettingsModule* { return (s.*Getter)(); },
                [](const GameCoreNewSettings& s) { return (s.*Test)(); }};
}

// Built on the first call and kept for the rest of the run, so callers may hold the reference.
const std::vector<Slot>& Slots() {
    static const std::vector<Slot> slots = {
        MakeSlot<&GameCoreNewSettings::userSettings, &GameCoreNewSettings::IsUserSettingsModuleAdded>(
            "userSettings"),
        MakeSlot<&GameCoreNewSettings::downloadingContent,
                 &GameCoreNewSettings::IsDownloadingContentModuleAdded>("downloadingContent"),
        MakeSlot<&GameCoreNewSettings::levels, &GameCoreNewSettings::IsLevelsModuleAdded>("levels"),
        MakeSlot<&GameCoreNewSettings::uiWindows, &GameCoreNewSettings::IsUIWindowsModuleAdded>("uiWindows"),
        MakeSlot<&GameCoreNewSettings::boosters, &GameCoreNewSettings::IsBoostersModuleAdded>("boosters"),
        MakeSlot<&GameCoreNewSettings::commonGameCurrency,
                 &GameCoreNewSettings::IsCommonGameCurrencyModuleAdded>("commonGameCurrency"),
        MakeSlot<&GameCoreNewSettings::energyCurrency, &GameCoreNewSettings::IsEnergyCurrencyModuleAdded>(
            "energyCurrency"),
        MakeSlot<&GameCoreNewSettings::softCurrency, &GameCoreNewSettings::IsSoftCurrencyModuleAdded>(
            "softCurrency"),
        MakeSlot<&GameCoreNewSettings::hardCurrency, &GameCoreNewSettings::IsHardCurrencyModuleAdded>(
            "hardCurrency"),
        MakeSlot<&GameCoreNewSettings::xpCurrency, &GameCoreNewSettings::IsXPCurrencyModuleAdded>(
            "xpCurrency"),
        MakeSlot<&GameCoreNewSettings::ticketCurrency, &GameCoreNewSettings::IsTicketCurrencyModuleAdded>(
            "ticketCurrency"),
        MakeSlot<&GameCoreNewSettings::commonAds, &GameCoreNewSettings::IsCommonAdsModuleAdded>("commonAds"),
        MakeSlot<&GameCoreNewSettings::bannerAd, &GameCoreNewSettings::IsBannerAdModuleAdded>("bannerAd"),
        MakeSlot<&GameCoreNewSettings::isAd, &GameCoreNewSettings::IsInterstitialAdModuleAdded>("isAd"),
        MakeSlot<&GameCoreNewSettings::rvAd, &GameCoreNewSettings::IsRvAdModuleAdded>("rvAd"),
        MakeSlot<&GameCoreNewSettings::inPlayAd, &GameCoreNewSettings::IsInPlayAdModuleAdded>("inPlayAd"),
        MakeSlot<&GameCoreNewSettings::remote, &GameCoreNewSettings::IsRemoteModuleAdded>("remote"),
        MakeSlot<&GameCoreNewSettings::gameComplexityTuner,
                 &GameCoreNewSettings::IsGameComplexityTunerModuleAdded>("gameComplexityTuner"),
        MakeSlot<&GameCoreNewSettings::popUps, &GameCoreNewSettings::IsPopUpsModuleAdded>("popUps"),
        MakeSlot<&GameCoreNewSettings::tapCatcher, &GameCoreNewSettings::IsTapCatcherModuleAdded>(
            "tapCatcher"),
        MakeSlot<&GameCoreNewSettings::pushNotifications,
                 &GameCoreNewSettings::IsPushNotificationsModuleAdded>("pushNotifications"),
    };
    return slots;
}

class GameCoreNewSettingsTest : public SettingsTest::SettingsFixture {};

TEST_F(GameCoreNewSettingsTest, AssignedModulesAreGivenAndMissingOnesLogged) {
    GameCoreNewSettings* settings = GameCoreNewSettings::def();
    ASSERT_NE(settings, nullptr);
    // Pins the size of the table, as the loop can't notice a row that was dropped. A new module
    // needs a row here and a higher number.
    ASSERT_EQ(Slots().size(), 21u);
    const std::vector<std::string> assigned = {"userSettings", "levels", "isAd"};
    for (const Slot& slot : Slots()) {
        SCOPED_TRACE(slot.getter);
        const bool isAssigned = std::find(assigned.begin(), assigned.end(), slot.getter) != assigned.end();
        // A new capture for each slot, so the entries counted below come from this slot's calls
        // alone.
        Log::Capture log;
        EXPECT_EQ(slot.test(*settings), isAssigned);
        EXPECT_TRUE(log.entries().empty()) << "the test never logs";

        // Called only after the log was found empty, since reading an empty slot logs. For
        // "boosters", which is not in the assigned list, the module is null and the one entry
        // reads "boosters module is not added".
        const GameCoreSettingsModule* module = slot.get(*settings);
        EXPECT_EQ(module != nullptr, isAssigned);
        if (isAssigned) {
            EXPECT_TRUE(log.entries().empty());
        } else {
            // Must stop the test when it fails, because the next lines index the first entry.
            ASSERT_EQ(log.entries().size(), 1u);
            EXPECT_EQ(log.entries()[0].level, Log::Level::Error);
            EXPECT_EQ(log.entries()[0].message, slot.getter + " module is not added");
        }
    }
    // The modules are the authored files.
    EXPECT_TRUE(settings->userSettings()->availableMusic.value());
    // Neither value is a code default: a new levels module has Repeat and a new isAd module has a
    // cooldown of 120. Finding RandomAfterFirst and 60 shows that the files were read.
    EXPECT_EQ(settings->levels()->levelsLoop.value(), LoopType::RandomAfterFirst);
    EXPECT_EQ(settings->isAd()->cooldown.value(), 60);
}

// The error is not held back after the first time: two reads of the same empty slot give two
// errors.
TEST_F(GameCoreNewSettingsTest, MissingModuleLogsOnEveryRead) {
    GameCoreNewSettings* settings = GameCoreNewSettings::def();
    ASSERT_NE(settings, nullptr);
    Log::Capture log;
    EXPECT_EQ(settings->inPlayAd(), nullptr);
    EXPECT_EQ(settings->inPlayAd(), nullptr);
    EXPECT_EQ(log.Count(Log::Level::Error), 2u);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "inPlayAd module is not added"));
}

TEST_F(GameCoreNewSettingsTest, ModuleStaysLoadedWhileTheSettingsHoldIt) {
    // Declared outside the block so that it can still be asked after the settings are gone. It
    // does not count as a holder; if it did, the module could not be destroyed at the end.
    Engine::Ref<Engine::Asset> module;
    {
        GameCoreNewSettings settings;
        Engine::ReadContext context("settings.json");
        // Fills a local settings object straight through the field table. That makes its slot a
        // holder whose end the test controls by leaving the block.
        Engine::FieldsOf<GameCoreNewSettings>().Read({{"_levels", "Resources/Settings/Modules/Levels"}},
                                                     settings, context);
        ASSERT_TRUE(settings.IsLevelsModuleAdded());
        module = Engine::Ref<Engine::Asset>(settings.levels());
        // Drops the assets that nothing else holds. The levels module stays, because the slot of
        // the local settings still holds it.
        Engine::Assets::UnloadAll();
        EXPECT_TRUE(settings.IsLevelsModuleAdded());
    }
    // Unloaded with its last holder.
    EXPECT_TRUE(module.isDestroyed());
}

TEST(GameCoreSettingsModuleTest, LabelsAndDescriptions) {
    struct Case {
        std::unique_ptr<GameCoreSettingsModule> module;
        std::string label;
        std::string description;
    };
    // A plain array, since a vector's initializer list would have to copy its elements and a
    // unique_ptr can't be copied.
    Case cases[] = {
        {std::make_unique<UserSettingsGCSModule>(), "UserSettings", "Settings controlled by a user/player."},
        {std::make_unique<DownloadingContentGCSModule>(), "DownloadingContent",
         "Downloading Content settings"},
        {std::make_unique<LevelsGCSModule>(), "Levels", "Game Levels"},
        {std::make_unique<UIWindowsGCSModule>(), "UIWindows", "UI windows settings"},
        {std::make_unique<BoostersGCSModule>(), "Boosters", "Boosters settings"},
        {std::make_unique<CommonGameCurrencyGCSModule>(), "CommonGameCurrency",
         "Common game currency settings"},
        {std::make_unique<EnergyCurrencyGCSModule>(), "EnergyCurrencySettings",
         "Settings for game currency."},
        {std::make_unique<SoftCurrencyGCSModule>(), "SoftCurrencySettings", "Settings for game currency."},
        {std::make_unique<HardCurrencyGCSModule>(), "HardCurrencySettings", "Settings for game currency."},
        {std::make_unique<XPCurrencyGCSModule>(), "XPCurrencySettings", "Settings for game currency."},
        {std::make_unique<TicketCurrencyGCSModule>(), "TicketCurrencySettings",
         "Settings for game currency."},
        {std::make_unique<CommonAdsGCSModule>(), "CommonAdsSettings", "Common Ads Settings"},
        {std::make_unique<BannerAdGCSModule>(), "BannerAdSettings", "Ad Settings"},
        {std::make_unique<IsAdGCSModule>(), "IsAdSettings", "Ad Settings"},
        {std::make_unique<RvAdGCSModule>(), "RvAdSettings", "Ad Settings"},
        {std::make_unique<InPlayAdGCSModule>(), "InPlayAdSettings", "Ad Settings"},
        {std::make_unique<RemoteGCSModule>(), "Remote", "Remote configs"},
        {std::make_unique<GameComplexityTunerGCSModule>(), "GameComplexityTuner",
         "Game Complexity Tuner settings"},
        {std::make_unique<PopUpsGCSModule>(), "PopUps", "Settings for PopUps"},
        {std::make_unique<TapCatcherGCSModule>(), "TapCatcher", "Tap and another user control settings"},
        {std::make_unique<PushNotificationsGCSModule>(), "PushNotifications", "Push Notifications settings"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.module->label(), c.label);
        // The label goes into the message because descriptions repeat: five currency modules share
        // one text and four ad modules share "Ad Settings".
        EXPECT_EQ(c.module->description(), c.description) << c.label;
    }
}

} // namespace
