#pragma once

#include "foundation/declarations/ForwardDeclarations.h"
#include "framework/kernel/controllers/CoreController.h"
#include "framework/kernel/controllers/PauseController.h"
#include "framework/levels_economy/ads/RealtimeCall.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelCore::Game::Ads {

class AdsController;

// One kind of ad. The unit itself is the pauser of its pauses, so they never stack; it resumes the
// game 200 ms of real time after it asks to, unless it asks to pause again meanwhile.
class AdUnitController : public Controllers::CoreController {
public:
    static constexpr double resumeDelay = 0.2;

    // Set by the ads controller when it is constructed.
    AdsController* adsController = nullptr;
    Controllers::PauseController* pauseController = nullptr;

    virtual bool canRun() = 0;

    void Initialize() { InitializeInternal(); }
    void Start(Levels::Level* level) { StartInternal(level); }
    // Once.
    void Dispose() override;

    // Pauses the game with the unit as pauser, dropping a resume still waiting.
    void RequestGamePause();
    // Resumes the unit's pause 200 ms of real time later.
    void RequestGameResume();
    bool resumePending() const { return _resume.pending(); }

    static void Describe(Engine::ClassInfo<AdUnitController, Controllers::CoreController>& c) {
        c.Inject("pauseController", &AdUnitController::pauseController);
    }

protected:
    virtual void InitializeInternal() = 0;
    virtual void DisposeInternal() {}
    virtual void StartInternal(Levels::Level* level) { (void)level; }
    // The saved level index + 1.
    static int CurrentLevelNumber();

private:
    RealtimeCall _resume;
};

} // namespace OrvelCore::Game::Ads
