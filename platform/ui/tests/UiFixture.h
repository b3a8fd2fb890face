#pragma once

#include "platform/engine/app/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/World.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/UiSystem.h"
#include "platform/ui/rect/RectTransform.h"

#include <gtest/gtest.h>

namespace UiTests {

// A world with an 800 x 600 screen and helpers to make rect objects.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() { Engine::Screen::SetSize(800, 600); }
    ~UiFixture() override { Engine::Screen::Reset(); }

    // An overlay canvas at the root.
    UI::Canvas& MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
        auto* object = Engine::SceneObject::Create(name);
        auto* canvas = object->AddComponent<UI::Canvas>();
        canvas->sortingOrder = sortingOrder;
        return *canvas;
    }
    // A rect of the given size under parent, centred on its parent's centre.
    UI::RectTransform& MakeRect(const char* name, Engine::SceneObject& parent,
                                Engine::Vector2 size = {100, 100}, Engine::Vector2 position = {0, 0}) {
        auto* object = Engine::SceneObject::Create(name, parent.transform());
        UI::RectTransform& rect = UI::RectOf(*object);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    UI::UiSystem& ui() { return world.Service<UI::UiSystem>(); }
    void Frame() { world.Step(1.0f / 60.0f); }

    Engine::World world;
};

} // namespace UiTests
