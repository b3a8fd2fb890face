/*
 * Feeds currency displays from the collect model and flies icons to and from them. AddDisplay
 * subscribes a display to the model's changes and picks the one that serves as the counter; the
 * flights and the sorting methods all work on that one. The SpawnAndFly overloads settle the
 * start, the end and the animation and meet in Fly, which spawns the icons and counts their
 * arrivals. Where icons cannot fly, CompleteLater delivers the same callbacks through the level's
 * tween runner, so callers can hang their own steps on completion either way.
 */
#include "framework/levels_economy/currencies/GameCurrencyPresenter.h"

#include <memory>

#include "foundation/cameras/CanvasesRef.h"
#include "framework/kernel/controllers/PopUpsController.h"
#include "framework/kernel/settings/GameCoreNewSettings.h"
#include "framework/kernel/settings/modules/CommonGameCurrencyGCSModule.h"
#include "framework/levels_economy/currencies/GameCurrencyCollectModel.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/ui/currencies/GameCurrencyDisplay.h"
#include "framework/ui/currencies/GameCurrencyFlyingPopUpViews.h"
#include "framework/ui/currencies/GameCurrencyPopUpFlyAnimation.h"
#include "framework/ui/views/WorldSpaceToCanvasSpaceConverter.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/core/World.h"
#include "platform/engine/random/Random.h"
#include "platform/log/Log.h"
#include "platform/tween/Runner.h"
#include "platform/ui/canvas/Canvas.h"

namespace OrvelCore::Game::Currencies {

void GameCurrencyPresenter::Describe(
    Engine::ClassInfo<GameCurrencyPresenter, Controllers::ControllerInternal>& c) {
    // The pool is bound with the pop-ups module; without it icons cannot fly (logged per flight).
    c.InjectOptional("popUpsController", &GameCurrencyPresenter::popUpsController)
        .InjectOptional("canvasesRef", &GameCurrencyPresenter::canvasesRef);
}

namespace {

// Picks the model's number that a display of this type shows. The known flag tells an amount that
// really is 0 from a type not listed here.
double AmountFor(GameCurrencyCollectModel& model, UI::GameCurrencyDisplayType type, bool& known) {
    known = true;
    switch (type) {
    case UI::GameCurrencyDisplayType::Earned:
        return model.earned();
    case UI::GameCurrencyDisplayType::Collected:
        return model.collectedDuringLevel();
    case UI::GameCurrencyDisplayType::Total:
        return model.total();
    }
    known = false;
    return 0.0;
}

} // namespace

void GameCurrencyPresenter::AddDisplay(UI::GameCurrencyDisplay* display) {
    GameCurrencyCollectModel* model = collectModel();
    if (display == nullptr || model == nullptr) {
        return;
    }
    bool known = false;
    const double amount = AmountFor(*model, display->type(), known);
    if (!known) {
        // A display of an unlisted type is neither subscribed nor considered as the counter.
        return;
    }
    display->SetAmount(amount, false, true);
    const Engine::Ref<UI::GameCurrencyDisplay> fed(display);
    auto subscription = std::make_shared<OrvelSignals::TheSignalUint::CallbackPtr>();
    // The handler holds its own handle weakly: the signal owns the handler.
    std::weak_ptr<OrvelSignals::TheSignalUint::CallbackPtr> handle = subscription;
    // The presenter holds the handle, so the weak copy inside the handler can still be locked when
    // the handler wants to remove itself.
    _feeds.push_back(subscription);
    *subscription = model->onChange().On([fed, model, handle](unsigned int) {
        // A destroyed display is noticed at the next change, and its handler then takes itself off
        // the signal.
        if (fed == nullptr) {
            if (auto own = handle.lock()) {
                model->onChange().Off(*own);
            }
            return;
        }
        bool stillKnown = false;
        // The signal's argument is ignored. The amount and the display's type are read anew, so
        // the display shows the model's present state whatever number was dispatched.
        fed->SetAmount(AmountFor(*model, fed->type(), stillKnown), true, false);
    });
    // A Collected display takes the place even from another one; other types only fill it while it
    // is empty or its display is destroyed. If a Total display comes first, it serves as the
    // counter until a Collected one is added, and a later Total does not push that one out.
    if (display->type() == UI::GameCurrencyDisplayType::Collected || _collectedDisplay == nullptr) {
        _collectedDisplay = fed;
    }
}

void GameCurrencyPresenter::MoveDisplayOnTopOrder(const Misc::ActionPermissionAuditor::Blocker& id,
                                                  bool single) {
    _displayOnTopOrderAuditor.Add(id, single);
    // Only the request that brings the count to one sets the canvas up. Later holders find the
    // display raised already and just add themselves to the auditor.
    if (_displayOnTopOrderAuditor.count() != 1 || _collectedDisplay == nullptr) {
        return;
    }
    auto* canvas = _collectedDisplay->sceneObject()->GetOrAddComponent<::UI::Canvas>();
    const GameSettings::GameCoreNewSettings* central = GameSettings::GameCoreNewSettings::def();
    // Without the common currency module the canvas gets the sorting order 2000 and no additional
    // shader channels.
    const GameSettings::CommonGameCurrencyGCSModule* common =
        central != nullptr && central->IsCommonGameCurrencyModuleAdded() ? central->commonGameCurrency()
                                                                         : nullptr;
    canvas->overrideSorting = true;
    canvas->sortingOrder = common != nullptr ? common->displayOnTopSortingOrder : 2000;
    canvas->additionalShaderChannels =
        common != nullptr ? static_cast<::UI::ShaderChannels>(common->displayOnTopShaderChannels)
                          : ::UI::ShaderChannels::None;
}

void GameCurrencyPresenter::ResetDisplayOrder(const Misc::ActionPermissionAuditor::Blocker& id) {
    _displayOnTopOrderAuditor.Remove(id);
    // The display stays on top while anyone still holds it: with two holders, the first reset
    // changes nothing and the second removes the canvas.
    if (_displayOnTopOrderAuditor.hasBlockers() || _collectedDisplay == nullptr) {
        return;
    }
    auto* canvas = _collectedDisplay->sceneObject()->GetComponent<::UI::Canvas>();
    if (canvas != nullptr) {
        Engine::World::of(*canvas).DestroyImmediate(canvas);
    }
}

// Gives null when the settings lack the common currency module; Fly then logs an error and
// completes the flight without icons.
UI::GameCurrencyPopUpFlyAnimation* GameCurrencyPresenter::AnimationBy(const std::string& id) const {
    const GameSettings::GameCoreNewSettings* central = GameSettings::GameCoreNewSettings::def();
    if (central == nullptr || !central->IsCommonGameCurrencyModuleAdded()) {
        return nullptr;
    }
    return central->commonGameCurrency()->GetFlyAnimationBy(id);
}

bool GameCurrencyPresenter::HasCollectedDisplay() {
    if (_collectedDisplay != nullptr) {
        return true;
    }
    // The warning is given once per presenter, as this check runs for every flight to or from the
    // counter.
    if (!_noDisplayWarned) {
        _noDisplayWarned = true;
        Log::Warning(std::string("No collected display of ") +
                     (collectModel() != nullptr ? collectModel()->name() : std::string("the currency")) +
                     ": its icons do not fly and their flights end on the next frame.");
    }
    return false;
}

// Stands in for a flight that does not happen: after a zero delay it calls onItemComplete once per
// item and then onComplete once, so 3 items give four calls. The delay lets the caller finish its
// own work before the callbacks run. It needs a level, whose runner carries the call; without one
// nothing is scheduled.
void GameCurrencyPresenter::CompleteLater(int items, Callback onItemComplete, Callback onComplete) {
    if (level == nullptr) {
        return;
    }
    Tween::Runner::of(*level).DelayedCall(
        0.0f, [items, onItemComplete = std::move(onItemComplete), onComplete = std::move(onComplete)] {
            // An empty item callback ends the loop at once, since the condition tests it too.
            for (int i = 0; i < items && onItemComplete; ++i) {
                onItemComplete();
            }
            if (onComplete) {
                onComplete();
            }
        });
}

void GameCurrencyPresenter::SpawnAndFlyTo(const Engine::Vector3& worldPosition,
                                          const Engine::Vector3& endCanvasWorldPosition, int amount,
                                          float radius, const std::string& animationId,
                                          Callback onItemComplete, Callback onComplete,
                                          Enums::PopUpContainerType containerType, Engine::Camera* camera) {
    SpawnAndFlyTo(worldPosition, endCanvasWorldPosition, amount, radius, AnimationBy(animationId),
                  std::move(onItemComplete), std::move(onComplete), containerType, camera);
}

void GameCurrencyPresenter::SpawnAndFlyTo(const Engine::Vector3& worldPosition,
                                          const Engine::Vector3& endCanvasWorldPosition, int amount,
                                          float radius, UI::GameCurrencyPopUpFlyAnimation* animation,
                                          Callback onItemComplete, Callback onComplete,
                                          Enums::PopUpContainerType containerType, Engine::Camera* camera) {
    Fly(Start::World, worldPosition, endCanvasWorldPosition, amount, radius, animation,
        std::move(onItemComplete), std::move(onComplete), containerType, camera);
}

void GameCurrencyPresenter::SpawnAndFlyToCollectDisplay(const Engine::Vector3& worldPosition, int amount,
                                                        float radius, const std::string& animationId,
                                                        Callback onItemComplete, Callback onComplete,
                                                        Enums::PopUpContainerType containerType,
                                                        Engine::Camera* camera) {
    GameCurrencyCollectModel* model = collectModel();
    if (!HasCollectedDisplay()) {
        // A negative amount counts as 0 items, so only onComplete is called. The item callback
        // still dispatches the model's change, as it would for each icon that lands.
        CompleteLater(
            std::max(amount, 0),
            [onItemComplete, model] {
                if (onItemComplete) {
                    onItemComplete();
                }
                if (model != nullptr) {
                    model->DispatchChange(0);
                }
            },
            std::move(onComplete));
        return;
    }
    // The flight keeps its own reference, so its icons pulse the display they flew to even if
    // AddDisplay puts another in its place meanwhile.
    const Engine::Ref<UI::GameCurrencyDisplay> display = _collectedDisplay;
    Fly(
        Start::World, worldPosition, display->GetIconPosition(), amount, radius, AnimationBy(animationId),
        [display, onItemComplete, model] {
            // The display may be destroyed while icons are in the air; the caller's callback and
            // the model's change still go ahead.
            if (display != nullptr) {
                display->PlayPulseCooldownAnimation();
            }
            if (onItemComplete) {
                onItemComplete();
            }
            if (model != nullptr) {
                // The change is dispatched after the caller's callback, so whatever that callback
                // did to the model is already in place.
                model->DispatchChange(0);
            }
        },
        std::move(onComplete), containerType, camera);
}

void GameCurrencyPresenter::SpawnAndFlyToCollectDisplay(const Engine::Vector3& worldPosition,
                                                        const std::string& animationId, Callback onComplete,
                                                        float radius, Enums::PopUpContainerType containerType,
                                                        Engine::Camera* camera) {
    // One icon needs no callback of its own, since its arrival is also the end of the flight.
    SpawnAndFlyToCollectDisplay(worldPosition, 1, radius, animationId, {}, std::move(onComplete),
                                containerType, camera);
}

void GameCurrencyPresenter::SpawnAndFlyFromCollectDisplay(const Engine::Vector3& endPosition, int amount,
                                                          UI::GameCurrencyPopUpFlyAnimation* animation,
                                                          Callback onItemComplete, Callback onComplete,
                                                          Enums::PopUpContainerType containerType,
                                                          Engine::Camera* camera) {
    if (!HasCollectedDisplay()) {
        CompleteLater(std::max(amount, 0), std::move(onItemComplete), std::move(onComplete));
        return;
    }
    // The radius is 0, so all icons leave from the display's icon itself without scatter.
    Fly(Start::Canvas, _collectedDisplay->GetIconPosition(), endPosition, amount, 0.0f, animation,
        std::move(onItemComplete), std::move(onComplete), containerType, camera);
}

void GameCurrencyPresenter::SpawnAndFlyFromCollectDisplay(const Engine::Vector3& endPosition, int amount,
                                                          const std::string& animationId,
                                                          Callback onItemComplete, Callback onComplete,
                                                          Enums::PopUpContainerType containerType,
                                                          Engine::Camera* camera) {
    SpawnAndFlyFromCollectDisplay(endPosition, amount, AnimationBy(animationId), std::move(onItemComplete),
                                  std::move(onComplete), containerType, camera);
}

// Spawns the icons one by one and gives each the same shared counter and callbacks. onItemComplete
// is called for each icon that lands and onComplete when the count reaches the amount. The early
// exits keep that promise through CompleteLater.
void GameCurrencyPresenter::Fly(Start start, const Engine::Vector3& from, const Engine::Vector3& to,
                                int amount, float radius, UI::GameCurrencyPopUpFlyAnimation* animation,
                                Callback onItemComplete, Callback onComplete,
                                Enums::PopUpContainerType containerType, Engine::Camera* camera) {
    if (amount <= 0) {
        Log::Warning("A flight of no icons ends on the next frame.");
        // The item count is 0, but onComplete is still passed on, so a caller waiting for the end
        // of the flight is not left hanging.
        CompleteLater(0, {}, std::move(onComplete));
        return;
    }
    if (animation == nullptr || popUpsController == nullptr) {
        Log::Error("A currency flight has no fly animation or no pop-up pool: its icons do not fly.");
        // The full amount is passed on, so a flight of 5 still reports five items and one
        // completion.
        CompleteLater(amount, std::move(onItemComplete), std::move(onComplete));
        return;
    }
    const auto [type, id] = GetPopUpData();
    Engine::Camera* uiCamera = canvasesRef != nullptr ? canvasesRef->cameraUI() : nullptr;
    // A camera given by the caller wins over the UI camera; with neither, projecting stays null.
    Engine::Camera* projecting = camera != nullptr ? camera : uiCamera;
    // The icons land after this method has returned, so the counter and both callbacks live in
    // shared pointers that the icons' handlers keep alive.
    auto arrived = std::make_shared<int>(0);
    auto itemDone = std::make_shared<Callback>(std::move(onItemComplete));
    auto allDone = std::make_shared<Callback>(std::move(onComplete));
    for (int index = 0; index < amount; ++index) {
        auto* icon =
            dynamic_cast<UI::GameCurrencyFlyingPopUpView*>(popUpsController->Spawn(type, containerType, id));
        if (icon == nullptr) {
            Log::Error("The pop-ups settings have no flying icon " + Engine::DescribeType(type) + ".");
            // The icons that cannot be made count as arrived.
            for (int missing = index; missing < amount; ++missing) {
                if (*itemDone) {
                    (*itemDone)();
                }
            }
            *arrived += amount - index;
            // Say the fourth of 5 icons cannot be made: two are reported at once and added to the
            // count, and the last of the three in the air brings it to 5 and calls onComplete. If
            // the very first fails, the count is 5 here already and onComplete is called at once,
            // because no icon is left to do it.
            if (*arrived >= amount && *allDone) {
                (*allDone)();
            }
            return;
        }
        if (UI::WorldSpaceToCanvasSpaceConverter* converter = icon->worldSpace()) {
            converter->SetCamera(projecting);
        }
        // From a counter the start is a point of the canvas; it is projected only through a camera
        // given or the UI camera.
        icon->startOnCanvas = start == Start::Canvas && projecting == nullptr;
        // Each flight starts at scale 1, whatever scale the spawned icon came with.
        icon->transform()->SetLocalScale(Engine::Vector3(1.0f));
        // The two offsets are drawn independently, so the icons scatter over a square, not a
        // circle: a radius of 2 shifts x and y by up to 2 each way and leaves z alone.
        const float r1 = Engine::Random::Range(-radius, radius);
        const float r2 = Engine::Random::Range(-radius, radius);
        // This is hooked up before Play, so an animation that completes immediately is counted as
        // well.
        icon->onComplete.Once([itemDone, allDone, arrived, amount] {
            if (*itemDone) {
                (*itemDone)();
            }
            // The count goes up after the item callback, so onComplete always follows the last
            // icon's own report.
            if (++*arrived == amount && *allDone) {
                (*allDone)();
            }
        });
        animation->Play(*icon, index, from + Engine::Vector3(r1, r2, 0.0f), to);
    }
}

} // namespace OrvelCore::Game::Currencies
