#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelSDK::Modules::IdleArcade::Installers {

// The module's scene-wide services, each step under its condition: drop-all, the interacting
// characters' collection, gradual paying, the navigation graphs (with an active graph host in the
// scene), the interaction pop-ups and the default pay provider.
class IdleArcadeSceneInstaller : public Engine::Behaviour, public Di::IInstaller {
public:
    static void Describe(Engine::ClassInfo<IdleArcadeSceneInstaller, Engine::Behaviour>& c) {
        c.Name("IdleArcadeSceneInstaller")
            .Field("_enableDefaultPaymentProvider", &IdleArcadeSceneInstaller::_enableDefaultPaymentProvider);
    }
    void InstallBindings(Di::Container& container) override;

    bool _enableDefaultPaymentProvider = true;
};

} // namespace OrvelSDK::Modules::IdleArcade::Installers
