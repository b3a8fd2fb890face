#pragma once

namespace Engine {

// A rectangle of the screen in pixels, from the bottom-left corner.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const ScreenRect&) const = default;
};

// The screen's size and the part of it not covered by notches and rounded corners. Headless runs use
// the values set here (a portrait phone by default); a window sets them from its own size.
class Screen {
public:
    static int width();
    static int height();
    static ScreenRect safeArea();

    // Sets the size; the safe area becomes the whole screen.
    static void SetSize(int width, int height);
    static void SetSafeArea(ScreenRect area);
    static void Reset();
};

} // namespace Engine
