/*
 * Records that a controller was disposed; calling it again changes nothing.
 */
#include "framework/kernel/controllers/CoreController.h"

namespace OrvelCore::Game::Controllers {

void CoreController::Dispose() {
    _disposed = true;
}

} // namespace OrvelCore::Game::Controllers
