/*
 * Keeps the screen's size and safe area in one static object that starts as a 1080 by 1920
 * portrait screen.
 */
#include "platform/engine/app/Screen.h"

namespace Engine {

namespace {

constexpr int defaultWidth = 1080;
constexpr int defaultHeight = 1920;

struct ScreenState {
    int width = defaultWidth;
    int height = defaultHeight;
    ScreenRect safeArea{0.0f, 0.0f, static_cast<float>(defaultWidth), static_cast<float>(defaultHeight)};
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

} // namespace

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
ScreenRect Screen::safeArea() {
    return State().safeArea;
}

void Screen::SetSize(int width, int height) {
    ScreenState& state = State();
    state.width = width;
    state.height = height;
    // Overwrites any earlier safe area, so SetSafeArea must be called after SetSize.
    state.safeArea = ScreenRect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

void Screen::SetSafeArea(ScreenRect area) {
    // Stored as given, with no check against the screen's size.
    State().safeArea = area;
}

void Screen::Reset() {
    State() = ScreenState{};
}

} // namespace Engine
