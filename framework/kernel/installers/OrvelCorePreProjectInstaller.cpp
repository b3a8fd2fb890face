/*
 * Fills the pre-project container with two pairs, each a save property and a controller, for the
 * first run date and the last run version, and then with the bonus-levels model. The steps that
 * bind nothing are reported through NoteUnboundStep under this installer's name.
 */
#include "framework/kernel/installers/OrvelCorePreProjectInstaller.h"

#include "foundation/di/ContainerExtensions.h"
#include "framework/kernel/installers/BindingKinds.h"
#include "framework/kernel/installers/UnboundStep.h"
#include "framework/kernel/lifecycle/FirstRunDateTimeController.h"
#include "framework/kernel/lifecycle/LastRunAppVersionController.h"
#include "framework/kernel/models/BonusLevelsModel.h"
#include "framework/kernel/save/properties/FrameworkSaveProperties.h"

namespace OrvelCore::Game::Installers::ProjectContext {

namespace {
constexpr const char* installer = "OrvelCorePreProjectInstaller";
}

void OrvelCorePreProjectInstaller::InstallBindings(Di::Container& container) {
    using Tools::Extensions::ContainerExtensions;
    ContainerExtensions::BindDefault<SaveProperties::FirstRunDateTimeSaveProperty>(container);
    ContainerExtensions::BindDefault<Controllers::FirstRunDateTimeController>(container);
    ContainerExtensions::BindDefault<SaveProperties::LastRunAppVersionSaveProperty>(container);
    ContainerExtensions::BindDefault<Controllers::LastRunAppVersionController>(container);
    // Leaves no binding behind, so a class bound here must not require ExportUserDataController.
    NoteUnboundStep(container, installer, "5", "ExportUserDataController",
                    "comes with the diagnostics export");
    // Created on the first request and shared from then on, so installing does not build the
    // model.
    BindSharedLazy<Models::BonusLevelsModel>(container);
}

// An extension point for derived installers; this base version only notes the adapter and adds no
// binding.
void OrvelCorePreProjectInstaller::BindRemoteConfigs(Di::Container& container) {
    NoteUnboundStep(container, installer, "BindRemoteConfigs", "RemoteConfigsAdaptController (shared eager)",
                    "comes with the config properties");
}

} // namespace OrvelCore::Game::Installers::ProjectContext
