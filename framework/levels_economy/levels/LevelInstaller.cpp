/*
 * Adds a level's own bindings to the scene's container: the controller that follows the level, and
 * the Level component beside this installer. LevelManager::RunLevel finds it among the components
 * of the level's object and appends it before the context runs.
 */
#include "framework/levels_economy/levels/LevelInstaller.h"

#include "foundation/di/ContainerExtensions.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/levels_economy/levels/LevelController.h"
#include "platform/di/Binder.h"
#include "platform/di/Container.h"
#include "platform/engine/core/SceneObject.h"

#include <stdexcept>

namespace OrvelCore::Game::Levels {

void LevelInstaller::InstallBindings(Di::Container& container) {
    Tools::Extensions::ContainerExtensions::BindDefault<LevelController>(container);
    Level* level = sceneObject()->GetComponent<Level>();
    if (level == nullptr) {
        throw std::logic_error("LevelInstaller on '" + sceneObject()->name() + "': its object has no Level");
    }
    using Contracts = Di::ConcatTypeLists<Di::TypeList<Level>, Di::InterfacesOf<Level>>::type;
    // The one component is bound under Level and under its listed interfaces, so resolving through
    // different contracts reaches the same level.
    container.BindList<Contracts>().FromInstance(level).WithInitializationOrder(levelInitializationOrder);
}

} // namespace OrvelCore::Game::Levels
