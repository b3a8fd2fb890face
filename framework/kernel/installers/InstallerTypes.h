#pragma once

namespace OrvelCore::Game::Installers {

// Registers the authored classes of the contexts and installers with the engine's registries: the
// pre-project context, the installer components, the facades and the haptic installer asset; and
// the pre-project context's application-load hook. Repeated calls do nothing.
void RegisterInstallerTypes();

} // namespace OrvelCore::Game::Installers
