#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelCore::Game::Installers::ProjectContext {

// The project's ads: the controller, its cheat panel, the starter and one ad unit (with its
// interstitial executors) per ad module present.
class AdsProjectInstaller : public Engine::Behaviour, public Di::IInstaller {
public:
    static void Describe(Engine::ClassInfo<AdsProjectInstaller, Engine::Behaviour>& c) {
        c.Name("AdsProjectInstaller");
    }
    void InstallBindings(Di::Container& container) override;

protected:
    // The remote switch that lets ads start (standard ShowAdsRC).
    virtual void BindShowAdsRC(Di::Container& container);
};

} // namespace OrvelCore::Game::Installers::ProjectContext
