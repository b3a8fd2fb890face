#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "foundation/signals/TheValueSignals.h"
#include "foundation/tools/ActionPermissionAuditor.h"
#include "framework/kernel/controllers/ControllerInternal.h"
#include "framework/kernel/controllers/PopUpContainerType.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector.h"

namespace Engine {
class Camera;
}

namespace OrvelCore::Game::Controllers {
class PopUpsController;
}

namespace OrvelCore::Game::Cameras {
class CanvasesRef;
}

namespace OrvelCore::Game::UI {
class GameCurrencyDisplay;
class GameCurrencyPopUpFlyAnimation;
} // namespace OrvelCore::Game::UI

namespace OrvelCore::Game::Currencies {

class GameCurrencyCollectModel;

// Connects one player currency with its on-screen counters and its flying icons: counters register
// and are fed the amount on every change; one of them is the collected display that icons fly from
// and land on, which owners can lift above the other UI while icons fly.
//
// Without a collected display nothing can fly: the callbacks of a flight still run, on the next
// frame (each item's, then the end's), with a warning the first time, so that whoever pays per
// icon still gets paid. A flight of no icons ends on the next frame too.
class GameCurrencyPresenter : public Controllers::ControllerInternal {
public:
    static void Describe(Engine::ClassInfo<GameCurrencyPresenter, Controllers::ControllerInternal>& c);

    using Callback = std::function<void()>;

    Controllers::PopUpsController* popUpsController = nullptr;
    Engine::Ref<Cameras::CanvasesRef> canvasesRef;

    UI::GameCurrencyDisplay* collectedDisplay() const { return _collectedDisplay.get(); }
    int displayOnTopOwners() const { return _displayOnTopOrderAuditor.count(); }

    virtual GameCurrencyCollectModel* collectModel() = 0;
    // The flying icon class and its pop-up id (empty: none).
    virtual std::pair<std::type_index, std::string> GetPopUpData() const = 0;

    void AddDisplay(UI::GameCurrencyDisplay* display);
    void MoveDisplayOnTopOrder(const Misc::ActionPermissionAuditor::Blocker& id, bool single = false);
    void ResetDisplayOrder(const Misc::ActionPermissionAuditor::Blocker& id);

    void SpawnAndFlyTo(const Engine::Vector3& worldPosition, const Engine::Vector3& endCanvasWorldPosition,
                       int amount, float radius, const std::string& animationId = "Default",
                       Callback onItemComplete = {}, Callback onComplete = {},
                       Enums::PopUpContainerType containerType = Enums::PopUpContainerType::OverMenu,
                       Engine::Camera* camera = nullptr);
    void SpawnAndFlyTo(const Engine::Vector3& worldPosition, const Engine::Vector3& endCanvasWorldPosition,
                       int amount, float radius, UI::GameCurrencyPopUpFlyAnimation* animation,
                       Callback onItemComplete = {}, Callback onComplete = {},
                       Enums::PopUpContainerType containerType = Enums::PopUpContainerType::OverMenu,
                       Engine::Camera* camera = nullptr);
    // After each arrival: the counter pulses, onItemComplete runs and the model announces a change.
    void
    SpawnAndFlyToCollectDisplay(const Engine::Vector3& worldPosition, int amount, float radius,
                                const std::string& animationId = "Default", Callback onItemComplete = {},
                                Callback onComplete = {},
                                Enums::PopUpContainerType containerType = Enums::PopUpContainerType::OverMenu,
                                Engine::Camera* camera = nullptr);
    // One icon, no per-item callback.
    void
    SpawnAndFlyToCollectDisplay(const Engine::Vector3& worldPosition,
                                const std::string& animationId = "Default", Callback onComplete = {},
                                float radius = 0.0f,
                                Enums::PopUpContainerType containerType = Enums::PopUpContainerType::OverMenu,
                                Engine::Camera* camera = nullptr);
    void SpawnAndFlyFromCollectDisplay(
        const Engine::Vector3& endPosition, int amount, UI::GameCurrencyPopUpFlyAnimation* animation,
        Callback onItemComplete = {}, Callback onComplete = {},
        Enums::PopUpContainerType containerType = Enums::PopUpContainerType::OverMenu,
        Engine::Camera* camera = nullptr);
    void SpawnAndFlyFromCollectDisplay(
        const Engine::Vector3& endPosition, int amount, const std::string& animationId = "Default",
        Callback onItemComplete = {}, Callback onComplete = {},
        Enums::PopUpContainerType containerType = Enums::PopUpContainerType::OverMenu,
        Engine::Camera* camera = nullptr);

private:
    enum class Start { World, Canvas };

    void Fly(Start start, const Engine::Vector3& from, const Engine::Vector3& to, int amount, float radius,
             UI::GameCurrencyPopUpFlyAnimation* animation, Callback onItemComplete, Callback onComplete,
             Enums::PopUpContainerType containerType, Engine::Camera* camera);
    // Runs the callbacks of a flight that cannot fly on the next frame.
    void CompleteLater(int items, Callback onItemComplete, Callback onComplete);
    UI::GameCurrencyPopUpFlyAnimation* AnimationBy(const std::string& id) const;
    bool HasCollectedDisplay();

    Engine::Ref<UI::GameCurrencyDisplay> _collectedDisplay;
    Misc::ActionPermissionAuditor _displayOnTopOrderAuditor;
    bool _noDisplayWarned = false;
    // The handles of the displays' feeds.
    std::vector<std::shared_ptr<OrvelSignals::TheSignalUint::CallbackPtr>> _feeds;
};

} // namespace OrvelCore::Game::Currencies
