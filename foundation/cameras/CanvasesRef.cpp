/*
 * Looks up the UI camera and the root's rect transform on demand and keeps each once found; a miss
 * is searched again.
 */
#include "foundation/cameras/CanvasesRef.h"

namespace OrvelCore::Game::Cameras {

Engine::Camera* CanvasesRef::cameraUI() {
    if (!_cameraUI) {
        _cameraUI = GetComponentInChildren<Engine::Camera>();
    }
    return _cameraUI.get();
}

UI::RectTransform* CanvasesRef::rectTransform() {
    if (!_rectTransform) {
        _rectTransform = GetComponent<UI::RectTransform>();
    }
    return _rectTransform.get();
}

} // namespace OrvelCore::Game::Cameras
