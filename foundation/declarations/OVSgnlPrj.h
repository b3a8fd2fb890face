#pragma once

#include "foundation/signals/ASignal.h"

// The framework's signals dispatched on the project hub.
namespace OrvelCore::Game::Misc::OVSgnlPrj {

namespace BaseSignals {
// The scene loader starts loading a scene; reaches every scene hub that registered it.
struct SceneLoad : OrvelSignals::ASignal<> {};
} // namespace BaseSignals

} // namespace OrvelCore::Game::Misc::OVSgnlPrj
