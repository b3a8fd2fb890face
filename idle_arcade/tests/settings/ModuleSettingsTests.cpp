/*
 * Reads five settings objects through their static `def()` and compares their fields with literal
 * values. The fixture registers the module's types, points the resource root at the
 * `GameCore/Resources` folder under the source folder, and puts the earlier root back when the
 * test ends. The root is shared through `Engine::Resources`, so the test body has to run between
 * those two changes.
 */
#include "framework/kernel/settings/Settings.h"
#include "idle_arcade/IdleArcadeTypes.h"
#include "idle_arcade/settings/GraduallyPayingSettings.h"
#include "idle_arcade/settings/IdleArcadeSettings.h"
#include "idle_arcade/settings/InteractSettings.h"
#include "idle_arcade/settings/SnakeRunFollowSettings.h"
#include "idle_arcade/settings/VisitorSettings.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/World.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace OrvelSDK::Modules::IdleArcade::ModuleSettings;

// Without `OV_TEST_SOURCE_DIR` the folder is `.`, the working directory, so the run then has to
// start in the source folder for `GameCore/Resources` to be found.
std::filesystem::path SourceFolder() {
    const char* source = std::getenv("OV_TEST_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".");
}

// The game's shipped settings of the module, read as the game reads them.
class ModuleSettings : public ::testing::Test {
protected:
    ModuleSettings() {
        OrvelSDK::Modules::IdleArcade::RegisterIdleArcadeTypes();
        // Saved before `SetRoot` replaces it; in the other order the destructor would put this
        // fixture's own folder back, and later tests in the process would read from it.
        previous = Engine::Resources::root();
        Engine::Resources::SetRoot(SourceFolder() / "GameCore/Resources");
    }
    ~ModuleSettings() override { Engine::Resources::SetRoot(previous); }

    Engine::World world;
    std::filesystem::path previous;
};

// The shipped assets keep the code's defaults, and each reads without a message.
TEST_F(ModuleSettings, TheShippedAssetsHoldTheDefaults) {
    // Created ahead of the first `def()` call so that messages logged while the settings are read
    // count in the check below.
    Log::Capture log;
    const InteractSettings* interact = InteractSettings::def();
    const GraduallyPayingSettings* paying = GraduallyPayingSettings::def();
    const IdleArcadeSettings* module = IdleArcadeSettings::def();
    const VisitorSettings* visitors = VisitorSettings::def();
    const SnakeRunFollowSettings* snake = SnakeRunFollowSettings::def();
    // `ASSERT_NE` ends the test at a null pointer, because the checks further down dereference all
    // five.
    ASSERT_NE(interact, nullptr);
    ASSERT_NE(paying, nullptr);
    ASSERT_NE(module, nullptr);
    ASSERT_NE(visitors, nullptr);
    ASSERT_NE(snake, nullptr);
    EXPECT_EQ(log.entries().size(), 0u);

    // Fractions such as 0.3 have no exact float form; `EXPECT_FLOAT_EQ` accepts a difference of up
    // to 4 units in the last place, while the ints, bools, enums and pointers are compared
    // exactly.
    EXPECT_FLOAT_EQ(interact->addingProductDuration, 0.3f);
    EXPECT_FLOAT_EQ(interact->interactTimeout, 1.0f);
    EXPECT_FLOAT_EQ(interact->repeatTimeout, 0.3f);
    EXPECT_FALSE(interact->enableDropAll);

    EXPECT_FLOAT_EQ(paying->timeout, 0.1f);
    EXPECT_EQ(paying->minRate, 1);
    EXPECT_FLOAT_EQ(paying->maxDuration, 2.0f);
    EXPECT_FLOAT_EQ(paying->dropRadius, 0.5f);
    EXPECT_FLOAT_EQ(paying->startRandomAngle, 60.0f);

    EXPECT_EQ(module->confettiVfxId, "");
    EXPECT_EQ(module->processingIcon.asset(), nullptr);
    EXPECT_FALSE(module->mainCharacter.enableSpawnSpots.value());
    EXPECT_FALSE(module->mainCharacter.allowToPayWhenHoldingProducts);
    EXPECT_FALSE(module->mainCharacter.moveAwayFromCenterWhenPaying);
    EXPECT_FLOAT_EQ(module->popUpAppearDuration, 0.3f);
    EXPECT_EQ(module->popUpAppearEase, Tween::Ease::OutQuad);
    EXPECT_FLOAT_EQ(module->popUpDisappearDuration, 0.3f);
    EXPECT_EQ(module->popUpDisappearEase, Tween::Ease::InBack);
    EXPECT_FLOAT_EQ(module->popUpMinRepeatInterval, 1.0f);
    EXPECT_EQ(module->forwardPointer, nullptr);
    EXPECT_EQ(module->downPointer, nullptr);
    EXPECT_EQ(module->defaultPaymentConfig.asset(), nullptr);

    EXPECT_EQ(visitors->defaultVisitorTemplate, nullptr);
    EXPECT_EQ(visitors->spawnTimeMinMax, Engine::Vector2(0, 0));
    EXPECT_EQ(visitors->spawnAmountAtOnceMinMax, Engine::Vector2Int(0, 0));
    EXPECT_EQ(visitors->spawnAmountAtOnceDelayBetweenEachMinMax, Engine::Vector2(0, 0));
    EXPECT_EQ(visitors->maxAmountWaitVisitors, 10);
    EXPECT_FLOAT_EQ(visitors->runningSpeed, 4.0f);
    EXPECT_FLOAT_EQ(visitors->walkingSpeed, 2.0f);

    EXPECT_FLOAT_EQ(snake->distance, 0.0f);
    EXPECT_FLOAT_EQ(snake->speed, 0.0f);
}

} // namespace
