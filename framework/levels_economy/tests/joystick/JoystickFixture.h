/*
 * Builds the scene that the joystick tests share and gives them short calls for presses, moves,
 * releases and frames. Pointer events go directly into the catcher, whose signals reach the
 * joystick set up by MakeJoystick. A test has to call MakeJoystick before it uses `joystick`,
 * which is null until then.
 */
#pragma once

#include "foundation/event_catchers/EventCatcher.h"
#include "foundation/test_support/CatcherCanvas.h"
#include "framework/levels_economy/joystick/JoystickController.h"
#include "framework/levels_economy/joystick/JoystickSettings.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/World.h"
#include "platform/ui/canvas/Canvas.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace JoystickTests {

using OrvelCore::Game::GameSettings::JoystickSettings;
using OrvelCore::Game::Joystick::JoystickController;
using OrvelCore::Game::Joystick::JoystickEnablePermissionController;
using OrvelCore::Game::Tools::EventCatcherService::EventCatcher;

// Falls back to the working directory when the variable is unset, so the tests then have to be
// started from the source root for the asset to be found.
inline std::filesystem::path SourceFolder() {
    const char* source = std::getenv("OV_TEST_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".");
}

// An 800 x 600 screen with the full-screen catcher on an overlay canvas, the shipped joystick
// settings (each test changes its own copy) and a joystick made as its context makes it; `heard`
// records the joystick's signals.
class JoystickFixture : public ::testing::Test {
protected:
    // The order matters: the settings types are registered and the resource root is set before
    // def() looks for the asset.
    JoystickFixture() {
        OrvelCore::Game::GameSettings::EnsureSettingsTypesRegistered();
        Engine::Resources::SetRoot(SourceFolder() / "GameCore/Resources");
        const FoundationTesting::CatcherCanvas made = FoundationTesting::MakeCatcherCanvas();
        canvas = made.canvas;
        catcher = made.catcher;
        settings = JoystickSettings::def();
        world.Step(0.1f);
    }
    // The screen and the resource root are shared by the whole process, so they are put back for
    // whichever test runs next.
    ~JoystickFixture() override {
        Engine::Screen::Reset();
        Engine::Resources::SetRoot({});
    }

    // Back to the defaults (the asset cannot be assigned as a whole).
    void ResetSettings() {
        // Copies field by field, so a setting added later has to be added here too, or a change to
        // it carries over into the next table row.
        const JoystickSettings d;
        JoystickSettings& s = *settings;
        s.visibility = d.visibility;
        s.useLastDirection = d.useLastDirection;
        s.defaultDirection = d.defaultDirection;
        s.clampAngles = d.clampAngles;
        s.origin = d.origin;
        s.angleMinMax = d.angleMinMax;
        s.activateAtStart = d.activateAtStart;
        s.activateOnState = d.activateOnState;
        s.deactivateOnState = d.deactivateOnState;
        s.radius = d.radius;
        s.offsetToEnable = d.offsetToEnable;
        s.followWhenOutside = d.followWhenOutside;
        s.rotateScreenToWorld = d.rotateScreenToWorld;
        s.stiffness = d.stiffness;
        s.deviationExtremes = d.deviationExtremes;
    }
    // Replaces any earlier joystick, which is destroyed by the assignment. The listeners are
    // attached before Construct so that a signal sent during it would be recorded too.
    void MakeJoystick(bool withPermission = true) {
        joystick = std::make_unique<JoystickController>();
        joystick->eventCatcher = catcher;
        joystick->enablePermissionController = withPermission ? &permission : nullptr;
        joystick->onDown.On([this] { heard.push_back("down"); });
        joystick->onDrag.On([this] { heard.push_back("drag"); });
        joystick->onUp.On([this] { heard.push_back("up"); });
        joystick->Construct();
    }
    // No frame runs here or in Move and Up, so a test can check what the event alone changes. The
    // id tells fingers apart.
    void Down(Engine::Vector2 at, int id = 1) {
        UI::PointerEventData pointer = FoundationTesting::PointerAt(id, at);
        catcher->OnPointerDown(pointer);
    }
    void Move(Engine::Vector2 to, int id = 1) {
        UI::PointerEventData pointer = FoundationTesting::PointerAt(id, to);
        catcher->OnDrag(pointer);
    }
    void Up(Engine::Vector2 at, int id = 1) {
        UI::PointerEventData pointer = FoundationTesting::PointerAt(id, at);
        catcher->OnPointerUp(pointer);
    }
    // A frame, then the joystick's tick.
    void Tick() {
        // The joystick is not hooked to the world here, so it has to be ticked by hand. A test
        // that adds its own update hook, as the chain tests do, would tick twice per call.
        world.Step(1.0f / 60.0f);
        joystick->Tick();
    }

    // Declared before the joystick and the permission controller, so it is destroyed after them;
    // the joystick holds a pointer to the catcher made in this world.
    Engine::World world;
    UI::Canvas* canvas = nullptr;
    EventCatcher* catcher = nullptr;
    JoystickSettings* settings = nullptr;
    // Stands before `joystick` because the joystick keeps a pointer to it and has to be destroyed
    // first.
    JoystickEnablePermissionController permission;
    std::unique_ptr<JoystickController> joystick;
    std::vector<std::string> heard;
};

} // namespace JoystickTests
