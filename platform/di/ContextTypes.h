#pragma once

namespace Di {

// Registers the context components with the engine's component registry, for scene files and
// templates: "SceneContext", "ObjectContext", "ProjectContext", "SceneBinding". Repeated calls do nothing.
void RegisterContextTypes();

} // namespace Di
