/*
 * Frees the single screen slot when the held window starts to show or is destroyed. Hold fills the
 * slot and hooks the screen's destruction; Construct subscribes to the hub's show signal. Both
 * callbacks compare their window with the slot, so an event from another window leaves the held
 * one alone.
 */
#include "framework/kernel/controllers/OverlayScreenController.h"

#include "foundation/behaviours/OnDestroyListener.h"
#include "foundation/declarations/OVSgnl.h"
#include "platform/engine/core/SceneObject.h"

namespace OrvelCore::Game::Controllers {

OverlayScreenController::~OverlayScreenController() {
    *_life = nullptr;
    if (_showStart != nullptr) {
        _showStart->Off();
    }
}

void OverlayScreenController::Construct() {
    _showStart = hub->Get<Misc::OVSgnl::IUIWindowSignals::ShowStart>().On(
        [this](UI::IUIWindow* window) { OnShowStart(window); });
}

void OverlayScreenController::Dispose() {
    if (_showStart != nullptr) {
        _showStart->Off();
        _showStart = nullptr;
    }
    *_life = nullptr;
    InSceneController::Dispose();
}

void OverlayScreenController::OnShowStart(UI::IUIWindow* window) {
    if (window == _currScreen) {
        _currScreen = nullptr;
    }
}

void OverlayScreenController::Hold(UI::IUIWindow& screen, Core::CoreBehaviour& behaviour) {
    _currScreen = &screen;
    // A screen destroyed before it shows (so perhaps never active) frees the slot.
    behaviour.sceneObject()->GetOrAddComponent<Misc::OnDestroyListener>()->onDestroy().Once(
        [life = _life, held = &screen] {
            // This callback belongs to the screen's object and can fire after the controller has
            // ended; Dispose and the destructor null the shared pointer it reads first.
            if (*life != nullptr && (*life)->_currScreen == held) {
                (*life)->_currScreen = nullptr;
            }
        });
}

} // namespace OrvelCore::Game::Controllers
