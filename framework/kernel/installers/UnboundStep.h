#pragma once

#include <string_view>

namespace Di {
class Container;
}

namespace OrvelCore::Game::Installers {

// Notes on the container, for the composition log, an installer step whose condition held but whose
// classes are not part of this build yet: "<installer> step <step>: <bindings> (<comesWith>)".
void NoteUnboundStep(Di::Container& container, std::string_view installer, std::string_view step,
                     std::string_view bindings, std::string_view comesWith);

} // namespace OrvelCore::Game::Installers
