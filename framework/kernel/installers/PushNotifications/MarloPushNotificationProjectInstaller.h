#pragma once

#include "platform/di/Installer.h"

namespace OrvelCore::Game::Installers::ProjectContext::PushNotifications {

// The push-notification installer, a plain installer: it binds nothing.
class MarloPushNotificationProjectInstaller : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& /*container*/) override {}
};

} // namespace OrvelCore::Game::Installers::ProjectContext::PushNotifications
