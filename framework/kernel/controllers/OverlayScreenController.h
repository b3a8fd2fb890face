#pragma once

#include "foundation/ui/IUIWindow.h"
#include "framework/kernel/controllers/InSceneController.h"
#include "framework/ui/factory/UIWindowFactory.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/assets/Template.h"
#include "platform/log/Log.h"

#include <memory>

namespace OrvelCore::Game::Controllers {

// Hands out full-screen overlay windows, one at a time: a screen is held from its request until it
// starts to show (or is destroyed first), and a request meanwhile is refused.
class OverlayScreenController : public InSceneController {
public:
    UI::UIWindowFactory* windowFactory = nullptr;

    static void Describe(Engine::ClassInfo<OverlayScreenController, InSceneController>& c) {
        c.Inject("windowFactory", &OverlayScreenController::windowFactory);
    }

    bool busy() const { return _currScreen != nullptr; }

    // A new screen from the template in the window container, not shown; nullptr (logged "There is
    // active overlay screen!") while a screen is held, or when the copy is not a T.
    template <typename T>
    T* Request(Engine::Template* source) {
        if (busy()) {
            Log::Error("There is active overlay screen!");
            return nullptr;
        }
        T* screen = windowFactory->Create<T>(source);
        if (screen != nullptr) {
            Hold(*screen, *screen);
        }
        return screen;
    }
    template <typename T, typename U>
    T* Request(const Configs::TemplateRef<U>& source) {
        return Request<T>(source.get());
    }

    ~OverlayScreenController() override;
    void Construct() override;
    void Dispose() override;

private:
    void Hold(UI::IUIWindow& screen, Core::CoreBehaviour& behaviour);
    void OnShowStart(UI::IUIWindow* window);

    UI::IUIWindow* _currScreen = nullptr;
    OrvelSignals::ASignal<UI::IUIWindow*>::CallbackPtr _showStart;
    std::shared_ptr<OverlayScreenController*> _life = std::make_shared<OverlayScreenController*>(this);
};

} // namespace OrvelCore::Game::Controllers
