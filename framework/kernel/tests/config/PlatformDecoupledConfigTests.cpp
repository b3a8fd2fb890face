/*
 * Checks which of its values a platform config returns: a runtime value first, then the running
 * platform's value if decoupled, otherwise the common one. Configs are filled through their field
 * tables as authored data would be, and the platform is switched through Application, which the
 * fixture resets after each test.
 */
#include "framework/kernel/config/PlatformDecoupledConfigs.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/assets/FieldTable.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::RuntimePlatform;
using OrvelCore::Game::Configs::BoolPlatformDecoupledConfig;
using OrvelCore::Game::Configs::IntPlatformDecoupledConfig;
using OrvelCore::Game::Configs::StringPlatformDecoupledConfig;

// Keys absent from fields leave the given config's values in place, so a test can start from a
// constructor value or add one field to an earlier config. The config is a copy; the caller's own
// stays unchanged.
template <typename Config>
Config Read(const Engine::Json& fields, Config config = Config()) {
    Engine::ReadContext context("test.json");
    Engine::FieldsOf<Config>().Read(fields, config, context);
    return config;
}

class PlatformDecoupledConfigTest : public testing::Test {
protected:
    // The platform is shared by the whole process, so without this a test would leave its platform
    // to the next.
    void TearDown() override { Engine::Application::Reset(); }
};

TEST_F(PlatformDecoupledConfigTest, CommonValueUnlessDecoupled) {
    // Every platform field differs from the common value; only decoupling makes them count.
    const Engine::Json platformValues = {{"_androidValue", false},
                                         {"_iosValue", false},
                                         {"_webGlValue", false},
                                         {"_editorValue", false},
                                         {"_decoupledEditorValue", true}};
    const BoolPlatformDecoupledConfig common = Read(platformValues, BoolPlatformDecoupledConfig(true));
    EXPECT_TRUE(common.value());

    // Only _decoupled is added, so the change from true to false comes from that flag alone.
    // _decoupledEditorValue has no effect without it.
    Engine::Json decoupledFields = platformValues;
    decoupledFields["_decoupled"] = true;
    const BoolPlatformDecoupledConfig decoupled = Read(decoupledFields, BoolPlatformDecoupledConfig(true));
    EXPECT_FALSE(decoupled.value()) << "the engine runs as Android";
}

TEST_F(PlatformDecoupledConfigTest, DecoupledValueFollowsTheRunningPlatform) {
    // Five different numbers, so the result tells which field was read.
    const IntPlatformDecoupledConfig config = Read<IntPlatformDecoupledConfig>({{"_commonValue", 1},
                                                                                {"_androidValue", 2},
                                                                                {"_iosValue", 3},
                                                                                {"_webGlValue", 4},
                                                                                {"_editorValue", 5},
                                                                                {"_decoupled", true}});
    struct Case {
        RuntimePlatform platform;
        int expected;
    };
    // Without a value of its own the editor stands in for the phone.
    for (const Case& c : {Case{RuntimePlatform::Android, 2}, Case{RuntimePlatform::IOS, 3},
                          Case{RuntimePlatform::WebGL, 4}, Case{RuntimePlatform::Editor, 2}}) {
        Engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(config.value(), c.expected) << Engine::RuntimePlatformName(c.platform);
    }
    // The loop ended on Editor, so that platform is still running here. The added flag switches
    // the result from Android's 2 to the editor's own 5.
    const IntPlatformDecoupledConfig ownEditorValue = Read({{"_decoupledEditorValue", true}}, config);
    EXPECT_EQ(ownEditorValue.value(), 5);
}

TEST_F(PlatformDecoupledConfigTest, RuntimeValueOverridesUntilReset) {
    BoolPlatformDecoupledConfig config =
        Read<BoolPlatformDecoupledConfig>({{"_androidValue", true}, {"_decoupled", true}});
    ASSERT_TRUE(config.value());
    // False is a real override, not a sign that none is set; it hides the Android value until the
    // reset.
    config.SetRuntimeValue(false);
    EXPECT_FALSE(config.value());
    config.ResetRuntimeValue();
    EXPECT_TRUE(config.value());

    // Overriding works without decoupling too, and the reset returns to the common value.
    StringPlatformDecoupledConfig text("common");
    text.SetRuntimeValue("remote");
    EXPECT_EQ(text.value(), "remote");
    text.ResetRuntimeValue();
    EXPECT_EQ(text.value(), "common");
}

TEST_F(PlatformDecoupledConfigTest, FormerNameOfTheCommonValueLoadsIntoIt) {
    Log::Capture log;
    const IntPlatformDecoupledConfig config = Read<IntPlatformDecoupledConfig>({{"_defaultValue", 7}});
    EXPECT_EQ(config.value(), 7);
    // Loading by the older key is silent: not even a warning is logged.
    EXPECT_TRUE(log.entries().empty());
}

} // namespace
