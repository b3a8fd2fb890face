/*
 * Binds no service itself: its one step passes the container, the installer's name and the rooms'
 * save data entry to NoteUnboundStep.
 */
#include "idle_arcade/installers/IdleArcadeProjectInstaller.h"

#include "framework/kernel/installers/UnboundStep.h"

namespace OrvelSDK::Modules::IdleArcade::Installers {

void IdleArcadeProjectInstaller::InstallBindings(Di::Container& container) {
    OrvelCore::Game::Installers::NoteUnboundStep(container, "IdleArcadeProjectInstaller", "1",
                                                 "RoomsSaveData (default)", "comes with rooms");
}

} // namespace OrvelSDK::Modules::IdleArcade::Installers
