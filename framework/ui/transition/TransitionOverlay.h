#pragma once

#include "foundation/signals/TheSignal.h"
#include "framework/kernel/config/AssetRef.h"
#include "framework/kernel/config/TransitionOverlayDataConfig.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Behaviour.h"

namespace OrvelCore::Game::UI {

// The overlay that hides scene changes: it covers the screen before a scene (re)load and uncovers it
// once the new level is ready. Its looks derive from it.
class TransitionOverlay : public Engine::Behaviour {
public:
    // Authored: whether _config is used instead of the global settings' overlayConfig.
    bool _useOwnConfig = false;
    Configs::AssetRef<Configs::DataConfigs::TransitionOverlayDataConfig> _config;

    // True from the start of a show until a hide completes.
    bool active() const { return _active; }
    bool IsUseOwnConfig() const { return _useOwnConfig; }
    // _config when _useOwnConfig, else GameCoreSettings.transitionOverlay.overlayConfig (nullptr when
    // neither is set).
    const Configs::DataConfigs::TransitionOverlayDataConfig* config() const;

    OrvelSignals::TheSignal<>& onShowStart() { return _onShowStart; }
    OrvelSignals::TheSignal<>& onShowComplete() { return _onShowComplete; }
    OrvelSignals::TheSignal<>& onHideStart() { return _onHideStart; }
    OrvelSignals::TheSignal<>& onHideComplete() { return _onHideComplete; }

    // Covers the screen at once (the screen starts covered).
    virtual void Initialize() = 0;
    // Dispatches onShowStart, runs the show animation and dispatches onShowComplete when covered.
    virtual void Show() = 0;
    // Dispatches onHideStart, runs the hide animation and dispatches onHideComplete when uncovered.
    virtual void Hide() = 0;

    // The authored fields "_useOwnConfig" and "_config"; the looks take them first.
    static void Describe(Engine::ClassInfo<TransitionOverlay, Engine::Behaviour>& c);

protected:
    void SetActive(bool value) { _active = value; }

private:
    bool _active = false;
    OrvelSignals::TheSignal<> _onShowStart;
    OrvelSignals::TheSignal<> _onShowComplete;
    OrvelSignals::TheSignal<> _onHideStart;
    OrvelSignals::TheSignal<> _onHideComplete;
};

} // namespace OrvelCore::Game::UI
