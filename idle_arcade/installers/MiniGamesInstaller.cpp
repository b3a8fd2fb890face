/*
 * Binds nothing itself: InstallBindings only hands NoteUnboundStep the installer's name, its step
 * and the controller that this step leaves unbound.
 */
#include "idle_arcade/installers/MiniGamesInstaller.h"

#include "framework/kernel/installers/UnboundStep.h"

namespace OrvelSDK::Modules::IdleArcade::Installers {

void MiniGamesInstaller::InstallBindings(Di::Container& container) {
    OrvelCore::Game::Installers::NoteUnboundStep(container, "MiniGamesInstaller", "1",
                                                 "MiniGameRunController (default)", "comes with mini-games");
}

} // namespace OrvelSDK::Modules::IdleArcade::Installers
