/*
 * Gathers the three context components and the scene binding into one registration call, so
 * callers need none of their headers.
 */
#include "platform/di/ContextTypes.h"

#include "platform/di/ObjectContext.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneBinding.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/assets/TypeRegistry.h"

namespace Di {

void RegisterContextTypes() {
    Engine::Register<SceneContext, ObjectContext, ProjectContext, SceneBinding>();
}

} // namespace Di
