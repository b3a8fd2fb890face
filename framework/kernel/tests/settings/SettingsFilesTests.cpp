/*
 * Loads settings and config files, first broken ones and then the game's own, and checks both the
 * errors logged and the values that result. The tests on broken files start a log capture, load
 * the file, look for each expected error by file, field and problem, and then compare the number
 * of errors, so that an unexpected one fails too. They show that a bad field costs only itself:
 * the object still loads and its other fields are read. The last test registers the needed types,
 * moves the assets root to the game's folder and loads the files there whose class is registered.
 */
#include "SettingsTestFixture.h"

#include "framework/kernel/config/AssetRef.h"
#include "framework/kernel/config/BoosterDataConfig.h"
#include "framework/kernel/config/UpgradePropertyDataConfig.h"
#include "framework/kernel/config/UpgradesGroupDataConfig.h"
#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/kernel/settings/GameCoreSettings.h"
#include "framework/kernel/settings/GameCoreStartupSettings.h"
#include "framework/levels_economy/levels/LevelTypes.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

#include "framework/ui/UiFrameworkTypes.h"
#include <gmock/gmock.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace OrvelCore::Game::GameSettings;
using OrvelCore::Game::Configs::DataConfigs::BoosterDataConfig;
using OrvelCore::Game::Configs::DataConfigs::UpgradePropertyDataConfig;
using OrvelCore::Game::Configs::DataConfigs::Groups::UpgradesGroupDataConfig;
using testing::HasSubstr;

// Only entries of level Error are taken, in the order they were logged, so warnings and notes
// don't change the counts the tests compare.
std::vector<std::string> Errors(const Log::Capture& log) {
    std::vector<std::string> errors;
    for (const Log::Entry& entry : log.entries()) {
        if (entry.level == Log::Level::Error) {
            errors.push_back(entry.message);
        }
    }
    return errors;
}

// True when some error names the file and the field and says the problem.
bool HasError(const Log::Capture& log, const std::string& file, const std::string& field,
              const std::string& problem) {
    for (const std::string& error : Errors(log)) {
        // The field is searched for with its quotes, so it must be the full path: "enabled" alone
        // would not match an error about "upgrades.enabled". The three parts must be in the same
        // message.
        if (error.find(file) != std::string::npos && error.find("\"" + field + "\"") != std::string::npos &&
            error.find(problem) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class SettingsFiles : public SettingsTest::SettingsFixture {};

TEST_F(SettingsFiles, BadFieldsAreReportedAndKeepTheirDefaults) {
    // Has to be alive before the load, as the errors are logged while the file is being read.
    Log::Capture log;
    const auto settings = Engine::Resources::Load<GameCoreSettings>("Broken/GameCoreSettings");
    ASSERT_NE(settings, nullptr);
    const std::string file = FileOf("Resources/Broken/GameCoreSettings");

    EXPECT_TRUE(HasError(log, file, "unknownSection", "unknown field"));
    EXPECT_TRUE(HasError(log, file, "upgrades.enabled", "unknown field"));
    EXPECT_TRUE(HasError(log, file, "transitionOverlay.overlayConfig", "DataConfigs/Missing"));
    EXPECT_TRUE(HasError(log, file, "transitionOverlay.manager", "Templates/Missing"));
    EXPECT_TRUE(HasError(log, file, "controls.enableJoystick", "expected true or false"));
    EXPECT_TRUE(HasError(log, file, "controls.interactToPlay", "\"Tap\""));
    EXPECT_TRUE(HasError(log, file, "revive.countdownSec._commonValue", "expected a number"));
    EXPECT_TRUE(HasError(log, file, "themes.levelThemesStep", "an object of fields"));
    // One error for each of the eight checks above. A ninth, or a field reported twice, fails here
    // even though the checks pass.
    EXPECT_EQ(Errors(log).size(), 8u) << testing::PrintToString(Errors(log));

    EXPECT_EQ(settings->transitionOverlay.overlayConfig, nullptr);
    EXPECT_FALSE(settings->transitionOverlay.manager);
    EXPECT_FALSE(settings->controls.enableJoystick);
    EXPECT_EQ(settings->controls.interactToPlay, InteractToPlay::Down);
    // The code defaults of these two fields are 5 and 3, so the bad values left no trace.
    EXPECT_EQ(settings->revive.countdownSec.value(), 5.0f);
    EXPECT_EQ(settings->themes.levelThemesStep.value(), 3);
    // The good fields beside them are read.
    EXPECT_TRUE(settings->controls.enableSlideControl);
    // The default is 2, so the 4 was read from the file, in the same section as the bad countdown.
    EXPECT_EQ(settings->revive.startFromLevel.value(), 4);
    EXPECT_EQ(settings->upgrades.upgradesWindowId, "Upgrades");
}

TEST_F(SettingsFiles, BrokenReferencesInModulesAreReported) {
    Log::Capture log;
    // One load brings in the modules and the configs they name, so errors from several files end
    // up in this capture. Each is reported under the file that holds the bad field, not under the
    // central one.
    const auto settings = Engine::Resources::Load<GameCoreNewSettings>("Broken/Modules");
    ASSERT_NE(settings, nullptr);

    // A module file of another class is not taken.
    EXPECT_TRUE(HasError(log, FileOf("Resources/Broken/Modules"), "_boosters", "not a BoostersGCSModule"));
    // The slot stays empty, just as if no module had been named.
    EXPECT_FALSE(settings->IsBoostersModuleAdded());

    ASSERT_TRUE(settings->IsLevelsModuleAdded());
    EXPECT_TRUE(HasError(log, FileOf("Resources/Broken/Levels"), "storyLevelsCollection", "Levels/Missing"));
    EXPECT_EQ(settings->levels()->storyLevelsCollection.asset(), nullptr);
    // Off by default, so the rest of the levels module was read despite its missing collection.
    EXPECT_TRUE(settings->levels()->enableSkip.value());

    ASSERT_TRUE(settings->IsUIWindowsModuleAdded());
    EXPECT_TRUE(HasError(log, FileOf("Resources/Broken/Windows"), "templateRefs[0].templateRef",
                         "no asset at \"Windows/Missing\""));
    const auto& windows = settings->uiWindows()->templateRefs;
    // The entry with the missing window is not dropped from the list. It keeps its place and its
    // id and only its reference is empty, so the index in the error, templateRefs[0], still points
    // at the right entry.
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0].id, "LevelWin");
    EXPECT_TRUE(windows[0].templateRef.empty());
    EXPECT_EQ(windows[1].templateRef.path(), "Templates/Window");

    ASSERT_TRUE(settings->IsSoftCurrencyModuleAdded());
    const SoftCurrencyGCSModule* soft = settings->softCurrency();
    EXPECT_EQ(soft->currencyName, "Coins");
    EXPECT_TRUE(HasError(log, FileOf("Resources/Broken/SoftCurrency"), "template3D", "Templates/Missing"));
    EXPECT_FALSE(soft->template3D);
    // The donate button config loads, without its unknown pop-up class.
    EXPECT_TRUE(HasError(log, FileOf("DataConfigs/BrokenDonateButton"), "popUpTypeRef",
                         "no component class is registered as \"NoSuchPopUp\""));
    ASSERT_EQ(soft->donateButtonConfigs.size(), 1u);
    ASSERT_NE(soft->donateButtonConfigs[0], nullptr);
    EXPECT_TRUE(soft->donateButtonConfigs[0]->popUpTypeRef.empty());
    // The default is 10, so the 12 shows that the config was read around its bad field.
    EXPECT_EQ(soft->donateButtonConfigs[0]->maxFlyAmount, 12);
    // One error each from the central file, the levels, windows and soft currency modules, and the
    // donate button config.
    EXPECT_EQ(Errors(log).size(), 5u) << testing::PrintToString(Errors(log));
}

TEST_F(SettingsFiles, RecordsOfLaterLayersMustBeObjects) {
    Log::Capture log;
    const auto upgrade = Engine::Assets::Load<UpgradePropertyDataConfig>("DataConfigs/BrokenUpgrade");
    ASSERT_NE(upgrade, nullptr);
    const std::string file = FileOf("DataConfigs/BrokenUpgrade");
    EXPECT_TRUE(HasError(log, file, "priceConfig", "expected an object of fields"));
    EXPECT_TRUE(HasError(log, file, "maxLevel", "expected an integer"));
    EXPECT_EQ(Errors(log).size(), 2u) << testing::PrintToString(Errors(log));
    EXPECT_TRUE(upgrade->priceConfig.empty());
    // The good record is kept as the JSON fields it was written with, beside a priceConfig that
    // was turned down and left empty.
    EXPECT_EQ(upgrade->valueConfig.fields(), Engine::Json({{"startValue", 2}}));
    // The default of a new upgrade; the bad value in the file did not replace it.
    EXPECT_EQ(upgrade->maxLevel, -1);
    EXPECT_EQ(upgrade->id, "Speed");
}

TEST_F(SettingsFiles, DataConfigsReferToEachOtherByPath) {
    Log::Capture log;
    const auto group = Engine::Assets::Load<UpgradesGroupDataConfig>("DataConfigs/RaftUpgrades");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->Count(), 2);
    EXPECT_EQ((*group)[0]->maxLevel, 5);
    EXPECT_TRUE(group->Has("Capacity"));

    // A reference by path gives its asset only as the class it names.
    const OrvelCore::Game::Configs::AssetRef<BoosterDataConfig> booster(
        Engine::Assets::Load<Engine::Asset>("DataConfigs/Magnet").get());
    ASSERT_NE(booster.get(), nullptr);
    EXPECT_EQ(booster.get()->earnAmount, 2);
    // asset() gives whatever the reference holds, while get() gives null when that is not of the
    // named class. Such a mismatch logs nothing, as the empty log at the end shows, so callers
    // have to check get() themselves.
    const OrvelCore::Game::Configs::AssetRef<BoosterDataConfig> notABooster(
        Engine::Assets::Load<Engine::Asset>("DataConfigs/SpeedUpgrade").get());
    EXPECT_NE(notABooster.asset(), nullptr);
    EXPECT_EQ(notABooster.get(), nullptr);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(SettingsFiles, FileThatIsNotJsonGivesNothingAndSaysWhy) {
    Log::Capture log;
    // Unlike a bad field, text that can't be parsed leaves nothing to fill, so the load gives null
    // and logs a single error.
    EXPECT_EQ(Engine::Resources::Load<GameCoreStartupSettings>("Broken/NotJson"), nullptr);
    ASSERT_EQ(Errors(log).size(), 1u);
    EXPECT_THAT(Errors(log)[0], HasSubstr(FileOf("Resources/Broken/NotJson")));
    EXPECT_THAT(Errors(log)[0], HasSubstr("not valid JSON"));
}

TEST_F(SettingsFiles, ShippedSettingsLoadWithoutErrors) {
    // The currencies' fly animations are classes of the framework's UI.
    OrvelCore::Game::UI::RegisterUiFrameworkTypes();
    // From here on paths are looked up in the game's own folder, so it has to come before the
    // first def() below.
    UseAssetsRoot(SettingsTest::SourceFolder() / "GameCore");
    // The levels module names the game's story levels.
    OrvelCore::Game::Levels::RegisterLevelTypes();
    // Started after the registrations and the change of root, so only what the loading logs is
    // counted.
    Log::Capture log;
    GameCoreNewSettings* central = GameCoreNewSettings::def();
    ASSERT_NE(central, nullptr);
    ASSERT_NE(GameCoreSettings::def(), nullptr);
    ASSERT_NE(GameCoreStartupSettings::def(), nullptr);
    EXPECT_NE(GameCoreSettings::def()->transitionOverlay.overlayConfig, nullptr);
    // The framework's own settings among the game's (the higher layers' are the start-up's test).
    std::size_t frameworkSettings = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SettingsTest::SourceFolder() /
                                                                           "GameCore/Resources/Settings")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream file(entry.path());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const std::optional<Engine::Json> document = Engine::Json::TryParse(text);
        ASSERT_TRUE(document.has_value()) << entry.path();
        const Engine::Json* type = document->Find("type");
        // Skips files with no type, with a type that is not a text, or with a class that is not
        // registered here. The order matters: the pointer is tested before it is used, and the
        // text is read only once it is known to be one.
        if (type == nullptr || !type->isString() ||
            Engine::AssetRegistry::Find(type->get<std::string>()) == nullptr) {
            continue;
        }
        // A file Settings/Modules/Levels.json under Resources becomes the path
        // "Settings/Modules/Levels": the folder and the name without its extension. generic_string
        // keeps forward slashes on Windows too, as resource paths use them.
        const std::filesystem::path relative =
            std::filesystem::relative(entry.path(), SettingsTest::SourceFolder() / "GameCore/Resources");
        EXPECT_NE(Engine::Resources::Load<Engine::Asset>(
                      (relative.parent_path() / relative.stem()).generic_string()),
                  nullptr)
            << relative;
        ++frameworkSettings;
    }
    // Guards against a loop that skipped nearly everything and so proved nothing; at least four
    // files must have been loaded.
    EXPECT_GT(frameworkSettings, 3u);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SettingsTest::SourceFolder() /
                                                                           "GameCore/DataConfigs")) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        // Configs of the upper layers' classes (products, say) are theirs to load.
        std::ifstream file(entry.path());
        // The whole file is read into a text first, so that one that is not JSON stops the test
        // with its path.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const std::optional<Engine::Json> document = Engine::Json::TryParse(text);
        ASSERT_TRUE(document.has_value()) << entry.path();
        const Engine::Json* type = document->Find("type");
        if (type == nullptr || !type->isString() ||
            Engine::AssetRegistry::Find(type->get<std::string>()) == nullptr) {
            continue;
        }
        // Relative to GameCore itself, so the path keeps its first folder, as in
        // "DataConfigs/Magnet". The resource paths above start below Resources instead.
        const std::filesystem::path relative =
            std::filesystem::relative(entry.path(), SettingsTest::SourceFolder() / "GameCore");
        const std::string path = (relative.parent_path() / relative.stem()).generic_string();
        EXPECT_NE(Engine::Assets::Load<Engine::Asset>(path), nullptr) << path;
    }
    // A file can load and still have bad fields, as the tests above show, so a result that is not
    // null is not enough. This comes after both loops to cover the errors of either.
    EXPECT_TRUE(Errors(log).empty()) << testing::PrintToString(Errors(log));
    // The framework features this game uses have their modules.
    EXPECT_TRUE(central->IsLevelsModuleAdded());
    EXPECT_TRUE(central->IsUIWindowsModuleAdded());
    EXPECT_TRUE(central->IsSoftCurrencyModuleAdded());
    EXPECT_TRUE(central->IsPopUpsModuleAdded());
}

} // namespace
