#pragma once

namespace OrvelCore::Tools::ApplicationUtils {

// Quits the application with the exit code.
void Quit(int exitCode = 0);

} // namespace OrvelCore::Tools::ApplicationUtils
