#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/canvas/UiNode.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace UI {

class RectTransform;

enum class RenderMode {
    // UI world units are screen pixels from the lower-left corner of the screen.
    ScreenSpaceOverlay = 0,
    // On a plane planeDistance in front of worldCamera, covering its view (an overlay without one).
    ScreenSpaceCamera = 1,
    // A rect placed in the world like any object.
    WorldSpace = 2,
};

// Extra vertex data a canvas's shaders want, as flags.
enum class ShaderChannels {
    None = 0,
    TexCoord1 = 1,
    TexCoord2 = 2,
    TexCoord3 = 4,
    Normal = 8,
    Tangent = 16,
};
constexpr ShaderChannels operator|(ShaderChannels a, ShaderChannels b) {
    return static_cast<ShaderChannels>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasChannel(ShaderChannels set, ShaderChannels channel) {
    return (static_cast<int>(set) & static_cast<int>(channel)) != 0;
}

// The area the UI below it is laid out in and drawn on. A root canvas (one with no enabled canvas
// above it) is placed by the UI system every frame from its render mode and scale factor; a nested
// canvas draws with its root unless it overrides the sorting, when it draws as a canvas of its own
// at its sorting order. Canvases join the UI system while enabled on an active object.
class Canvas final : public UiNode {
public:
    static void Describe(Engine::ClassInfo<Canvas, UiNode>& c);

    Canvas()
        : UiNode(Kind::Canvas) {}

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Engine::Ref<Engine::Camera> worldCamera;
    float planeDistance = 100.0f;
    // Higher draws later (on top); among equals, the canvas found first draws first.
    int sortingOrder = 0;
    // A nested canvas with this set sorts by its own sortingOrder.
    bool overrideSorting = false;
    ShaderChannels additionalShaderChannels = ShaderChannels::None;

    // UI units to screen pixels, for a root canvas set by its scaler (1 without one).
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float value);

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The enabled canvas nearest above the object (the object's own first), or nullptr.
    static Canvas* NearestCanvas(const Engine::SceneObject& object);
    // The canvas this one sorts with: itself when root or overriding the sorting, else its parent's.
    Canvas* sortingCanvas();
    RectTransform& rectTransform();

    // True while the UI system is laying out the current world's rects.
    static bool IsRebuildingLayout();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _scaleFactor = 1.0f;
};

} // namespace UI
