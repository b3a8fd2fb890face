/*
 * Checks the framework's ready-made save properties against literal keys, domains and defaults,
 * and a runtime flag that is true while it has holders. The file-backed tests run on the shared
 * fixture, whose Stored helper looks a key up in a save file, so a write can be confirmed without
 * going back through the property that made it. The runtime flag takes no key or domain and is
 * tested without the fixture.
 */
#include "framework/kernel/tests/save/SaveTestFixture.h"

#include "framework/kernel/save/properties/FrameworkSaveProperties.h"
#include "framework/kernel/save/runtime/AuditedBoolRuntimeProperty.h"

namespace SaveTests {
namespace {

using namespace OrvelCore::Game::SaveProperties;
using OrvelCore::Game::RuntimeProperties::IsTutorialActiveRuntimeProperty;

using FrameworkSaveKeyTest = SaveTestFixture;

TEST_F(FrameworkSaveKeyTest, AFreshInstallationReadsTheDefaults) {
    // The version has to be set first: with nothing stored, the last-run version property answers
    // with the application's current version.
    Engine::Application::SetVersion("2.3.4");
    EXPECT_EQ(LevelNumSaveProperty().value(), 0);
    EXPECT_EQ(LevelPrevPlayedIndexSaveProperty().value(), -1);
    EXPECT_TRUE(LevelPrevPlayedIndexWinSaveProperty().value());
    EXPECT_EQ(GameComplexityTunerBiasSaveProperty().value(), 1.0f);
    EXPECT_TRUE(MusicEnabledSaveProperty().value());
    EXPECT_TRUE(SoundsEnabledSaveProperty().value());
    EXPECT_TRUE(HapticEnabledSaveProperty().value());
    EXPECT_TRUE(JoystickVisibilityByUserSaveProperty().value());
    EXPECT_EQ(FirstRunDateTimeSaveProperty().value(), OrvelCore::Tools::DateTime::min());
    EXPECT_EQ(LastRunAppVersionSaveProperty().value(), "2.3.4");
}

TEST_F(FrameworkSaveKeyTest, KeysAndDomains) {
    // The keys are spelled out because stored data is found by them. A changed key would read as
    // absent and silently give the default.
    const std::pair<std::string, std::string> keys[] = {
        {LevelNumSaveProperty().key(), "Level"},
        {LevelPrevPlayedIndexSaveProperty().key(), "LevelPrevPlayed"},
        {LevelPrevPlayedIndexWinSaveProperty().key(), "LevelPrevPlayedWin"},
        {GameComplexityTunerBiasSaveProperty().key(), "GameComplexityTunerBias"},
        {MusicEnabledSaveProperty().key(), "Music"},
        {SoundsEnabledSaveProperty().key(), "Sounds"},
        {HapticEnabledSaveProperty().key(), "Haptic"},
        {JoystickVisibilityByUserSaveProperty().key(), "JoystickVisibility"},
        {FirstRunDateTimeSaveProperty().key(), "FirstRun"},
        {LastRunAppVersionSaveProperty().key(), "LastRunAppVersion"},
    };
    for (const auto& [key, expected] : keys) {
        EXPECT_EQ(key, expected);
    }
    EXPECT_EQ(FirstRunDateTimeSaveProperty().domain(), "App");
    EXPECT_EQ(LastRunAppVersionSaveProperty().domain(), "App");
    EXPECT_EQ(LevelNumSaveProperty().domain(), std::nullopt);

    const auto now = std::chrono::system_clock::now();
    FirstRunDateTimeSaveProperty().SetValue(now);
    LastRunAppVersionSaveProperty().SetValue("1.0");
    LevelNumSaveProperty().SetValue(12);
    EXPECT_EQ(Stored("FirstRun", OrvelCore::Tools::DateTime::min(), "Saves/App.data"), now);
    EXPECT_EQ(Stored("LastRunAppVersion", std::string(), "Saves/App.data"), "1.0");
    EXPECT_EQ(Stored("Level", 0), 12);
    // The fallback 0 shows that the 12 went to the default file and did not land in App.data as
    // well.
    EXPECT_EQ(Stored("Level", 0, "Saves/App.data"), 0);
}

TEST(AuditedBoolRuntimeProperty, AnnouncesTheFirstHolderAndTheLastRelease) {
    IsTutorialActiveRuntimeProperty tutorial;
    std::vector<bool> heard;
    tutorial.onChange.On([&](bool value) { heard.push_back(value); });
    int a = 0;
    int b = 0;
    EXPECT_FALSE(tutorial.value());
    tutorial.On(&a);
    tutorial.On(&b);
    tutorial.Off(&a);
    EXPECT_TRUE(tutorial.value());
    EXPECT_EQ(heard, std::vector<bool>{true});
    tutorial.Off(&b);
    EXPECT_FALSE(tutorial.value());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // Notices follow the holders left after a call, not a change of value. With a as sole holder,
    // the repeated On(&a) announces true again, while Off(&b) is silent because a still holds the
    // flag.
    tutorial.On(&a);
    tutorial.On(&a);
    tutorial.Off(&b);
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, true}));
    tutorial.Off(&a);
    // With no holder left, another release announces false again, so listeners must tolerate
    // repeats.
    tutorial.Off(&a);
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true, true, false, false}));
}

} // namespace
} // namespace SaveTests
