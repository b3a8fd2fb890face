/*
 * Shows two kinds of pop-up over a world point: a timed fill and an emoji picture. Both take a
 * pooled view from SpawnOrLog, set its content, start its appear animation and make it follow the
 * point. The fill is driven by a tween on the level's object rather than on the pop-up, so its
 * time passes and its callback runs even when no view could be spawned.
 */
#include "idle_arcade/popups/IAPopUpRunController.h"

#include "framework/kernel/controllers/PopUpsController.h"
#include "framework/kernel/settings/EmojiIconsSettings.h"
#include "framework/levels_economy/levels/Level.h"
#include "framework/ui/popups/PopUpViews.h"
#include "framework/ui/views/WorldSpaceToCanvasSpaceConverter.h"
#include "idle_arcade/popups/InteractPopUp.h"
#include "idle_arcade/popups/PopUpExtensions.h"
#include "idle_arcade/popups/PopUpSpawning.h"
#include "idle_arcade/settings/IdleArcadeSettings.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Sprite.h"
#include "platform/tween/Runner.h"

namespace OrvelSDK::Modules::IdleArcade::PopUps {

namespace {

constexpr const char* kAsker = "IAPopUpRunController";

void Follow(OrvelCore::Game::UI::PopUpView& popUp, Engine::Transform* point) {
    // A view without the converter is left where the pool put it.
    if (OrvelCore::Game::UI::WorldSpaceToCanvasSpaceConverter* follow = popUp.worldSpace()) {
        follow->SetFollowWorldObject(point);
    }
}

} // namespace

void IAPopUpRunController::Describe(
    Engine::ClassInfo<IAPopUpRunController, OrvelCore::Game::Controllers::ControllerInternal>& c) {
    c.Name("IAPopUpRunController")
        .InjectOptional("popUpsController", &IAPopUpRunController::popUpsController);
}

Tween::Tweener IAPopUpRunController::Processing(float time, Engine::Transform* popUpPoint,
                                                std::function<void()> onComplete) {
    Engine::Ref<InteractPopUp> popUp = SpawnOrLog<InteractPopUp>(popUpsController, kAsker, {});
    if (InteractPopUp* shown = popUp.get()) {
        const ModuleSettings::IdleArcadeSettings* settings = ModuleSettings::IdleArcadeSettings::def();
        shown->SetIcon(settings != nullptr ? settings->processingIcon.get() : nullptr);
        shown->AppearAnimation();
        // A pooled view may still hold the fill of its last use, so it starts again from empty.
        shown->SetFillAmount(0.0f);
        Follow(*shown, popUpPoint);
    }
    Engine::SceneObject& levelObject = *level->sceneObject();
    return Tween::Runner::of(levelObject)
        .To([] { return 0.0f; },
            [popUp](float value) {
                // Looked up on each step, since the view may be destroyed while the fill runs.
                // With time 4, the linear ease gives 0.25 after one second.
                if (InteractPopUp* shown = popUp.get()) {
                    shown->SetFillAmount(value);
                }
            },
            1.0f, time)
        .SetEase(Tween::Ease::Linear)
        .SetLink(levelObject)
        .OnComplete([popUp, onComplete = std::move(onComplete)] {
            if (InteractPopUp* shown = popUp.get()) {
                // The view is completed only after it has scaled out; onComplete below does not
                // wait for that.
                shown->DisappearAnimation().OnComplete([shown] { shown->Complete(); });
            }
            if (onComplete) {
                onComplete();
            }
        });
}

OrvelCore::Game::UI::PopUpView*
IAPopUpRunController::Emoji(const std::string& id, Engine::Transform* popUpPoint, float width, float height) {
    // The pool is asked with an empty id; the emoji's id only picks the sprite below.
    auto* popUp = SpawnOrLog<OrvelCore::Game::UI::ImagePopUpView>(popUpsController, kAsker, {});
    if (popUp == nullptr) {
        return nullptr;
    }
    using OrvelCore::Game::GameSettings::EmojiIconsSettings;
    const EmojiIconsSettings* emojis = EmojiIconsSettings::def();
    popUp->SetSprite(emojis != nullptr ? emojis->Get(id).get() : nullptr);
    popUp->SetSize(width, height);
    PopUpExtensions::AppearAnimation(*popUp);
    Follow(*popUp, popUpPoint);
    return popUp;
}

} // namespace OrvelSDK::Modules::IdleArcade::PopUps
