#include <benchmark/benchmark.h>

#include "foundation/bounds/BoundsTypes.h"
#include "foundation/cameras/CameraReferenceTypes.h"
#include "foundation/di/ContainerAddonTypes.h"
#include "foundation/event_catchers/EventCatcherTypes.h"
#include "foundation/tools/ToolsTypes.h"
#include "framework/kernel/balance/BalanceTypes.h"
#include "framework/kernel/config/DataConfigTypes.h"
#include "framework/kernel/installers/InstallerTypes.h"
#include "framework/kernel/settings/Settings.h"
#include "framework/kernel/states/StateTypes.h"
#include "framework/levels_economy/cameras/CameraTypes.h"
#include "framework/levels_economy/levels/LevelTypes.h"
#include "framework/ui/UiFrameworkTypes.h"
#include "idle_arcade/navigation/NavigationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/camera_rig/CameraRigTypes.h"
#include "platform/di/ContextTypes.h"
#include "platform/engine/camera/CameraTypes.h"
#include "platform/engine/render/RenderTypes.h"
#include "platform/navigation/NavigationTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/spline/SplineTypes.h"
#include "platform/ui/serialization/UiTypes.h"
#include "platform/walker/WalkerTypes.h"

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>

// Every exception thrown in this program passes through here on its way to the C++ runtime's own.
namespace {
std::uint64_t thrownExceptions = 0;
}

extern "C" [[noreturn]] void __cxa_throw(void* exception, void* type, void (*destroy)(void*)) {
    using Throw = void (*)(void*, void*, void (*)(void*));
    static const auto runtimeThrow = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    ++thrownExceptions;
    runtimeThrow(exception, type, destroy);
    __builtin_unreachable();
}

namespace {

// Every module's registration of its authored classes, in the order the game's start-up makes them.
void RegisterEveryModule() {
    Engine::RegisterRenderTypes();
    Engine::RegisterCameraTypes();
    Audio::RegisterAudioTypes();
    Di::RegisterContextTypes();
    Physics::RegisterPhysicsTypes();
    CameraRig::RegisterCameraRigTypes();
    Spline::RegisterSplineTypes();
    Walker::RegisterWalkerTypes();
    Navigation::RegisterNavigationTypes();
    UI::RegisterUiTypes();
    OrvelCore::Game::Misc::RegisterBoundsTypes();
    OrvelCore::Game::Cameras::RegisterCameraReferenceTypes();
    OrvelCore::Game::Tools::EventCatcherService::RegisterEventCatcherTypes();
    OrvelCore::Tools::RegisterToolsTypes();
    OrvelCore::Tools::ContainerAddons::RegisterContainerAddonTypes();
    OrvelCore::Game::GameSettings::EnsureSettingsTypesRegistered();
    OrvelCore::Game::Configs::DataConfigs::RegisterDataConfigTypes();
    OrvelCore::Game::Installers::RegisterInstallerTypes();
    OrvelCore::Game::Balance::RegisterBalanceTypes();
    OrvelCore::Game::States::RegisterStateTypes();
    OrvelCore::Game::Levels::RegisterLevelTypes();
    OrvelCore::Game::Cameras::RegisterVirtualCameraTypes();
    OrvelCore::Game::UI::RegisterUiFrameworkTypes();
    OrvelSDK::Modules::IdleArcade::RegisterNavigationTypes();
}

struct Measured {
    double seconds = 0;
    std::uint64_t exceptions = 0;
};

// Registration happens once per process, as at start-up: each iteration registers everything in a
// new child process (of a parent that has registered nothing) and reports its time and the
// exceptions thrown meanwhile.
Measured RegisterInChild() {
    int channel[2];
    if (pipe(channel) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const auto start = std::chrono::steady_clock::now();
        RegisterEveryModule();
        const auto end = std::chrono::steady_clock::now();
        Measured measured{std::chrono::duration<double>(end - start).count(), thrownExceptions};
        const bool written = write(channel[1], &measured, sizeof measured) == sizeof measured;
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    Measured measured;
    const bool read = ::read(channel[0], &measured, sizeof measured) == sizeof measured;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return read ? measured : Measured{};
}

void BM_RegisterEveryModule(benchmark::State& state) {
    std::uint64_t exceptions = 0;
    for (auto _ : state) {
        const Measured measured = RegisterInChild();
        state.SetIterationTime(measured.seconds);
        exceptions = measured.exceptions;
    }
    state.counters["exceptions"] = static_cast<double>(exceptions);
}
BENCHMARK(BM_RegisterEveryModule)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
