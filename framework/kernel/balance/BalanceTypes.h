#pragma once

namespace OrvelCore::Game::Balance {

// Registers the value providers, so that authored scenes and templates may hold them.
void RegisterBalanceTypes();

} // namespace OrvelCore::Game::Balance
