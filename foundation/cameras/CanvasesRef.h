#pragma once

#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/rect/RectTransform.h"

namespace OrvelCore::Game::Cameras {

// Sits on the UI root and hands its canvases and its camera to the code.
class CanvasesRef : public Engine::Component {
public:
    Engine::Ref<::UI::Canvas> eventCatcherCanvas;
    Engine::Ref<::UI::Canvas> mainCanvas;
    Engine::Ref<::UI::Canvas> bottomOverlapCanvas;
    Engine::Ref<::UI::Canvas> middleOverlapCanvas;
    Engine::Ref<::UI::Canvas> topOverlapCanvas;

    // The first camera found on the UI root or below it, looked up on first use.
    Engine::Camera* cameraUI();
    // The root's rect transform, looked up on first use.
    ::UI::RectTransform* rectTransform();
    operator ::UI::RectTransform*() { return rectTransform(); }

    static void Describe(Engine::ClassInfo<CanvasesRef, Engine::Component>& c);

private:
    Engine::Ref<Engine::Camera> _cameraUI;
    Engine::Ref<::UI::RectTransform> _rectTransform;
};

} // namespace OrvelCore::Game::Cameras
