/*
 * Covers what an app start does with saved state: comparing versions, dating the first run, wiping
 * old saves, moving players back in looped levels, backing up the default save file and applying
 * user switches. The tests write settings and stored values first, then construct the controllers,
 * since the work is done in Construct. The version controller comes first in the chain: it
 * compares the stored last-run version with the running one, and the level reset and the backup
 * take their decision from it. Results are mostly read back through SaveFile or a fresh save
 * property, and the log shows which branch was taken.
 */
#include "foundation/declarations/OVSgnl.h"
#include "foundation/signals/SignalHub.h"
#include "foundation/tools/AppVersion.h"
#include "framework/kernel/haptic/IHapticService.h"
#include "framework/kernel/lifecycle/FirstRunDateTimeController.h"
#include "framework/kernel/lifecycle/LastRunAppVersionController.h"
#include "framework/kernel/lifecycle/ResetProgressOfLoopedLevelsController.h"
#include "framework/kernel/lifecycle/SavesBackupController.h"
#include "framework/kernel/lifecycle/UserSettingsController.h"
#include "framework/kernel/lifecycle/VersionOrder.h"
#include "framework/kernel/save/properties/FrameworkSaveProperties.h"
#include "framework/levels_economy/levels/LevelTypes.h"
#include "framework/test_support/SaveFolderTest.h"
#include "framework/test_support/SettingsComposition.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"
#include "platform/savefile/SaveFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace OrvelCore::Game;
using namespace OrvelCore::Game::Controllers;
using OrvelCore::Game::Misc::AppVersion;
using SaveProperties::FirstRunDateTimeSaveProperty;
using SaveProperties::LastRunAppVersionSaveProperty;
using SaveProperties::LevelNumSaveProperty;
namespace fs = std::filesystem;

// A save folder and an assets root of the test's own, where the start-up and central settings are
// written; the running version is the one AppVersion read.
class AppLifecycleTest : public FrameworkTesting::SettingsComposition<FrameworkTesting::SaveFolderTest> {
protected:
    AppLifecycleTest()
        : SettingsComposition("ov-lifecycle") {}

    // The base SetUp comes first because the composition is rooted in a folder under base.
    // TearDown goes the other way round and ends the composition before the base cleans up.
    void SetUp() override {
        SettingsComposition::SetUp();
        StartComposition(base / "assets");
        Engine::Application::SetVersion(running);
    }
    void TearDown() override {
        EndComposition(world);
        SettingsComposition::TearDown();
    }

    // Writes one fixed resource, so a later call replaces the threshold. It has to come before
    // StartOnce, where the threshold is applied.
    void WriteWipeThreshold(const std::string& threshold) {
        Write("Resources/Settings/GameCoreStartupSettings",
              R"({"type": "GameCoreStartupSettings", "fields": {"wipeSavesIfLastRunAppVersionLowerThan": ")" +
                  threshold + R"("}})");
    }
    // A saved domain file in "Saves", as a named save domain writes it.
    void SaveInDomain(const std::string& domain) {
        SaveFile::Save("Coins", 7, SaveFile::FileSettings("Saves/" + domain + ".data"));
    }
    // Asks for the key and not the file, so a missing file or a missing folder also reads as not
    // saved.
    bool DomainSaved(const std::string& domain) {
        return SaveFile::KeyExists("Coins", SaveFile::FileSettings("Saves/" + domain + ".data"));
    }

    // One start: the version controller over a fresh property, as the pre-project context makes it.
    struct Start {
        // Declared before the controller, which keeps a raw pointer to it: members are destroyed
        // in reverse order, so the property outlives its user.
        std::unique_ptr<LastRunAppVersionSaveProperty> property =
            std::make_unique<LastRunAppVersionSaveProperty>();
        LastRunAppVersionController controller;
    };
    // Construct does the whole start: it takes the stored version as the last run, decides on the
    // wipe and stores the running version. A start therefore uses up the stored version, and a
    // second call sees no update unless StoreLastRun is called again. Keep the returned object
    // alive while another controller points at its version controller.
    std::unique_ptr<Start> StartOnce() {
        auto start = std::make_unique<Start>();
        start->controller.lastRunAppVersionSaveProperty = start->property.get();
        start->controller.Construct();
        return start;
    }
    void StoreLastRun(const std::string& version) { LastRunAppVersionSaveProperty().SetValue(version); }
    // Reads the key straight from the file settings rather than through the property, so the tests
    // also pin down the key's name and the file it lives in.
    std::string StoredLastRun() { return SaveFile::Load<std::string>("LastRunAppVersion", "", app); }

    const std::string running = AppVersion::version();
    const SaveFile::FileSettings app{"Saves/App.data"};
    Engine::World world;
    Log::Capture log;
};

TEST(VersionOrderTest, MissingNumbersCountAsZero) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"1.2", "1.2.0", AppVersion::EQUAL},     {"1.2.0", "1.2", AppVersion::EQUAL},
        {"2", "2.0.0", AppVersion::EQUAL},       {"1.2", "1.2.1", AppVersion::LOWER},
        {"1.10", "1.9.5", AppVersion::HIGHER},   {"1.3.0", "1.2.9", AppVersion::HIGHER},
        {"2.0.0.7", "2.0.0", AppVersion::EQUAL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    }
    // AppVersion's own comparison keeps its rule: a missing build is below 0.
    EXPECT_EQ(AppVersion::Compare("1.2", "1.2.0"), AppVersion::LOWER);
    Log::Capture log;
    // The minor part can't be read, and the result is EQUAL even though the last numbers differ, 3
    // against 0. A malformed version thus counts neither as an update nor as a downgrade.
    EXPECT_EQ(CompareVersions("1.x.3", "1.0.0"), AppVersion::EQUAL);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Can't parse _minor_ version number"));
    EXPECT_EQ(CompareVersions("1.2", "1.2.0"), AppVersion::EQUAL);
    // The comparison just above has a missing number, which isn't an error, so the count stays at
    // the one from "1.x.3".
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
}

TEST_F(AppLifecycleTest, TheFirstRunIsStoredOnceAndCountedInWholeDays) {
    FirstRunDateTimeSaveProperty property;
    FirstRunDateTimeController controller;
    controller.saveProperty = &property;
    const auto before = std::chrono::system_clock::now();
    controller.Construct();
    // The stored time has to lie between two readings of the clock, one taken before Construct and
    // one after, as the exact moment can't be known.
    const OrvelCore::Tools::DateTime stored = property.value();
    EXPECT_GE(stored, before);
    EXPECT_LE(stored, std::chrono::system_clock::now());
    EXPECT_EQ(controller.GetDaysSinceFirstRun(), 0);
    controller.Construct();
    EXPECT_EQ(FirstRunDateTimeSaveProperty().value(), stored); // a later start keeps it

    using std::chrono::hours;
    // Part days are cut off towards zero: 71 h is 2 days and 23 h over, giving 2, and -36 h gives
    // -1 where rounding down would give -2. The negative span stands for a first run dated in the
    // future, as after the clock was set back.
    const std::pair<hours, int> spans[] = {{hours(23), 0}, {hours(25), 1}, {hours(71), 2}, {hours(-36), -1}};
    for (const auto& [ago, days] : spans) {
        property.SetValue(std::chrono::system_clock::now() - ago);
        EXPECT_EQ(controller.GetDaysSinceFirstRun(), days) << ago.count() << " h";
    }
    property.SetValue(OrvelCore::Tools::DateTime::min());
    EXPECT_GT(controller.GetDaysSinceFirstRun(), 100000); // no overflow from the default
}

TEST_F(AppLifecycleTest, AFreshInstallIsNotAnUpdateAndWipesNothing) {
    WriteWipeThreshold(running);
    SaveInDomain("Upgrades");
    auto start = StartOnce();
    // With nothing stored, the running version is reported as the last run. It isn't lower than
    // itself or than the threshold, so the saved domain survives.
    EXPECT_EQ(start->controller.lastRunAppVersion(), running);
    EXPECT_FALSE(start->controller.isLastRunAppVersionLower());
    EXPECT_FALSE(start->controller.isLastRunSavesWiped());
    EXPECT_TRUE(DomainSaved("Upgrades"));
    EXPECT_EQ(StoredLastRun(), running);
}

// An update from an older version below the threshold wipes the named domains once, through the save
// layer: their values are gone from memory too, the default file stays, the running version is stored
// and the next start wipes nothing.
TEST_F(AppLifecycleTest, AnUpdateFromBelowTheThresholdWipesTheNamedDomainsOnce) {
    WriteWipeThreshold(running);
    StoreLastRun("0.0.1");
    SaveInDomain("Upgrades");
    // Saved without file settings, this goes to the default file, which lies outside the "Saves"
    // folder and so must survive the wipe.
    SaveFile::Save("Level", 12);
    auto start = StartOnce();
    EXPECT_TRUE(start->controller.isLastRunAppVersionLower());
    EXPECT_TRUE(start->controller.isLastRunSavesWiped());
    EXPECT_EQ(start->controller.lastRunAppVersion(), "0.0.1");
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "Last run saves were wiped"));
    EXPECT_FALSE(DomainSaved("Upgrades"));
    // The key lookup above could be answered from memory, so the file itself is checked on disk
    // too.
    EXPECT_FALSE(fs::exists(base / "Saves" / "Upgrades.data"));
    EXPECT_EQ(SaveFile::Load("Level", 0), 12);
    EXPECT_EQ(StoredLastRun(), running);

    // The first start's warning would still be found by the last check, so the log is emptied. The
    // domain is saved again to give a wrong second wipe something to delete.
    log.Clear();
    SaveInDomain("Upgrades");
    auto next = StartOnce();
    EXPECT_FALSE(next->controller.isLastRunAppVersionLower());
    EXPECT_FALSE(next->controller.isLastRunSavesWiped());
    EXPECT_TRUE(DomainSaved("Upgrades"));
    EXPECT_FALSE(log.Contains(Log::Level::Warning, "Last run saves were wiped"));
}

TEST_F(AppLifecycleTest, WhatTheThresholdDecides) {
    struct Case {
        std::string name;
        std::string threshold;
        std::string lastRun;
        bool folder;
        bool wiped;
    };
    // Built from the running version's first two numbers. For a running 1.4.2 the last run is
    // "1.4" and the threshold "1.4.0": CompareVersions calls them equal and nothing is wiped,
    // while AppVersion::Compare would call the last run lower.
    const std::string twoPart =
        std::to_string(AppVersion::major()) + "." + std::to_string(AppVersion::minor());
    const Case cases[] = {
        {"no threshold", "", "0.0.1", true, false},
        {"last run at the threshold", running, running, true, false},
        {"no folder to wipe", running, "0.0.1", false, false},
        // A last run written with two numbers is the same version as its ".0" form.
        {"two-part last run", twoPart + ".0", twoPart, true, false},
        {"last run just below", "0.0.2", "0.0.1", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteWipeThreshold(c.threshold);
        // Clears what the previous case left, so that a surviving domain can only be this case's
        // own.
        SaveFile::DeleteFolder("Saves");
        StoreLastRun(c.lastRun);
        if (c.folder) {
            SaveInDomain("Upgrades");
        } else {
            // Storing the last run has just made the folder again, since that version is kept in
            // Saves/App.data. It is deleted once more so that the start finds no folder, and no
            // stored version either.
            SaveFile::DeleteFolder("Saves");
        }
        auto start = StartOnce();
        EXPECT_EQ(start->controller.isLastRunSavesWiped(), c.wiped);
        // The domain is there afterwards only if this case saved it and the start didn't wipe it.
        EXPECT_EQ(DomainSaved("Upgrades"), c.folder && !c.wiped);
        EXPECT_EQ(StoredLastRun(), running);
    }
}

TEST_F(AppLifecycleTest, AThresholdAboveTheRunningVersionIsWarnedOf) {
    // One major version up is above the running one whatever its other numbers are: 1.4.2 gives
    // "2.0".
    const std::string above = std::to_string(AppVersion::major() + 1) + ".0";
    WriteWipeThreshold(above);
    SaveInDomain("Upgrades");
    // No last run was stored, so the running version takes its place, and that is itself below the
    // threshold. This is how even a first start wipes here, unlike with a threshold equal to the
    // running version.
    auto start = StartOnce();
    EXPECT_TRUE(start->controller.isLastRunSavesWiped()); // as configured: every start wipes
    int warned = 0;
    for (const Log::Entry& entry : log.entries()) {
        // The wipe logs a warning of its own, so warnings are counted by their text and not just
        // by level. Each match adds 1.
        warned += entry.level == Log::Level::Warning &&
                  entry.message.find("is above the running version") != std::string::npos;
    }
    EXPECT_EQ(warned, 1);
    EXPECT_TRUE(log.Contains(Log::Level::Warning, above));
}

// The looped-levels reset after an update, from the levels module's settings.
class ResetProgressTest : public AppLifecycleTest {
protected:
    void SetUp() override {
        AppLifecycleTest::SetUp();
        Levels::RegisterLevelTypes();
    }

    // The collection refers to the same level object as many times as asked, because only the
    // number of levels matters to the reset. The target level is counted from 1 here, while the
    // saved level is an index from 0.
    void WriteLevels(const std::string& forVersion, int toLevel, int levels) {
        Write("Levels/Level", R"({"object": {"name": "Level"}})");
        std::string refs;
        for (int i = 0; i < levels; ++i) {
            refs += std::string(i == 0 ? "" : ", ") + "\"Levels/Level\"";
        }
        Write("Resources/Settings/Levels",
              R"({"type": "SimpleStoryLevelsCollection", "fields": {"_levelsRef": [)" + refs + "]}}");
        WriteModules({{"_levels", "LevelsGCSModule",
                       R"({"storyLevelsCollection": "Resources/Settings/Levels",
                           "resetProgressOfLoopedLevels": {"_commonValue": true},
                           "resetProgressForAppVersion": {"_commonValue": ")" +
                           forVersion + R"("}, "resetProgressToLevel": {"_commonValue": )" +
                           std::to_string(toLevel) + "}}"}});
    }
    // The stored level index after one start whose last run was the given version.
    int LevelAfterStart(const std::string& lastRun, int storedLevel) {
        // Both values are stored before the start, and the version controller is constructed
        // before the reset controller asks it about the update. The result is read through a new
        // property, so it is the saved value and not just the one held by the controller's
        // property.
        LevelNumSaveProperty().SetValue(storedLevel);
        StoreLastRun(lastRun);
        auto start = StartOnce();
        LevelNumSaveProperty level;
        ResetProgressOfLoopedLevelsController reset;
        reset.lastRunAppVersionController = &start->controller;
        reset.levelNumSaveProperty = &level;
        reset.Construct();
        return LevelNumSaveProperty().value();
    }
};

TEST_F(ResetProgressTest, AnUpdateToTheConfiguredVersionMovesAPlayerBackToTheLevel) {
    struct Case {
        std::string name;
        std::string forVersion;
        int toLevel;
        std::string lastRun;
        int stored;
        int expected;
        std::string log;
        Log::Level level;
    };
    // The configured level 5 becomes index 4: a stored 12 moves back to 4, and a stored 3 is
    // already lower and stays. The unset -1 becomes -2 and is refused. With 21 levels the last
    // index is 20, yet 21 is still accepted as the position just past the end, so level 22 works
    // and level 23, index 22, is refused.
    const Case cases[] = {
        {"passed the level", running, 5, "0.0.1", 12, 4, "Resetting is done.", Log::Level::Info},
        {"below the level", running, 5, "0.0.1", 3, 3, "Didn't reset levels, curr level is lower.",
         Log::Level::Info},
        {"no update", running, 5, running, 12, 12, "No need to reset progress.", Log::Level::Info},
        {"another version", "0.0.9", 5, "0.0.1", 12, 12,
         "Reset progress for app version in GameCoreSettings is not the same. Set correct version or disable "
         "the "
         "feature",
         Log::Level::Error},
        {"level left unset", running, -1, "0.0.1", 12, 12, "Can't reset to level -2. It isn't levels' range.",
         Log::Level::Error},
        {"one past the last level", running, 22, "0.0.1", 30, 21, "Resetting is done.", Log::Level::Info},
        {"beyond the levels", running, 23, "0.0.1", 30, 30,
         "Can't reset to level 22. It isn't levels' range.", Log::Level::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteLevels(c.forVersion, c.toLevel, 21);
        // Cases share some messages, such as "Resetting is done.", so an earlier case's entry
        // could otherwise satisfy the check below.
        log.Clear();
        EXPECT_EQ(LevelAfterStart(c.lastRun, c.stored), c.expected);
        EXPECT_TRUE(log.Contains(c.level, c.log));
    }
}

TEST_F(AppLifecycleTest, TheBackupCopiesTheDefaultFileOnlyAfterAnUpdate) {
    SaveFile::Save("Level", 3);
    const fs::path backup = base / "SaveFile.data.bak";
    // The start without an update has to come first: the backup file and the log entry made by the
    // other one stay, and would make a later check for their absence fail.
    for (const auto& [lastRun, made] : {std::pair{running, false}, std::pair{std::string("0.0.1"), true}}) {
        StoreLastRun(lastRun);
        auto start = StartOnce();
        SavesBackupController controller;
        controller.lastRunAppVersionController = &start->controller;
        controller.Construct();
        EXPECT_EQ(fs::exists(backup), made) << lastRun;
        EXPECT_EQ(log.Contains(Log::Level::Info, "Last run version is lower. Creating backup..."), made);
    }
}

// Remembers only the enabled switch and ignores every haptic call. It starts enabled, so finding
// it disabled after Construct proves that the controller passed the stored value on.
class FakeHaptics : public API::IHapticService {
public:
    bool enabled() const override { return _enabled; }
    void SetEnabled(bool value) override { _enabled = value; }
    bool playing() const override { return false; }
    void Selection() override {}
    void Success() override {}
    void Warning() override {}
    void Failure() override {}
    void LightImpact() override {}
    void MediumImpact() override {}
    void HeavyImpact() override {}
    void RigidImpact() override {}
    void SoftImpact() override {}

private:
    bool _enabled = true;
};

// The user's switches from the settings dialog persist for the features the module makes available.
TEST_F(AppLifecycleTest, UserSwitchesPersistOnlyForTheAvailableFeatures) {
    // Music and haptics are made available here and sounds are not; the joystick visibility is set
    // to None just below. The same kind of signal is later sent for all four, and only the first
    // two may be saved.
    WriteModules(
        {{"_userSettings", "UserSettingsGCSModule",
          R"({"availableMusic": {"_commonValue": true}, "availableHaptic": {"_commonValue": true}})"}});
    Write("Resources/Settings/JoystickSettings",
          R"({"type": "JoystickSettings", "fields": {"visibility": "None"}})");
    // Stored before the controller is constructed, since Construct is what hands the saved switch
    // to the service.
    SaveProperties::HapticEnabledSaveProperty().SetValue(false);

    OrvelSignals::SignalHub hub{"Scene"};
    FakeHaptics haptics;
    SaveProperties::MusicEnabledSaveProperty music;
    SaveProperties::SoundsEnabledSaveProperty sounds;
    SaveProperties::HapticEnabledSaveProperty haptic;
    SaveProperties::JoystickVisibilityByUserSaveProperty joystick;
    UserSettingsController controller;
    controller.hub = &hub;
    controller.hapticService = &haptics;
    controller.musicEnabledSaveProperty = &music;
    controller.soundsEnabledSaveProperty = &sounds;
    controller.hapticEnabledSaveProperty = &haptic;
    controller.joystickVisibilityByUserSaveProperty = &joystick;
    controller.Construct();
    EXPECT_FALSE(haptics.enabled()); // the stored switch reaches the service at once

    namespace Switches = Misc::OVSgnl::UserSettingsSignals;
    hub.Get<Switches::SwitchMusic>().Dispatch(false);
    hub.Get<Switches::SwitchSounds>().Dispatch(false);
    hub.Get<Switches::SwitchHaptic>().Dispatch(true);
    hub.Get<Switches::SwitchJoystickVisibility>().Dispatch(false);
    // The fallback given to Load is the opposite of the value sent, so for music and haptics the
    // expected result can only come from a real save. For sounds and the joystick the fallback
    // comes back, which shows that the sent false was not stored.
    EXPECT_FALSE(SaveFile::Load("Music", true));
    EXPECT_TRUE(SaveFile::Load("Sounds", true));
    EXPECT_TRUE(SaveFile::Load("Haptic", false));
    EXPECT_TRUE(haptics.enabled());
    EXPECT_TRUE(SaveFile::Load("JoystickVisibility", true));
    EXPECT_FALSE(SaveFile::KeyExists("JoystickVisibility"));

    // Ended with its scene: nothing more is heard.
    controller.Dispose();
    // Music is stored as false at this point, so a controller still listening would turn it to
    // true and be noticed.
    hub.Get<Switches::SwitchMusic>().Dispatch(true);
    EXPECT_FALSE(SaveFile::Load("Music", true));
}

} // namespace
