#pragma once

#include "framework/kernel/controllers/ControllerInternal.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/tween/Handle.h"

#include <functional>
#include <string>

namespace Engine {
class Transform;
}

namespace OrvelCore::Game::Controllers {
class PopUpsController;
}

namespace OrvelCore::Game::UI {
class PopUpView;
}

namespace OrvelSDK::Modules::IdleArcade::PopUps {

// The module's processing fill and emoji pop-ups over world points, for any part that wants them.
class IAPopUpRunController : public OrvelCore::Game::Controllers::ControllerInternal {
public:
    static void
    Describe(Engine::ClassInfo<IAPopUpRunController, OrvelCore::Game::Controllers::ControllerInternal>& c);

    // Optional: without it nothing is shown (logged).
    OrvelCore::Game::Controllers::PopUpsController* popUpsController = nullptr;

    // A fill pop-up with the processing icon over popUpPoint, filled over time seconds; at the end it
    // disappears back to the pool and onComplete runs at once. Killing the returned tween stops both.
    // Without the pop-up (logged) the fill still runs and completes.
    Tween::Tweener Processing(float time, Engine::Transform* popUpPoint, std::function<void()> onComplete);
    // An image pop-up showing the emoji of the id, width x height, appearing over popUpPoint; the
    // caller completes it. Null when the pool has none (logged).
    OrvelCore::Game::UI::PopUpView* Emoji(const std::string& id, Engine::Transform* popUpPoint, float width,
                                          float height);
};

} // namespace OrvelSDK::Modules::IdleArcade::PopUps
