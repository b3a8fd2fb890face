#pragma once

#include "foundation/event_catchers/EventCatcher.h"
#include "foundation/test_support/CatcherCanvas.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/World.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CatcherTests {

using OrvelCore::Game::Tools::EventCatcherService::EventCatcher;

// An 800 x 600 screen with an overlay canvas whose full-screen, invisible catcher hears every
// pointer; `heard` records the catcher's signals as "down #id", "drag #id", "up #id".
class CatcherFixture : public ::testing::Test {
protected:
    CatcherFixture() {
        const FoundationTesting::CatcherCanvas made = FoundationTesting::MakeCatcherCanvas();
        canvas = made.canvas;
        catcher = made.catcher;
        Record(catcher->onDown, "down");
        Record(catcher->onDrag, "drag");
        Record(catcher->onUp, "up");
        Frame(); // laid out
    }
    ~CatcherFixture() override { Engine::Screen::Reset(); }

    void Record(EventCatcher::EventSignal& signal, std::string what) {
        signal.On([this, what](const UI::PointerEventData& pointer) {
            heard.push_back(what + " #" + std::to_string(pointer.pointerId));
        });
    }
    // A frame with the pointer where it is said to be.
    void Pointer(int id, Engine::Vector2 at, bool pressed) {
        UI::EventSystem::current().SetPointer(id, at, pressed);
        Frame();
    }
    void Lift(int id, Engine::Vector2 at) {
        UI::EventSystem::current().SetPointer(id, at, false);
        UI::EventSystem::current().RemovePointer(id);
        Frame();
    }
    void Frame(float seconds = 0.1f) { world.Step(seconds); }

    Engine::World world;
    UI::Canvas* canvas = nullptr;
    EventCatcher* catcher = nullptr;
    std::vector<std::string> heard;
};

using FoundationTesting::PointerAt;

} // namespace CatcherTests
