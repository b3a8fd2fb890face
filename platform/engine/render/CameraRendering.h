#pragma once

#include <functional>

namespace Engine {

class Camera;

// Draws one camera now, into its target texture (the screen without one), for code that captures
// what a camera sees outside the frame's Render phase. The renderer installs the drawing while it
// lives; without one (headless runs) a request changes nothing and is logged, once per world.
class CameraRendering {
public:
    using Drawer = std::function<void(Camera&)>;

    // An empty drawer uninstalls it.
    void SetDrawer(Drawer drawer) { _drawer = std::move(drawer); }
    bool hasDrawer() const { return static_cast<bool>(_drawer); }

    // Returns whether the camera was drawn.
    bool Render(Camera& camera);

private:
    Drawer _drawer;
    bool _reportedMissing = false;
};

} // namespace Engine
