/*
 * Applies two engine-wide settings at once, then records the project's bindings in numbered steps.
 * Steps tied to a module or feature are skipped when the settings asset, the module or its switch
 * is missing. Most bindings describe instances that the container creates later, while those
 * marked NonLazy are created without waiting for a request. The remote config step goes through a
 * virtual method, so a derived installer can replace it.
 */
#include "framework/kernel/installers/OrvelCoreProjectInstaller.h"

#include "foundation/behaviours/EngineEventProvider.h"
#include "foundation/di/ContainerExtensions.h"
#include "foundation/signals/SignalHub.h"
#include "framework/kernel/controllers/PauseController.h"
#include "framework/kernel/controllers/SlowMotionController.h"
#include "framework/kernel/installers/BindingKinds.h"
#include "framework/kernel/installers/InstallerSettings.h"
#include "framework/kernel/installers/UnboundStep.h"
#include "framework/kernel/lifecycle/DownloadingContentController.h"
#include "framework/kernel/lifecycle/ResetProgressOfLoopedLevelsController.h"
#include "framework/kernel/remoteconfig/DefaultRemoteConfigFetcher.h"
#include "framework/kernel/save/data/BonusLevelsSaveData.h"
#include "framework/kernel/save/data/BoostersSaveData.h"
#include "framework/kernel/save/properties/FrameworkSaveProperties.h"
#include "framework/levels_economy/upgrades/UpgradesController.h"
#include "framework/ui/transition/TransitionOverlayManager.h"
#include "platform/di/ProjectContext.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/World.h"
#include "platform/tween/Runner.h"

#include <string>

namespace OrvelCore::Game::Installers::ProjectContext {

namespace {
constexpr const char* installer = "OrvelCoreProjectInstaller";
// Passed to the shared tween runner as its capacities, first for tweens and then for sequences.
constexpr int projectTweenCapacity = 500;
constexpr int projectSequenceCapacity = 250;
} // namespace

void OrvelCoreProjectInstaller::Describe(Engine::ClassInfo<OrvelCoreProjectInstaller, Engine::Behaviour>& c) {
    c.Name("OrvelCoreProjectInstaller");
    // Exposes the frame rate as an authored field, so the value applied in the first install step
    // comes from the component's data.
    c.Field("_targetFrameRate", &OrvelCoreProjectInstaller::_targetFrameRate);
}

void OrvelCoreProjectInstaller::InstallBindings(Di::Container& container) {
    using Tools::Extensions::ContainerExtensions;
    // Read once for the whole install. Either pointer may be null, so each condition below tests
    // the pointer, then the module, and only then reads the module's values.
    const InstallerSettings settings = InstallerSettings::Read();

    // 1, 2
    Engine::Time::SetTargetFrameRate(_targetFrameRate.value());
    // Changes the shared runner, not this container, so it applies to tweens started anywhere in
    // the project.
    Tween::Runner::shared().SetCapacity(projectTweenCapacity, projectSequenceCapacity);
    // 3: kept across scene loads under the project context's object; none without a template.
    if (settings.core != nullptr && settings.core->transitionOverlay.manager) {
        // The copy's parent is looked up now, during the install, so the project context instance
        // has to exist before this installer runs.
        ContainerExtensions::BindDefault<UI::TransitionOverlayManager>(container).FromComponentInNewCopyOf(
            *settings.core->transitionOverlay.manager.get(), Di::ProjectContext::instance().transform());
    }
    // 4
    BindRemoteConfigService(container);
    // 5
    if (settings.modules != nullptr && settings.modules->IsLevelsModuleAdded() &&
        settings.modules->levels()->resetProgressOfLoopedLevels.value()) {
        // A class-only binding gets no initialise or tick calls from the container, and NonLazy is
        // what has the controller created even if nothing requests it.
        BindClassOnly<Controllers::ResetProgressOfLoopedLevelsController>(container).NonLazy();
    }
    // 6
    if (settings.modules != nullptr && settings.modules->IsDownloadingContentModuleAdded()) {
        // Needs only the module to be present; no further switch is read, unlike the looped-levels
        // step above.
        ContainerExtensions::BindDefault<Controllers::DownloadingContentController>(container);
    }
    // 7
    BindClassOnly<Controllers::SlowMotionController>(container);
    // 8: the run-wide routine host, kept across scene loads.
    container.Bind<Misc::EngineEventProvider>()
        .FromMethod([](Di::Container&) {
            // Runs when the provider is resolved, not while bindings are installed. AsSingle keeps
            // the result, so only one such object is made through this binding.
            Engine::SceneObject* object = Engine::SceneObject::Create("EngineEventProvider");
            // The container holds on to this component for the whole run; without this call a
            // scene change would destroy the object and leave the shared binding pointing at it.
            Engine::DontDestroyOnLoad(object);
            return object->AddComponent<Misc::EngineEventProvider>();
        })
        .AsSingle();
    // 9
    NoteUnboundStep(container, installer, "9", "InternetConnectionCheckController",
                    "comes with the connectivity check");
    // 10
    ContainerExtensions::BindDefault<SaveProperties::MusicEnabledSaveProperty>(container);
    // Each user preference is a separate property class, so consumers request exactly the one they
    // need by type.
    ContainerExtensions::BindDefault<SaveProperties::SoundsEnabledSaveProperty>(container);
    ContainerExtensions::BindDefault<SaveProperties::HapticEnabledSaveProperty>(container);
    ContainerExtensions::BindDefault<SaveProperties::JoystickVisibilityByUserSaveProperty>(container);
    // 11
    BindSharedLazy<SaveProperties::GameComplexityTunerBiasSaveProperty>(container);
    // These save data classes are bound under their own type and their interfaces, and are built
    // on the first request.
    BindSharedLazy<SaveProperties::SaveData::BonusLevelsSaveData>(container);
    BindSharedLazy<SaveProperties::SaveData::BoostersSaveData>(container);
    // 12
    if (settings.core != nullptr && settings.core->upgrades.enable.value()) {
        // With the switch off there is no binding at all, so a class that requires
        // UpgradesController cannot be resolved from this container.
        OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<Upgrades::UpgradesController>(
            container);
    }
    // 13
    container.Bind<OrvelSignals::SignalHub>()
        .To<OrvelSignals::SignalHub>()
        .WithArguments(std::string("Project"))
        .AsSingle()
        .NonLazy();
    // 14
    NoteUnboundStep(container, installer, "14", "OVCheatCommandsController, SaveCheatsController",
                    "comes with the cheat commands");
    // 15
    ContainerExtensions::BindDefault<Controllers::PauseController>(container);
    // 16
    if (settings.modules != nullptr && settings.modules->IsUserSettingsModuleAdded() &&
        settings.modules->userSettings()->useOrvelPrivacyPolicy.value()) {
        // Only the note depends on the policy setting; the step adds no binding in either case.
        NoteUnboundStep(container, installer, "16", "OrvelPrivacyPolicyCommand",
                        "comes with the connectivity check");
    }
    // 17: push notifications bind nothing, module or not.
}

// Override this to supply another fetcher. The replacement should still bind IRemoteConfigFetcher,
// because the base version is then not run.
void OrvelCoreProjectInstaller::BindRemoteConfigService(Di::Container& container) {
    using RemoteConfig::DefaultRemoteConfigFetcher;
    // Listing IInitializable beside the fetcher contract lets the container initialise the same
    // single instance that consumers receive. The concrete class is not among the contracts, so it
    // cannot be requested by its own type through this binding.
    container.BindList<Di::TypeList<RemoteConfig::Api::IRemoteConfigFetcher, Di::IInitializable>>()
        .To<DefaultRemoteConfigFetcher>()
        .AsSingle()
        .NonLazy();
}

} // namespace OrvelCore::Game::Installers::ProjectContext
