#pragma once

namespace OrvelCore::Tools {

// Makes the tools' scene components ("AppVersionDisplay") known to authored files under their class
// names. Calling it again does nothing.
void RegisterToolsTypes();

} // namespace OrvelCore::Tools
