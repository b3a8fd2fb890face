#pragma once

namespace OrvelCore::Game::Tools::EventCatcherService {

// Makes EventCatcher (with the trigger entries of its base) and EventCatcherRepeater known to
// authored files under their class names.
void RegisterEventCatcherTypes();

} // namespace OrvelCore::Game::Tools::EventCatcherService
