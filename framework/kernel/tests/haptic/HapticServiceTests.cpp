/*
 * Checks the haptic service against the play record that the platform's Haptics layer keeps, so no
 * device is needed. The fixture resets that static record around each test. A test then constructs
 * a service, calls it, and reads back which kinds were played and whether the service counts
 * itself as playing. Stop reports come with the world's frames, so a test about the end of a
 * haptic has to run the world first. The last tests cover the wiring: what the installer binds,
 * and what a consumer does when nothing is bound.
 */
#include "framework/kernel/haptic/HapticService.h"
#include "framework/kernel/haptic/HapticServiceProjectInstaller.h"
#include "framework/kernel/haptic/IHapticService.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/engine/core/World.h"
#include "platform/haptics/Haptics.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using OrvelCore::Game::API::IHapticService;
using OrvelCoreModules::OrvelCore::Module::Haptic::HapticService;
using OrvelCoreModules::OrvelCore::Module::Haptic::HapticServiceProjectInstaller;

class HapticServiceTest : public ::testing::Test {
protected:
    // The record is static and outlives the fixture, so plays left by one test would otherwise be
    // counted by the next.
    void SetUp() override { Haptics::Reset(); }
    void TearDown() override { Haptics::Reset(); }

    // Drops the options, so that a test can compare the kinds alone, in play order.
    std::vector<Haptics::HapticKind> PlayedKinds() const {
        std::vector<Haptics::HapticKind> kinds;
        for (const Haptics::PlayRecord& entry : Haptics::played()) {
            kinds.push_back(entry.kind);
        }
        return kinds;
    }

    Engine::World world;
    Log::Capture log;
};

TEST_F(HapticServiceTest, EachOperationPlaysItsKindOnceWithTheDefaultOptions) {
    HapticService service;
    service.Construct();
    using Operation = void (IHapticService::*)();
    // The order matters: the loop below expects the play at index i to have the kind of value i,
    // so Selection must be 0 and SoftImpact 8.
    const std::vector<Operation> operations{
        &IHapticService::Selection,   &IHapticService::Success,     &IHapticService::Warning,
        &IHapticService::Failure,     &IHapticService::LightImpact, &IHapticService::MediumImpact,
        &IHapticService::HeavyImpact, &IHapticService::RigidImpact, &IHapticService::SoftImpact};
    IHapticService& api = service;
    for (Operation operation : operations) {
        (api.*operation)();
    }
    // A wrong count ends the test here, before the indexing below could run past the end of the
    // record.
    ASSERT_EQ(Haptics::played().size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(static_cast<std::size_t>(Haptics::played()[i].kind), i);
        EXPECT_FALSE(Haptics::played()[i].options.fallbackToVibration);
        EXPECT_FALSE(Haptics::played()[i].options.rumbleControllers);
    }
    // The world has run no frame since the plays, so no stop report has come in yet.
    EXPECT_TRUE(service.playing());
}

TEST_F(HapticServiceTest, DisabledPlaysNothingAndLeavesPlayingAlone) {
    HapticService service;
    service.Construct();
    EXPECT_TRUE(service.enabled());
    service.SetEnabled(false);
    service.HeavyImpact();
    EXPECT_TRUE(Haptics::played().empty());
    EXPECT_FALSE(service.playing());
    service.SetEnabled(true);
    service.HeavyImpact();
    // Exactly one play: the impact refused while disabled was dropped, not kept for later.
    EXPECT_EQ(PlayedKinds(), std::vector<Haptics::HapticKind>{Haptics::HapticKind::HeavyImpact});
}

TEST_F(HapticServiceTest, PlayingClearsOnlyWhenTheDeviceReportsTheStop) {
    for (const bool reports : {false, true}) {
        Haptics::Reset();
        Haptics::Configure({reports, 16});
        HapticService service;
        service.Construct();
        service.Success();
        world.RunFrames(2);
        // Without stop reports the flag stays up however many frames pass; with them it is down
        // after two.
        EXPECT_EQ(service.playing(), !reports) << "device reports stops: " << reports;
    }
}

TEST_F(HapticServiceTest, DestroyedServiceNoLongerListensToTheDevice) {
    Haptics::Configure({true, 16});
    auto gone = std::make_unique<HapticService>();
    gone->Construct();
    HapticService kept;
    kept.Construct();
    gone->Success();
    kept.Success();
    // Destroyed with its own haptic still unreported, as no frame has run since Success.
    gone.reset();
    // The stop report reaches the remaining service only (a call into the freed one is caught by
    // AddressSanitizer).
    world.RunFrames(1);
    EXPECT_FALSE(kept.playing());
}

TEST_F(HapticServiceTest, InstallerBindsOneEagerSharedServiceUnderTheInterface) {
    Di::Container container("Project");
    HapticServiceProjectInstaller installer;
    installer.InstallBindings(container);
    container.Start();
    IHapticService* first = container.TryResolve<IHapticService>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, container.TryResolve<IHapticService>());
    EXPECT_EQ(container.TryResolve<HapticService>(), nullptr) << "bound under the interface only";
}

// A consumer that takes the service as optional works where it is not bound.
struct Consumer {
    IHapticService* haptics = nullptr;
    // When nothing is bound the field keeps its initial null, which Buy checks for.
    static void Describe(Engine::ClassInfo<Consumer>& c) { c.InjectOptional("haptics", &Consumer::haptics); }
    void Buy() {
        if (haptics != nullptr) {
            haptics->Success();
        }
    }
};

TEST_F(HapticServiceTest, OptionalConsumerWithoutTheServiceDoesNotVibrate) {
    Di::Container container("Scene");
    container.Bind<Consumer>().AsSingle();
    Consumer& consumer = container.Resolve<Consumer>();
    EXPECT_EQ(consumer.haptics, nullptr);
    consumer.Buy();
    EXPECT_TRUE(Haptics::played().empty());
}

} // namespace
