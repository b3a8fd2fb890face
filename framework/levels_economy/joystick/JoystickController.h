#pragma once

#include <optional>
#include <vector>

#include "foundation/event_catchers/EventCatcher.h"
#include "foundation/signals/TheSignal.h"
#include "foundation/tools/ActionPermissionAuditor.h"
#include "framework/kernel/controllers/ControllerInternal.h"
#include "framework/kernel/controllers/ControllerSwitchableByState.h"
#include "framework/levels_economy/joystick/JoystickSettings.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"
#include "platform/ui/events/PointerEventData.h"

namespace OrvelCore::Game::Joystick {

class JoystickEnablePermissionController;

// A floating virtual stick: turns the touches reaching the scene's touch catcher into a screen
// direction, a world direction and a deflection, recomputed every frame while a finger is down
// (JoystickSettings says how). onDown when use starts (and every time the down point is dragged
// along), onDrag every frame of use, onUp at release. It listens to the catcher only while active;
// switching it off (deactivation, a permission's Disable) drops a held pointer and reports onUp.
class JoystickController : public Controllers::ControllerSwitchableByState, public Di::ITickable {
public:
    static void Describe(
        Engine::ClassInfo<JoystickController, Controllers::ControllerSwitchableByState, Di::ITickable>& c) {
        c.Inject("eventCatcher", &JoystickController::eventCatcher)
            .InjectOptional("enablePermissionController", &JoystickController::enablePermissionController);
    }

    static constexpr float TOLERANCE = 0.0001f;
    // The release goes before every other listener of the catcher's release.
    static constexpr int kUpPriority = 10000;

    Engine::Ref<Tools::EventCatcherService::EventCatcher> eventCatcher;
    JoystickEnablePermissionController* enablePermissionController = nullptr;

    OrvelSignals::TheSignal<> onDown;
    OrvelSignals::TheSignal<> onDrag;
    OrvelSignals::TheSignal<> onUp;

    bool down = false;
    bool enabled = true;
    bool active = false;
    Engine::Vector2 downPosition{0.0f};
    Engine::Vector2 lastScreenDirection{0.0f};
    Engine::Vector2 screenDirection{0.0f};
    Engine::Vector3 worldDirection{0.0f};
    float deviation = 0.0f;
    float deviationNormalized = 0.0f;
    float deviationNormalizedUnclamped = 0.0f;

    ~JoystickController() override;

    void Construct() override;
    void Dispose() override;
    void Tick() override;

    void OnDown(const ::UI::PointerEventData& pointer);
    // Any release the catcher reports, whichever finger it was.
    void OnUp(const ::UI::PointerEventData& pointer);
    void OnDrag(const ::UI::PointerEventData& pointer);
    // Disabling releases an active joystick.
    void SetEnabled(bool value);
    // Forgets the pointer, clears down and active and dispatches onUp.
    void Release();

    void UpdateDirection(Engine::Vector2 position);

    // The settings asset, or the defaults while there is none.
    static const GameSettings::JoystickSettings& settings();
    bool tracking() const { return _trackedPointer.has_value(); }

protected:
    void ActivateInternal() override;
    void DeactivateInternal() override;

private:
    void Unsubscribe();

    std::vector<Tools::EventCatcherService::EventCatcher::EventSignal::CallbackPtr> _subscriptions;
    Engine::Ref<Tools::EventCatcherService::EventCatcher> _subscribedCatcher;
    std::optional<int> _trackedPointer;
    Engine::Vector2 _trackedPosition{0.0f};
};

// Lets any number of owners switch the joystick off at once: it is enabled exactly while no owner
// holds it.
class JoystickEnablePermissionController : public Controllers::ControllerInternal {
public:
    using Blocker = Misc::ActionPermissionAuditor::Blocker;

    void AddController(JoystickController* controller) { _joystick = controller; }
    JoystickController* joystick() const { return _joystick; }
    const Misc::ActionPermissionAuditor& auditor() const { return _auditor; }

    // Holds the joystick off for the owner and releases a held pointer (down or active).
    void Disable(const Blocker& id);
    // Withdraws the owner; the joystick is enabled again once no owner holds it.
    void Enable(const Blocker& id);

private:
    Misc::ActionPermissionAuditor _auditor;
    JoystickController* _joystick = nullptr;
};

} // namespace OrvelCore::Game::Joystick
