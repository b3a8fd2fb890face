/*
 * Joins its arguments into one line and leaves it on the container, such as
 * "OrvelCoreSceneInstaller step 18: BonusLevelsController (shared eager) (comes with the level
 * meta-features)".
 */
#include "framework/kernel/installers/UnboundStep.h"

#include "platform/di/Container.h"

#include <string>

namespace OrvelCore::Game::Installers {

void NoteUnboundStep(Di::Container& container, std::string_view installer, std::string_view step,
                     std::string_view bindings, std::string_view comesWith) {
    container.NoteUnboundStep(std::string(installer) + " step " + std::string(step) + ": " +
                              std::string(bindings) + " (" + std::string(comesWith) + ")");
}

} // namespace OrvelCore::Game::Installers
