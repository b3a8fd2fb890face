#pragma once

#include "foundation/event_catchers/EventCatcher.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/events/GraphicRaycaster.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/rect/RectTransform.h"

namespace FoundationTesting {

using OrvelCore::Game::Tools::EventCatcherService::EventCatcher;

// An overlay canvas whose full-screen, invisible event catcher hears every pointer.
struct CatcherCanvas {
    UI::Canvas* canvas = nullptr;
    EventCatcher* catcher = nullptr;
};

// Sets an 800 x 600 screen (Engine::Screen::Reset puts it back) and makes the catcher canvas in the
// current world; it is laid out at the world's next frame.
inline CatcherCanvas MakeCatcherCanvas() {
    Engine::Screen::SetSize(800, 600);
    CatcherCanvas made;
    auto* root = Engine::SceneObject::Create("EventCatcherCanvas");
    made.canvas = root->AddComponent<UI::Canvas>();
    root->AddComponent<UI::GraphicRaycaster>();
    auto* object = Engine::SceneObject::Create("EventCatcher", root->transform());
    UI::RectTransform& rect = UI::RectOf(*object);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    object->AddComponent<UI::Image>()->SetColor(Engine::Color(1, 1, 1, 0));
    made.catcher = object->AddComponent<EventCatcher>();
    return made;
}

// A pointer record as the event system hands it out.
inline UI::PointerEventData PointerAt(int id, Engine::Vector2 position) {
    UI::PointerEventData data;
    data.pointerId = id;
    data.position = position;
    return data;
}

} // namespace FoundationTesting
