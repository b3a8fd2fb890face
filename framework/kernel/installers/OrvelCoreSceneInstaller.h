#pragma once

#include "foundation/signals/SignalHub.h"
#include "platform/di/Installer.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

#include <string>

namespace OrvelCore::Game::Installers::SceneContext {

// The framework's scene bindings, made first by the game's scene installer: the scene's name and
// hubs, the scene services, cameras, currencies, touch catchers, the level features the settings
// switch on, windows and overlays, and the tutorial flag. A game derives from it, names its scene
// and may replace the virtual steps.
class OrvelCoreSceneInstaller : public Engine::Behaviour, public Di::IInstaller {
public:
    static constexpr const char* GameCurrencyPool = "GameCurrencyPool";

    // The project context's default hub ("Project"), injected before the install step.
    OrvelSignals::SignalHub* projectHub = nullptr;

    static void Describe(Engine::ClassInfo<OrvelCoreSceneInstaller, Engine::Behaviour>& c) {
        c.Inject("projectHub", &OrvelCoreSceneInstaller::projectHub);
    }
    void InjectInstaller(Di::Container& container) override;
    void InstallBindings(Di::Container& container) override;

protected:
    virtual std::string currSceneName() const = 0;
    // Steps a derived installer may call; the base sequence does not.
    virtual void BindFeverController(Di::Container& container);
    virtual void BindSeasons(Di::Container& container);
    virtual void BindSeasonStepProgressDisplayBuilder(Di::Container& container) = 0;
    virtual void BindLevelWindowController(Di::Container& container);
    virtual void BindThemeController(Di::Container& container);
    virtual void BindSlideControl(Di::Container& container);
    virtual void BindVirtualCameraShake(Di::Container& container);
    virtual void BindUserSettings(Di::Container& container);
    virtual void BindLevelProgress(Di::Container& container);
    virtual void BindBunchPopUpsMoveAnimation(Di::Container& container);
    virtual void BindBonusLevels(Di::Container& container);
    virtual bool IsSeasonsProgressEnable() const;

private:
    void BindCurrencies(Di::Container& container);
};

} // namespace OrvelCore::Game::Installers::SceneContext
