/*
 * Turns a finger's position, reported by the event catcher, into directions and a deflection.
 * Activation subscribes to the catcher; a press stores the pointer id and the down point, and each
 * Tick while a pointer is tracked refreshes its position and passes it to UpdateDirection, which
 * writes the output fields. Release ends a touch for every path: finger up, deactivation,
 * disabling. The permission controller at the end shares the enabled flag with SetEnabled, and the
 * press handler is tied to that flag.
 */
#include "framework/levels_economy/joystick/JoystickController.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/engine/math/MathUtils.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/ui/canvas/Canvas.h"

namespace OrvelCore::Game::Joystick {

namespace {

// Every piece between commas, untrimmed, empty ones kept ("" gives one empty piece).
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            return pieces;
        }
        // After a trailing comma start equals the text's size, which find and substr both accept,
        // so "a," gives "a" and an empty piece.
        start = comma + 1;
    }
}

// The unit direction of a, or zero when a is (nearly) zero.
Engine::Vector2 DirectionOf(Engine::Vector2 a, float length) {
    return length > 0.00001f ? a / length : Engine::Vector2(0.0f);
}

// Signed degrees from `from` to `to`, counter-clockwise positive.
float SignedAngle(Engine::Vector2 from, Engine::Vector2 to) {
    const float lengths = std::sqrt(Engine::Dot(from, from) * Engine::Dot(to, to));
    float unsignedAngle = 0.0f;
    if (lengths >= 1e-15f) {
        // Rounding can push the quotient just past 1 or -1, where acos would return NaN.
        const float cosine = std::clamp(Engine::Dot(from, to) / lengths, -1.0f, 1.0f);
        unsignedAngle = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
    }
    // The cross product supplies the sign that acos lacks: from (0, 1) to (-1, 0) it is 1, giving
    // 90; to (1, 0) it is -1, giving -90. Opposite vectors give 180.
    const float cross = from.x * to.y - from.y * to.x;
    return cross >= 0.0f ? unsignedAngle : -unsignedAngle;
}

// The direction `degrees` clockwise from screen up.
Engine::Vector2 FromScreenUp(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    // Sine goes to x and cosine to y because the angle starts at up: 0 gives (0, 1) and 90 gives
    // (1, 0).
    return {std::sin(radians), std::cos(radians)};
}

} // namespace

const GameSettings::JoystickSettings& JoystickController::settings() {
    if (const GameSettings::JoystickSettings* asset = GameSettings::JoystickSettings::def()) {
        return *asset;
    }
    // Built on the first call that finds no asset and kept until the program ends, so the returned
    // reference stays valid.
    static const GameSettings::JoystickSettings defaults;
    return defaults;
}

JoystickController::~JoystickController() {
    Unsubscribe();
}

void JoystickController::Construct() {
    if (enablePermissionController != nullptr) {
        enablePermissionController->AddController(this);
    }
    const GameSettings::JoystickSettings& config = settings();
    AddActivationStates(SplitAtCommas(config.activateOnState));
    AddDeactivationStates(SplitAtCommas(config.deactivateOnState));
    _subscriptions.clear();
    if (config.activateAtStart) {
        Activate();
    }
}

void JoystickController::Dispose() {
    Unsubscribe();
    ControllerSwitchableByState::Dispose();
}

void JoystickController::ActivateInternal() {
    lastScreenDirection = settings().defaultDirection;
    Tools::EventCatcherService::EventCatcher* catcher = eventCatcher.get();
    if (catcher == nullptr) {
        return;
    }
    // Kept apart from eventCatcher, which is public and can be reassigned, so that Unsubscribe
    // tests the catcher these subscriptions belong to.
    _subscribedCatcher = catcher;
    auto onCatcherDown = catcher->onDown.On({this, &JoystickController::OnDown});
    // Only the press depends on enabled. The release has no such condition, so a touch can still
    // end while the joystick is disabled.
    onCatcherDown->When([this] { return enabled; });
    auto onCatcherUp = catcher->onUp.On({this, &JoystickController::OnUp});
    onCatcherUp->Priority(kUpPriority);
    _subscriptions.push_back(std::move(onCatcherDown));
    _subscriptions.push_back(std::move(onCatcherUp));
}

void JoystickController::DeactivateInternal() {
    Unsubscribe();
    // Switched off, it no longer hears the release: a held pointer is let go now.
    if (_trackedPointer || down || active) {
        Release();
    }
}

void JoystickController::Unsubscribe() {
    if (_subscribedCatcher) {
        for (const auto& subscription : _subscriptions) {
            subscription->Off();
        }
    }
    // Emptying the list makes a repeated call harmless, as when the destructor runs after Dispose.
    _subscriptions.clear();
    _subscribedCatcher.Reset();
}

// Records the touch without dispatching onDown; that waits until UpdateDirection sees enough
// travel. A second press replaces the tracked pointer and the down point.
void JoystickController::OnDown(const ::UI::PointerEventData& pointer) {
    _trackedPointer = pointer.pointerId;
    _trackedPosition = pointer.position;
    down = true;
    if (!settings().useLastDirection) {
        lastScreenDirection = settings().defaultDirection;
    }
    downPosition = pointer.position;
}

void JoystickController::OnUp(const ::UI::PointerEventData& /*pointer*/) {
    Release();
}

void JoystickController::Release() {
    _trackedPointer.reset();
    down = false;
    active = false;
    // Dispatched last, so listeners already find the pointer forgotten and both flags cleared. The
    // direction and deviation fields keep their last values.
    onUp.Dispatch();
}

void JoystickController::OnDrag(const ::UI::PointerEventData& /*pointer*/) {
    onDrag.Dispatch();
}

void JoystickController::SetEnabled(bool value) {
    enabled = value;
    if (!value && active) {
        Release();
    }
}

void JoystickController::Tick() {
    if (!_trackedPointer) {
        return;
    }
    if (Tools::EventCatcherService::EventCatcher* catcher = eventCatcher.get()) {
        // When the catcher no longer knows the pointer, the last position is used again.
        if (const ::UI::PointerEventData* pointer = catcher->FindPointer(*_trackedPointer)) {
            _trackedPosition = pointer->position;
        }
    }
    UpdateDirection(_trackedPosition);
    // Follows the update, so onDrag listeners read this frame's values. The frame that activates
    // the joystick sends onDown and then onDrag.
    if (active) {
        onDrag.Dispatch();
    }
}

void JoystickController::UpdateDirection(Engine::Vector2 position) {
    const GameSettings::JoystickSettings& config = settings();
    const Engine::Vector2 a = position - downPosition;
    const float c = Engine::Magnitude(a);

    // Compared with the unscaled travel: a move of (3, 4) has length 5 and just meets an offset of
    // 5. The direction fields below are updated even before this point is reached.
    if (c >= config.offsetToEnable && !active) {
        active = true;
        onDown.Dispatch();
    }
    float scaleFactor = 1.0f;
    if (Tools::EventCatcherService::EventCatcher* catcher = eventCatcher.get()) {
        if (::UI::Canvas* canvas = catcher->canvas()) {
            scaleFactor = canvas->scaleFactor();
        }
    }
    // Converts the radius from canvas units to those of the pointer position: 40 at scale 2 is 80,
    // so a travel of 40 gives 0.5.
    const float r = config.radius * scaleFactor;
    deviationNormalizedUnclamped = c / r;

    if (config.followWhenOutside && deviationNormalizedUnclamped > 1.0f) {
        // Puts the down point one radius behind the finger: with r 80, a down point at (0, 0) and
        // the finger at (100, 0), it moves to (20, 0). The vector a and length c are not
        // recomputed, so this frame's direction stays the same.
        downPosition = position - DirectionOf(a, c) * r;
        onDown.Dispatch();
    }

    screenDirection = DirectionOf(a, c);
    if (Engine::Magnitude(screenDirection) <= TOLERANCE) {
        screenDirection = Engine::Vector2(0.0f);
    }
    if (config.clampAngles) {
        // With origin (0, 1) and limits -45 and 45, a drag straight right measures -90 and is
        // replaced by about (0.71, 0.71).
        const float theta = SignedAngle(config.origin, screenDirection);
        // The replacement counts clockwise from screen up while theta counts counter-clockwise from
        // the origin: the lower limit takes the upper value and the upper limit the lower one.
        if (theta < config.angleMinMax.x) {
            screenDirection = FromScreenUp(config.angleMinMax.y);
        } else if (theta > config.angleMinMax.y) {
            screenDirection = FromScreenUp(config.angleMinMax.x);
        }
    }
    // Points opposite to the drag, and is taken before the switch scales screenDirection, so the
    // deflection does not shorten it.
    lastScreenDirection = -screenDirection;

    float k = Engine::Math::Clamp01(deviationNormalizedUnclamped);
    const Engine::Quaternion q = Engine::Quaternion::Euler(config.rotateScreenToWorld);
    switch (config.stiffness) {
    case GameSettings::JoystickSettings::Stiffness::None:
        // Values between the extremes are not rescaled: with 0.2 and 0.9, 0.1 becomes 0, 0.95
        // becomes 1 and 0.5 stays 0.5.
        if (k < config.deviationExtremes.x) {
            k = 0.0f;
        }
        if (k > config.deviationExtremes.y) {
            k = 1.0f;
        }
        deviationNormalized = k;
        screenDirection *= k;
        // Computed after the scaling, so here the world direction shrinks with the deflection.
        // Semi computes it before the scaling and keeps it at full length; Full scales neither
        // direction.
        worldDirection = q * Engine::Vector3(screenDirection, 0.0f);
        break;
    case GameSettings::JoystickSettings::Stiffness::Semi:
        worldDirection = q * Engine::Vector3(screenDirection, 0.0f);
        deviationNormalized = k;
        screenDirection *= k;
        break;
    case GameSettings::JoystickSettings::Stiffness::Full:
        deviationNormalized = 1.0f;
        worldDirection = q * Engine::Vector3(screenDirection, 0.0f);
        break;
    }
    deviation = r * deviationNormalized;
}

void JoystickEnablePermissionController::Disable(const Blocker& id) {
    _auditor.Add(id);
    if (_joystick == nullptr) {
        return;
    }
    // Cleared before Release, so onUp listeners already see the joystick disabled.
    _joystick->enabled = false;
    if (_joystick->down || _joystick->active || _joystick->tracking()) {
        _joystick->Release();
    }
}

void JoystickEnablePermissionController::Enable(const Blocker& id) {
    _auditor.Remove(id);
    // With two owners holding it, the first Enable changes nothing on the joystick; the one that
    // empties the auditor switches it on.
    if (!_auditor.hasBlockers() && _joystick != nullptr) {
        _joystick->enabled = true;
    }
}

} // namespace OrvelCore::Game::Joystick
