/*
 * Runs value providers as real components: each is added to a scene object and injected from a
 * container whose upgrade source is a test double. Giving a provider a config makes it ask that
 * source for the model, which the tests then fetch from source.models to upgrade it and compare.
 * The shared config grows by 1 per level from 2.5, so int reads show truncation and float reads
 * the exact value.
 */
#include "framework/kernel/tests/save/SaveTestFixture.h"

#include "framework/kernel/balance/BalanceTypes.h"
#include "framework/kernel/balance/SetValueProviders.h"
#include "framework/kernel/balance/UpgradeValueProviders.h"
#include "framework/kernel/models/UpgradePropertyModel.h"
#include "framework/test_support/TestUpgradeSource.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/engine/assets/TypeRegistry.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

namespace {

using namespace OrvelCore::Game::Balance;
using OrvelCore::Game::Configs::DataConfigs::UpgradePropertyDataConfig;
using OrvelCore::Game::Models::UpgradePropertyModel;

class ValueProviderTest : public SaveTests::SaveTestFixture {
protected:
    void SetUp() override {
        SaveTestFixture::SetUp();
        // The providers are filled as their registered classes.
        RegisterBalanceTypes();
        config.id = "Capacity";
        // No upper limit, so the tests can upgrade freely.
        config.maxLevel = -1;
        config.valueConfig = {Engine::Json::Parse(R"({"formula": "Plus", "start": 2.5, "step": 1})"),
                              "Upgrade.json"};
        container.Bind<IUpgradeModelSource>().FromInstance(static_cast<IUpgradeModelSource*>(&source));
    }
    void TearDown() override {
        // The world goes first, while the models that its providers point to still exist; the
        // models then go before the base fixture is torn down.
        world.Shutdown();
        source.models.clear();
        SaveTestFixture::TearDown();
    }
    template <typename T>
    T& Injected() {
        // The component belongs to its scene object, so the reference must not be used after the
        // world shuts down. Inject is called by hand.
        T* provider = Engine::SceneObject::Create("Provider")->AddComponent<T>();
        container.Inject(*provider);
        return *provider;
    }

    Engine::World world;
    Di::Container container{"Scene"};
    FrameworkTesting::TestUpgradeSource source;
    UpgradePropertyDataConfig config;
};

// A getter, once set, wins over the stored number and is called again on each read: 10, then 20.
// SetValue(5) does not displace it, so the next read is 30, not 5.
TEST_F(ValueProviderTest, SetKindsGiveTheirNumberOrTheirGetter) {
    auto& ints = Injected<SetIntValueProvider>();
    EXPECT_EQ(ints.value(), 0);
    ints.SetValue(4);
    EXPECT_EQ(ints.value(), 4);
    EXPECT_EQ(std::any_cast<int>(ints.valueRaw()), 4);
    int calls = 0;
    ints.SetValueGetter([&calls] { return ++calls * 10; });
    EXPECT_EQ(ints.value(), 10);
    EXPECT_EQ(ints.value(), 20);
    ints.SetValue(5);
    EXPECT_EQ(ints.value(), 30);

    auto& floats = Injected<SetFloatValueProvider>();
    floats.SetValue(1.5f);
    // any_cast needs the exact type, so this would throw if valueRaw held a double.
    EXPECT_FLOAT_EQ(std::any_cast<float>(floats.valueRaw()), 1.5f);
}

TEST_F(ValueProviderTest, AnUpgradeProviderFollowsTheModelOrItsCustomLevel) {
    auto& provider = Injected<UpgradeIntValueProvider>();
    provider.SetConfig(config);
    UpgradePropertyModel& model = *source.models.at("Capacity");
    model.TryUpgrade();
    model.TryUpgrade(); // level 3: 4.5
    EXPECT_EQ(provider.value(), 4);
    // Level 5 is 2.5 + 4 = 6.5, read as 6. The custom level belongs to the provider alone, so the
    // model stays at level 3 and its next upgrade leaves this reading unchanged.
    provider.SetCustomUpgradeLevel(5);
    EXPECT_EQ(provider.value(), model.GetValueInt(5));
    EXPECT_EQ(provider.value(), 6);
    model.TryUpgrade();
    EXPECT_EQ(provider.value(), 6);
    provider.ResetCustomUpgradeLevel();
    // The model has meanwhile reached level 4: 2.5 + 3 = 5.5, read as 5.
    EXPECT_EQ(provider.value(), 5);

    // Without a limit the maximum level is -1, which means the current level.
    provider.SetCustomUpgradeLevelToMax();
    EXPECT_EQ(provider.customUpgradeLevel(), -1);
    EXPECT_EQ(provider.value(), 5);

    auto& floats = Injected<UpgradeFloatValueProvider>();
    floats.SetModel(&model);
    EXPECT_FLOAT_EQ(floats.value(), 5.5f);
    floats.SetCustomUpgradeLevel(1);
    EXPECT_FLOAT_EQ(floats.value(), 2.5f);
}

// Without a model a read gives 0 and logs one error. A config whose model cannot be had is logged
// too, but the provider keeps the model it had before.
TEST_F(ValueProviderTest, AMissingModelIsLoggedAndReadsAsZero) {
    auto& provider = Injected<UpgradeFloatValueProvider>();
    Log::Capture log;
    EXPECT_FLOAT_EQ(provider.value(), 0.0f);
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);

    provider.SetConfig(config);
    UpgradePropertyDataConfig unknown;
    unknown.id = "Unknown";
    provider.SetConfig(unknown);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Didn't get upgrade model for Unknown"));
    EXPECT_EQ(provider.model(), source.models.at("Capacity").get());
}

TEST_F(ValueProviderTest, TheUpgradeKindsFollowTheirAuthoredUpgradeFromInjection) {
    auto& provider = Injected<TheUpgradeIntValueProvider>();
    // The first injection found no authored upgrade, so there is no model. Injecting again after
    // the field is set performs the lookup, with no SetConfig call.
    EXPECT_EQ(provider.model(), nullptr);
    provider._upgradeConfig = OrvelCore::Game::Configs::AssetRef<UpgradePropertyDataConfig>(&config);
    container.Inject(provider);
    ASSERT_NE(provider.model(), nullptr);
    EXPECT_EQ(provider.model()->id(), "Capacity");
    EXPECT_EQ(provider.value(), 2);
}

TEST_F(ValueProviderTest, ProvidersAreRegisteredWithTheirAuthoredFields) {
    // SetUp has already registered these types, so this second call also checks that repeating it
    // does no harm.
    RegisterBalanceTypes();
    const auto* entry = Engine::ComponentRegistry::Find("SetFloatValueProvider");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->fieldNames(), (std::vector<std::string>{"_value"}));
    ASSERT_NE(Engine::ComponentRegistry::Find("TheUpgradeFloatValueProvider"), nullptr);
    EXPECT_EQ(Engine::ComponentRegistry::Find("TheUpgradeFloatValueProvider")->fieldNames(),
              (std::vector<std::string>{"_upgradeConfig"}));
}

} // namespace
