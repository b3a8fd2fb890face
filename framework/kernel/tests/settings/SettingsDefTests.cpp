/*
 * Checks how def() finds, keeps and forgets a settings asset. The first access loads it from the
 * resources, and later ones in the same world give the same object until it is reset or unloaded.
 * A failed lookup is not remembered. The tests move the resources root or write a file between two
 * accesses to tell a kept object from a new load.
 */
#include "SettingsTestFixture.h"

#include "framework/kernel/settings/FeverSettings.h"
#include "framework/kernel/settings/GameCoreSettings.h"
#include "framework/kernel/settings/Settings.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace KernelTest::Deep {

// A game's settings class in a namespace of its own, with no registration: def registers it.
class GameplaySettings : public OrvelCore::Game::GameSettings::Settings<GameplaySettings> {
public:
    // Differs from the 4.5 the test expects, so a match proves that the file was read.
    float speed = 1.0f;
    static void Describe(
        Engine::ClassInfo<GameplaySettings, OrvelCore::Game::GameSettings::Settings<GameplaySettings>>& c) {
        c.Name("GameplaySettings").Field("speed", &GameplaySettings::speed);
    }
};

} // namespace KernelTest::Deep

namespace {

using namespace OrvelCore::Game::GameSettings;

class SettingsDef : public SettingsTest::SettingsFixture {};

TEST_F(SettingsDef, LoadsOnceAndKeepsTheAsset) {
    GameCoreSettings* first = Settings<GameCoreSettings>::def();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->upgrades.upgradesWindowId, "Upgrades");
    EXPECT_EQ(GameCoreSettings::def(), first);

    // With the resources gone the cached asset is still given: they are not asked again.
    Engine::Resources::SetRoot(root() / "Empty");
    EXPECT_EQ(GameCoreSettings::def(), first);
}

TEST_F(SettingsDef, EachWorldKeepsItsOwnCopyAndTheResetForgetsIt) {
    GameCoreSettings* ofFixtureWorld = GameCoreSettings::def();
    ASSERT_NE(ofFixtureWorld, nullptr);
    {
        // Becomes the current world while it lives. When the block ends, def() answers for the
        // fixture's world again, with the object it had before.
        Engine::World other;
        GameCoreSettings* ofOther = GameCoreSettings::def();
        ASSERT_NE(ofOther, nullptr);
        EXPECT_NE(ofOther, ofFixtureWorld);
    }
    EXPECT_EQ(GameCoreSettings::def(), ofFixtureWorld);

    Engine::Resources::SetRoot(root() / "Empty");
    GameCoreSettings::ResetDef();
    EXPECT_EQ(GameCoreSettings::def(), nullptr) << "after the reset the resources are asked again";
}

// A miss is neither kept nor logged, so a file written after two failed accesses is found by the
// third.
TEST_F(SettingsDef, MissingAssetIsLookedForOnEveryAccess) {
    Log::Capture log;
    EXPECT_EQ(FeverSettings::def(), nullptr);
    EXPECT_EQ(FeverSettings::def(), nullptr);
    EXPECT_TRUE(log.entries().empty());

    WriteFile("Resources/Settings/FeverSettings", R"({"fields": {"coolingTime": 3}})");
    FeverSettings* fever = FeverSettings::def();
    ASSERT_NE(fever, nullptr);
    // Comes from the file; gainFactor is not in it and keeps its default of 0.1.
    EXPECT_EQ(fever->coolingTime, 3.0f);
    EXPECT_EQ(fever->gainFactor, 0.1f);
}

TEST_F(SettingsDef, UnloadedAssetCountsAsMissing) {
    GameCoreSettings* first = GameCoreSettings::def();
    ASSERT_NE(first, nullptr);
    Engine::Assets::UnloadAll();
    // Written after the unload, so "Shop" can only come from a second read; the first object held
    // "Upgrades".
    WriteFile("Resources/Settings/GameCoreSettings",
              R"({"fields": {"upgrades": {"upgradesWindowId": "Shop"}}})");
    GameCoreSettings* reloaded = GameCoreSettings::def();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->upgrades.upgradesWindowId, "Shop");
}

TEST_F(SettingsDef, PathUsesTheSimpleClassName) {
    // The namespaces are dropped, so the class is looked up as plain "GameplaySettings".
    EXPECT_EQ(SimpleTypeName(typeid(KernelTest::Deep::GameplaySettings)), "GameplaySettings");
    KernelTest::Deep::GameplaySettings* settings = KernelTest::Deep::GameplaySettings::def();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->speed, 4.5f);
    EXPECT_EQ(settings->name(), "GameplaySettings");
}

} // namespace
