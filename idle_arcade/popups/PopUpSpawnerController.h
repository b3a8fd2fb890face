#pragma once

#include "foundation/signals/ASignal.h"
#include "framework/kernel/controllers/ControllerInternal.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/math/Vector.h"

namespace Engine {
class Transform;
}

namespace OrvelCore::Game::Controllers {
class PopUpsController;
}

namespace OrvelCore::Game::UI {
class TextPopUpView;
}

namespace OrvelSDK::Modules::IdleArcade::PopUps {

// The short texts that fly up from a point: a full stack ("Max", on the scene's signal), enough
// carried, no money, an amount earned, and the wait-to-pay text its caller places. "Max" and
// "Enough" share one rate limit on scaled game time, counted from 0.
class PopUpSpawnerController : public OrvelCore::Game::Controllers::ControllerInternal {
public:
    static constexpr float kEndValueRelative = 100.0f;

    static void
    Describe(Engine::ClassInfo<PopUpSpawnerController, OrvelCore::Game::Controllers::ControllerInternal>& c);

    // Optional: without it nothing is shown (logged).
    OrvelCore::Game::Controllers::PopUpsController* popUpsController = nullptr;

    void Construct() override;
    void Dispose() override;

    void SpawnMax(const Engine::Vector3& position);
    void SpawnEnough(const Engine::Vector3& position);
    void SpawnNoMoney(const Engine::Vector3& position);
    // Into container when one is given, else under the menus.
    void SpawnEarnAmount(const Engine::Vector3& position, int earnAmount,
                         Engine::Transform* container = nullptr);
    OrvelCore::Game::UI::TextPopUpView* SpawnWaitToPay();

    float lastTimeMaxRan() const { return _lastTimeMaxRan; }

private:
    // Spawns the text pop-up of the id and flies it up from position, raised by worldOffsetUp units.
    OrvelCore::Game::UI::TextPopUpView* FlyUp(const char* id, const Engine::Vector3& position,
                                              float worldOffsetUp, Engine::Transform* container = nullptr);
    // The rate-limited pop-ups: false, with nothing shown, within the interval of the last one.
    bool TakeRateLimitedTurn();
    float Now() const;

    float _lastTimeMaxRan = 0.0f;
    OrvelSignals::ASignal<Engine::Vector3>::CallbackPtr _maxCallback;
};

} // namespace OrvelSDK::Modules::IdleArcade::PopUps
