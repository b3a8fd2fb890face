#pragma once

#include "framework/levels_economy/mediator/QLProjectMediator.h"
#include "platform/di/Installer.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelSDK::Modules::QuillonMediator::Installers {

// On a mobile platform: the project mediator and one runner per ad module present (banner,
// interstitial, rewarded video). Elsewhere it binds nothing.
class QuillonMediatorProjectInstaller : public Engine::Behaviour, public Di::IInstaller {
public:
    // Real seconds a show may go without its close before its runner closes it.
    float showTimeout = Mediators::QLProjectMediator::defaultShowTimeout;

    void InstallBindings(Di::Container& container) override;

    static void Describe(Engine::ClassInfo<QuillonMediatorProjectInstaller, Engine::Behaviour>& c) {
        c.Name("QuillonMediatorProjectInstaller");
        c.Field("showTimeout", &QuillonMediatorProjectInstaller::showTimeout);
    }
};

} // namespace OrvelSDK::Modules::QuillonMediator::Installers
