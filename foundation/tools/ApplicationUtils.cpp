/*
 * Passes a quit request and its exit code straight to the engine.
 */
#include "foundation/tools/ApplicationUtils.h"

#include "platform/engine/app/Application.h"

namespace OrvelCore::Tools::ApplicationUtils {

void Quit(int exitCode) {
    Engine::Application::Quit(exitCode);
}

} // namespace OrvelCore::Tools::ApplicationUtils
