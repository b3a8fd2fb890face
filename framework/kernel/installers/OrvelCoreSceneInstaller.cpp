/*
 * Fills a scene's container from the game settings. InstallBindings walks a fixed, numbered
 * sequence: core services are bound outright, while optional ones need their settings object and
 * their switches. Most feature groups go through virtual steps, so a derived installer can replace
 * a step while its condition stays in the sequence. Currencies are driven by a table with one row
 * per currency, built from the small binding templates at the top. Where a condition holds but the
 * classes are not in the build, the step leaves a note on the container instead of a binding.
 * InjectInstaller has to run first, since the install step dereferences projectHub.
 */
#include "framework/kernel/installers/OrvelCoreSceneInstaller.h"

#include "foundation/cameras/CanvasesRef.h"
#include "foundation/cameras/MainCameraRef.h"
#include "foundation/di/ContainerExtensions.h"
#include "foundation/event_catchers/CastEventCatcher.h"
#include "foundation/event_catchers/EventCatcher.h"
#include "foundation/event_catchers/SwipeEventCatcher.h"
#include "framework/kernel/config/GameCurrencyScatterDataConfig.h"
#include "framework/kernel/controllers/InitializeInOrderController.h"
#include "framework/kernel/controllers/OverlayScreenController.h"
#include "framework/kernel/controllers/PopUpsController.h"
#include "framework/kernel/controllers/RoutineRunner.h"
#include "framework/kernel/installers/BindingKinds.h"
#include "framework/kernel/installers/InstallerSettings.h"
#include "framework/kernel/installers/UnboundStep.h"
#include "framework/kernel/lifecycle/UserSettingsController.h"
#include "framework/kernel/models/LevelProgressModel.h"
#include "framework/kernel/save/runtime/AuditedBoolRuntimeProperty.h"
#include "framework/levels_economy/cameras/MainVCamDistanceController.h"
#include "framework/levels_economy/cameras/VCamMainShakeController.h"
#include "framework/levels_economy/cameras/VirtualCameraController.h"
#include "framework/levels_economy/cameras/VirtualCameraLink.h"
#include "framework/levels_economy/currencies/CurrencyPresenters.h"
#include "framework/levels_economy/currencies/EnergyCurrencyRefillByTimeController.h"
#include "framework/levels_economy/currencies/GameCurrency3DPool.h"
#include "framework/levels_economy/currencies/GameCurrencyConsumersController.h"
#include "framework/levels_economy/currencies/GameCurrencyDonateButtonsController.h"
#include "framework/levels_economy/currencies/GameCurrencyMagnetController.h"
#include "framework/levels_economy/currencies/GameCurrencyScatterController.h"
#include "framework/levels_economy/currencies/PlayerCurrencyCollectModels.h"
#include "framework/levels_economy/levels/SceneLoader.h"
#include "framework/levels_economy/upgrades/UpgradesAvailabilityWatchController.h"
#include "framework/levels_economy/upgrades/UpgradesWindowController.h"
#include "framework/ui/containers/BlockOverlay.h"
#include "framework/ui/containers/Containers.h"
#include "framework/ui/factory/TemplateFactoryEx.h"
#include "framework/ui/factory/UIWindowFactory.h"
#include "framework/ui/presenters/BunchPopUpsMoveAnimationPresenter.h"
#include "framework/ui/windows/UIWindow.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/di/Factory.h"
#include "platform/di/PoolBinder.h"
#include "platform/engine/assets/Template.h"
#include "platform/engine/core/SceneObject.h"

#include <memory>
#include <string>

namespace OrvelCore::Game::Installers::SceneContext {

namespace {

// Prefix of the notes this installer leaves, so that a reader of the composition log can tell
// which installer a step number belongs to.
constexpr const char* installer = "OrvelCoreSceneInstaller";
// This text and the next one end up in the parentheses closing a note and say what the absent
// classes will arrive with.
constexpr const char* levelFeatures = "comes with the level meta-features";
constexpr const char* currencies = "comes with the currencies";
constexpr int initializeInOrderOrder = 1000000;

using Settings = GameSettings::GameCoreNewSettings;

// Asks one of the settings' "is this module added" questions through a member pointer and answers
// false when there are no settings at all. Callers rely on that: they dereference modules and the
// module getter only after Has has returned true, so it must stay first in each condition.
bool Has(const Settings* modules, bool (Settings::*added)() const) {
    return modules != nullptr && (modules->*added)();
}

// One currency as data. The templates below are turned into plain function pointers, which lets a
// single loop bind currencies whose models, presenters, pools and controllers are unrelated types.
struct CurrencyRow {
    // Also selects the special cases in BindCurrencies, which compare it with "Energy", "Soft" and
    // "Ticket". Renaming a row without changing those comparisons drops its special case without
    // any compile error.
    const char* name;
    // Null when the settings do not carry the currency, and the whole row is then skipped. It is
    // held as the common base type, so a field that only one currency has needs a cast.
    const GameSettings::GameCurrencyGCSModule* module;
    // The player model, one shared instance made when the container starts.
    void (*bindModel)(Di::Container& container);
    // The currency's presenter, one shared instance made when first asked for (by a display).
    void (*bindPresenter)(Di::Container& container);
    // The memory pool of copies of the module's 3D template under the "GameCurrencyPool" group.
    void (*bindPool)(Di::Container& container, Engine::Template& template3D);
    // The scatter controller and, only for it, the module's scatter config.
    void (*bindScatter)(Di::Container& container,
                        Configs::DataConfigs::GameCurrencyScatterDataConfig* config);
    // Called only when the module's enableDonateButtons is on.
    void (*bindDonateButtons)(Di::Container& container);
};

// The pool starts empty, so installing makes no copies of the 3D template. The currencies' pools
// all name the same transform group and differ in the pool type TPool, which is what keeps their
// bindings apart.
template <typename TPool>
void BindPool(Di::Container& container, Engine::Template& template3D) {
    Di::BindMemoryPool<TPool>(container)
        .WithInitialSize(0)
        .FromComponentInNewCopyOf(template3D)
        .UnderTransformGroup(OrvelCoreSceneInstaller::GameCurrencyPool);
}

// The controller is bound with or without a config; only the config binding depends on the
// pointer.
template <typename TScatter>
void BindScatter(Di::Container& container, Configs::DataConfigs::GameCurrencyScatterDataConfig* config) {
    OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<TScatter>(container);
    // Each currency's config has the same type, so the binding is limited to the one controller it
    // belongs to. With Soft and Hard both scattering, an unconditional binding would leave two
    // candidates for one request.
    if (config != nullptr) {
        container.Bind<Configs::DataConfigs::GameCurrencyScatterDataConfig>()
            .FromInstance(config)
            .template WhenInjectedInto<TScatter>();
    }
}

// Wraps BindDefault in a function of the signature that CurrencyRow stores. BindCurrencies also
// calls it directly for controllers that belong to a single currency.
template <typename T>
void BindStandard(Di::Container& container) {
    OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<T>(container);
}

// Binds just as BindStandard does; the separate name shows the role in the currency table.
template <typename TModel>
void BindModel(Di::Container& container) {
    OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<TModel>(container);
}

// Nothing adds NonLazy here, so a currency that no display asks about never gets its presenter
// made.
template <typename TPresenter>
void BindPresenter(Di::Container& container) {
    BindSharedLazy<TPresenter>(container);
}

// A component placed in the scene, one shared instance looked up in the context's hierarchy (inactive
// objects too when includeInactive) on first request. A scene without one fails that request with
// the container's error naming the class.
template <typename T>
Di::ConcreteBinder<T> BindFoundInScene(Di::Container& container, bool includeInactive) {
    // The binder is kept and returned after AsSingle so that a caller can still narrow the
    // binding, as the window and pop-up containers do with WhenInjectedInto.
    auto binder = container.Bind<T>().template FromComponentInHierarchy<T>(includeInactive);
    binder.AsSingle();
    return binder;
}

// Every T placed in the scene (inactive objects too), each bound as itself, for list injection.
template <typename T>
void BindEachFoundInScene(Di::Container& container) {
    // The search runs during installation, unlike BindFoundInScene, which looks on first request.
    // Objects added to the scene later are therefore not bound, and a scene without a T simply
    // adds no binding.
    for (Engine::SceneObject* root : container.hierarchyRoots()) {
        for (T* found : root->GetComponentsInChildren<T>(true)) {
            container.Bind<T>().FromInstance(found);
        }
    }
}

} // namespace

// Fills the installer's own injected member, projectHub, which Describe registers. InstallBindings
// uses that pointer without testing it, so this call must come before it.
void OrvelCoreSceneInstaller::InjectInstaller(Di::Container& container) {
    container.Inject(*this);
}

// The step numbers in the comments are the same ones the notes carry, for example "14" for the
// seasons and "22" for revive, so renumber both together.
void OrvelCoreSceneInstaller::InstallBindings(Di::Container& container) {
    using OrvelCore::Tools::Extensions::ContainerExtensions;
    // The two pointers can be null independently. Module conditions go through Has, and conditions
    // on the core settings test core themselves.
    const InstallerSettings settings = InstallerSettings::Read();
    const Settings* modules = settings.modules;
    const GameSettings::GameCoreSettings* core = settings.core;

    // 1
    container.Bind<std::string>().WithId("CurrSceneName").FromValue(currSceneName());
    // 2: the scene's hub is owned by the scene container and leaves the project hub with it.
    container.Bind<OrvelSignals::SignalHub>().WithId("Project").FromInstance(projectHub);
    // A request for a hub without an id gets this scene hub, while the project hub is reached only
    // by the id "Project". The shared pointer gives the container ownership of the sub-hub; the
    // project hub above is bound as a plain pointer and is not owned here.
    container.Bind<OrvelSignals::SignalHub>().FromInstance(
        std::shared_ptr<OrvelSignals::SignalHub>(projectHub->CreateSub("Scene")));
    // 3
    ContainerExtensions::BindDefault<Levels::SceneLoader>(container);
    // 4 to 6
    BindFoundInScene<Cameras::MainCameraRef>(container, false);
    // Both block overlays are searched for among inactive objects too, so they are found even when
    // the scene starts with them hidden. The camera and the window container must sit on active
    // objects to be found.
    BindFoundInScene<UI::MenuBlockOverlay>(container, true);
    BindFoundInScene<UI::WindowBlockOverlay>(container, true);
    // Only the window factory receives this container; any other class asking for a
    // WindowContainer finds no match in this binding.
    BindFoundInScene<UI::WindowContainer>(container, false).WhenInjectedInto<UI::UIWindowFactory>();
    // 7, 8
    ContainerExtensions::BindDefault<Controllers::RoutineRunner>(container);
    // The place in this sequence does not decide when the controller is initialised; the explicit
    // order number does.
    ContainerExtensions::BindDefault<Controllers::InitializeInOrderController>(container)
        .WithInitializationOrder(initializeInOrderOrder);
    // 9, 10: the camera controller reads the scene's camera links.
    ContainerExtensions::BindDefault<Cameras::CanvasesRef>(container).FromComponentInHierarchy(true);
    // The links are bound one by one, so the camera controller can take them as a list of any
    // length.
    BindEachFoundInScene<Cameras::VirtualCameraLink>(container);
    ContainerExtensions::BindDefault<Cameras::VirtualCameraController>(container);
    ContainerExtensions::BindDefault<Cameras::MainVCamDistanceController>(container);
    // 11
    BindCurrencies(container);
    // 12, 13: the catchers listen to the scene's touch catcher, which the scene's UI holds.
    BindFoundInScene<Tools::EventCatcherService::EventCatcher>(container, true);
    if (Has(modules, &Settings::IsTapCatcherModuleAdded)) {
        using Tools::EventCatcherService::Cast::CastEventCatcher;
        // The getter's result is dereferenced here because Has has just confirmed that the module
        // is present.
        const GameSettings::TapCatcherGCSModule& tap = *modules->tapCatcher();
        // Ray and sphere exclude each other, as both are bound to the same base, CastEventCatcher,
        // and a request for it needs a single answer. With enableCast on and a sphere of radius
        // 0.5, only SphereCastEventCatcher is bound and 0.5 goes to its constructor. With
        // enableCast off, neither is bound.
        if (tap.enableCast && tap.IsRay()) {
            using Tools::EventCatcherService::Cast::RayCastEventCatcher;
            ContainerExtensions::BindInterfacesAndBaseTo<CastEventCatcher, RayCastEventCatcher>(container)
                .AsSingle();
        } else if (tap.enableCast && tap.IsSphere()) {
            using Tools::EventCatcherService::Cast::SphereCastEventCatcher;
            ContainerExtensions::BindInterfacesAndBaseTo<CastEventCatcher, SphereCastEventCatcher>(container)
                .WithArguments(tap.radius)
                .AsSingle();
        }
        // Swipes do not depend on the cast switch, so a scene can have swipes without taps.
        // NonLazy has the catcher made even if no class asks for it.
        if (tap.enableSwipe) {
            BindSharedLazy<Tools::EventCatcherService::SwipeEventCatcher>(container).NonLazy();
        }
    }
    // 14, 15
    if (Has(modules, &Settings::IsLevelsModuleAdded) && IsSeasonsProgressEnable()) {
        // Reached only when the levels module is present and the virtual check agrees, so an
        // override of that check cannot switch seasons on without the module.
        BindSeasons(container);
    }
    // The module test short-circuits, so levels() is not dereferenced when the module is absent.
    if (Has(modules, &Settings::IsLevelsModuleAdded) && modules->levels()->enableLevelProgress.value()) {
        BindLevelProgress(container);
    }
    // 16 to 19
    if (core != nullptr && core->controls.enableSlideControl) {
        BindSlideControl(container);
    }
    if (core != nullptr && core->themes.useThemes) {
        BindThemeController(container);
    }
    if (core != nullptr && core->bonusLevels.enable.value()) {
        BindBonusLevels(container);
    }
    if (core != nullptr && core->upgrades.enable.value()) {
        // The window controller depends on the upgrades switch alone, while the watch below has
        // the extra condition.
        BindSharedLazy<Upgrades::UpgradesWindowController>(container);
        // The watch follows the coins: without them it has nothing to watch.
        if (Has(modules, &Settings::IsSoftCurrencyModuleAdded)) {
            OrvelCore::Tools::Extensions::ContainerExtensions::BindDefault<
                Upgrades::UpgradesAvailabilityWatchController>(container);
        }
    }
    // 20
    if (Has(modules, &Settings::IsUserSettingsModuleAdded)) {
        const GameSettings::UserSettingsGCSModule& user = *modules->userSettings();
        // One switch is enough. With only availableHaptic on, the settings controller is bound;
        // with all four off, the module's presence alone binds nothing.
        if (user.availableMusic.value() || user.availableSounds.value() || user.availableHaptic.value() ||
            user.availableGameInfo.value()) {
            BindUserSettings(container);
        }
    }
    // 21 to 24
    if (Has(modules, &Settings::IsPopUpsModuleAdded)) {
        using Controllers::PopUpsController;
        // Made on first request rather than at start. The three containers below are visible only
        // to this controller and are looked up among active objects only.
        BindSharedLazy<PopUpsController>(container);
        BindFoundInScene<UI::PopUpContainerUnderMenu>(container, false).WhenInjectedInto<PopUpsController>();
        BindFoundInScene<UI::PopUpContainerOverMenu>(container, false).WhenInjectedInto<PopUpsController>();
        BindFoundInScene<UI::PopUpContainerOverWindow>(container, false).WhenInjectedInto<PopUpsController>();
    }
    if (core != nullptr && core->revive.enable.value()) {
        NoteUnboundStep(container, installer, "22", "ReviveController (shared eager)", levelFeatures);
    }
    if (Has(modules, &Settings::IsBoostersModuleAdded) && modules->boosters()->enable.value()) {
        NoteUnboundStep(container, installer, "23", "BoostersController (shared eager)", levelFeatures);
    }
    // Both switches must be on: a connection check that does not block the game needs no dialog
    // and leaves no note.
    if (core != nullptr && core->internetConnectionCheck.enable.value() &&
        core->internetConnectionCheck.blockGameWhenNoConnection.value()) {
        NoteUnboundStep(container, installer, "24", "NoInternetDialogController",
                        "comes with the connectivity check");
    }
    // 25 to 28
    // 25 to 28: the overlay-screen controller and the window factory inject each other.
    BindSharedLazy<Controllers::OverlayScreenController>(container).NonLazy();
    // This step and the next have no setting in front of them. A derived installer that does not
    // want one overrides it with an empty body.
    BindBunchPopUpsMoveAnimation(container);
    BindVirtualCameraShake(container);
    Di::BindFactory<UI::UIWindowFactory, UI::TemplateFactoryEx<UI::UIWindow>>(container);
    // 29: the level check (no LevelGCTDisable on LevelManager.instance.level) comes with the level.
    if (Has(modules, &Settings::IsGameComplexityTunerModuleAdded) &&
        modules->gameComplexityTuner()->enable.value()) {
        // Only the module and its switch are tested here. The condition on the level is carried as
        // text inside the note.
        NoteUnboundStep(
            container, installer, "29",
            "GameComplexityTunerCalculateController, GameComplexityTunerActivateController (shared "
            "eager), when the level carries no LevelGCTDisable",
            levelFeatures);
    }
    // 30
    BindSharedLazy<RuntimeProperties::IsTutorialActiveRuntimeProperty>(container);
}

// Builds the table of currencies and then applies the same sequence to each row that has a module.
// With only Soft and Ticket in the settings, the other three rows hold null and are passed over,
// and everything bound in the loop belongs to those two.
void OrvelCoreSceneInstaller::BindCurrencies(Di::Container& container) {
    using namespace Currencies;
    const Settings* modules = InstallerSettings::Read().modules;
    // The function pointers in a column share one signature, so a type from the wrong currency
    // would still compile. When adding or editing a row, check that its types, its getter and its
    // Has test all name the same currency.
    const CurrencyRow rows[] = {
        {"Energy", Has(modules, &Settings::IsEnergyCurrencyModuleAdded) ? modules->energyCurrency() : nullptr,
         &BindModel<PlayerEnergyCurrencyCollectModel>, &BindPresenter<EnergyCurrencyPresenter>,
         &BindPool<GameCurrency3DPool::Energy>, &BindScatter<EnergyCurrencyScatterController>,
         &BindStandard<EnergyCurrencyDonateButtonsController>},
        {"Soft", Has(modules, &Settings::IsSoftCurrencyModuleAdded) ? modules->softCurrency() : nullptr,
         &BindModel<PlayerSoftCurrencyCollectModel>, &BindPresenter<SoftCurrencyPresenter>,
         &BindPool<GameCurrency3DPool::Soft>, &BindScatter<SoftCurrencyScatterController>,
         &BindStandard<SoftCurrencyDonateButtonsController>},
        {"Hard", Has(modules, &Settings::IsHardCurrencyModuleAdded) ? modules->hardCurrency() : nullptr,
         &BindModel<PlayerHardCurrencyCollectModel>, &BindPresenter<HardCurrencyPresenter>,
         &BindPool<GameCurrency3DPool::Hard>, &BindScatter<HardCurrencyScatterController>,
         &BindStandard<HardCurrencyDonateButtonsController>},
        {"XP", Has(modules, &Settings::IsXPCurrencyModuleAdded) ? modules->xpCurrency() : nullptr,
         &BindModel<PlayerXPCurrencyCollectModel>, &BindPresenter<XPCurrencyPresenter>,
         &BindPool<GameCurrency3DPool::XP>, &BindScatter<XPCurrencyScatterController>,
         &BindStandard<XPCurrencyDonateButtonsController>},
        {"Ticket", Has(modules, &Settings::IsTicketCurrencyModuleAdded) ? modules->ticketCurrency() : nullptr,
         &BindModel<PlayerTicketCurrencyCollectModel>, &BindPresenter<TicketCurrencyPresenter>,
         &BindPool<GameCurrency3DPool::Ticket>, &BindScatter<TicketCurrencyScatterController>,
         &BindStandard<TicketCurrencyDonateButtonsController>},
    };
    // Rows are bound in table order, Energy first and Ticket last.
    for (const CurrencyRow& row : rows) {
        if (row.module == nullptr) {
            continue;
        }
        // Held as a std::string so that the comparisons below compare text and not pointer
        // addresses.
        const std::string name = row.name;
        row.bindModel(container);
        row.bindPresenter(container);
        // Of the five currencies, only energy gets a controller that refills it over time.
        if (name == "Energy") {
            BindStandard<EnergyCurrencyRefillByTimeController>(container);
        }
        // Soft's pool follows its template alone; the others follow enablePool3D.
        const bool pool3D = row.module->template3D && (name == "Soft" || row.module->enablePool3D);
        // With a template set and enablePool3D off, Soft still gets its pool but Hard does not.
        // Without a template no currency gets one, which is what allows the dereference below.
        if (pool3D) {
            row.bindPool(container, *row.module->template3D.get());
        }
        // The cast is valid only for the Soft row, whose module comes from softCurrency(). The
        // name test has to stay in front of it, because the other rows point to other module
        // types.
        if (name == "Soft" &&
            static_cast<const GameSettings::SoftCurrencyGCSModule*>(row.module)->enableMagnet) {
            BindStandard<GameCurrencyMagnetController>(container);
        }
        // The config may be null here; BindScatter then binds the controller alone.
        if (row.module->enableScatter) {
            row.bindScatter(container, row.module->scatterDataConfig.get());
        }
        if (row.module->enableDonateButtons) {
            row.bindDonateButtons(container);
        }
        // All currencies share step number 11, so the name is added and the note reads "11
        // Ticket". It needs both the ticket currency and the module asked about here.
        if (name == "Ticket" && Has(modules, &Settings::IsRvAdModuleAdded)) {
            NoteUnboundStep(container, installer, "11 " + name, "RvTktUIControlsPresenter", currencies);
        }
    }
    // Stands outside the loop, so it is bound and made at start even when the settings enable no
    // currency.
    BindSharedLazy<GameCurrencyConsumersController>(container).NonLazy();
}

// The sequence above never reaches this step, so its note carries the method name where others
// have a number.
void OrvelCoreSceneInstaller::BindFeverController(Di::Container& container) {
    NoteUnboundStep(container, installer, "BindFeverController", "FeverController (shared eager)",
                    levelFeatures);
}

// Only the season classes are noted; the display builder is a real step that each game must
// supply. An override that does not call this base version also loses that builder unless it makes
// the call itself.
void OrvelCoreSceneInstaller::BindSeasons(Di::Container& container) {
    NoteUnboundStep(container, installer, "14", "SeasonsController, SeasonsPresenter (shared eager)",
                    levelFeatures);
    BindSeasonStepProgressDisplayBuilder(container);
}

// Like the fever step, this runs only if a derived installer calls it, and the note is named after
// the method.
void OrvelCoreSceneInstaller::BindLevelWindowController(Di::Container& container) {
    NoteUnboundStep(container, installer, "BindLevelWindowController",
                    "LevelEndWindowController (shared eager)", levelFeatures);
}

void OrvelCoreSceneInstaller::BindThemeController(Di::Container& container) {
    NoteUnboundStep(container, installer, "17", "LevelThemeController (shared eager)", levelFeatures);
}

void OrvelCoreSceneInstaller::BindSlideControl(Di::Container& container) {
    NoteUnboundStep(container, installer, "16", "SlideControlController (per request)",
                    "comes with the slide control");
}

// Bound lazily, so the shake controller is not made in a scene where nothing asks for it.
void OrvelCoreSceneInstaller::BindVirtualCameraShake(Di::Container& container) {
    BindSharedLazy<Cameras::VCamMainShakeController>(container);
}

// NonLazy matters here: the controller is made with the container, so it exists even if no other
// class requests it.
void OrvelCoreSceneInstaller::BindUserSettings(Di::Container& container) {
    BindSharedLazy<Controllers::UserSettingsController>(container).NonLazy();
}

// Half of this step is real. The presenter is only noted, while the model is bound and made at
// start, so level progress can be injected without a view.
void OrvelCoreSceneInstaller::BindLevelProgress(Di::Container& container) {
    NoteUnboundStep(container, installer, "15", "LevelProgressPresenter (shared eager)",
                    "comes with the views");
    BindSharedLazy<Models::LevelProgressModel>(container).NonLazy();
}

void OrvelCoreSceneInstaller::BindBunchPopUpsMoveAnimation(Di::Container& container) {
    BindSharedLazy<UI::BunchPopUpsMoveAnimationPresenter>(container);
}

void OrvelCoreSceneInstaller::BindBonusLevels(Di::Container& container) {
    NoteUnboundStep(container, installer, "18", "BonusLevelsController (shared eager)", levelFeatures);
}

// Tests for the module again although InstallBindings already has, since a derived class may call
// this on its own and levels() must not be dereferenced without it.
bool OrvelCoreSceneInstaller::IsSeasonsProgressEnable() const {
    const Settings* modules = InstallerSettings::Read().modules;
    return Has(modules, &Settings::IsLevelsModuleAdded) && modules->levels()->IsSeasonsProgressEnable();
}

} // namespace OrvelCore::Game::Installers::SceneContext
