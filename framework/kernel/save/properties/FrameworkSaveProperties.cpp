/*
 * Supplies the running application's version as the default, asked anew on each call.
 */
#include "framework/kernel/save/properties/FrameworkSaveProperties.h"

#include "platform/engine/app/Application.h"

namespace OrvelCore::Game::SaveProperties {

std::string LastRunAppVersionSaveProperty::defaultValue() const {
    return Engine::Application::version();
}

} // namespace OrvelCore::Game::SaveProperties
