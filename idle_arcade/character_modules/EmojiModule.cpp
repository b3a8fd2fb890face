/*
 * Puts an emoji pop-up over a character. Show looks the sprite up, has Spawn fetch a pop-up, then
 * sets the sprite, the follow point and the current id before returning the appear animation.
 * Spawn turns a missing controller, a logic error or an absent entry into a null view with one
 * logged reason.
 */
#include "idle_arcade/character_modules/EmojiModule.h"

#include "framework/kernel/settings/EmojiIconsSettings.h"
#include "framework/ui/views/WorldSpaceToCanvasSpaceConverter.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/Sprite.h"
#include "platform/log/Log.h"

#include <stdexcept>

namespace OrvelSDK::Modules::IdleArcade::Characters {

Tween::Sequence EmojiModule::Show(const std::string& id, Tween::Sequence seq) {
    if (id == _currId) {
        return seq;
    }
    using OrvelCore::Game::GameSettings::EmojiIconsSettings;
    const EmojiIconsSettings* emojis = EmojiIconsSettings::def();
    Engine::Sprite* sprite = emojis != nullptr ? emojis->Get(id).get() : nullptr;
    // Checked before Spawn, so an unknown id takes no pop-up from the pool.
    if (sprite == nullptr) {
        Log::Error("Not such emoji in list.");
        return {};
    }
    OrvelCore::Game::UI::ImagePopUpView* view = Spawn();
    if (view == nullptr) {
        return {};
    }
    _popUpView = view;
    view->SetSprite(sprite);
    if (OrvelCore::Game::UI::WorldSpaceToCanvasSpaceConverter* follow = view->worldSpace()) {
        follow->SetFollowWorldObject(_emojiPopUpPoint.get());
    }
    // Stored only after a successful spawn, so a failed id can be tried again and is not taken for
    // the one shown.
    _currId = id;
    return view->AppearAnimation(_appearDuration, _appearEase, seq);
}

OrvelCore::Game::UI::ImagePopUpView* EmojiModule::Spawn() {
    OrvelCore::Game::UI::ImagePopUpView* view = nullptr;
    std::string missing;
    if (popUpsController == nullptr) {
        missing = "no pop-ups controller";
    } else {
        try {
            view = popUpsController->SpawnUnderMenu<OrvelCore::Game::UI::ImagePopUpView>(kPopUpId);
        } catch (const std::logic_error& error) {
            missing = error.what();
        }
        // A null view without an exception has no reason yet; text from the catch is kept.
        if (view == nullptr && missing.empty()) {
            missing = "the pop-ups settings have no entry for it";
        }
    }
    if (view == nullptr) {
        Log::Error(Log::Format("EmojiModule on '{0}' cannot show the \"{1}\" pop-up: {2}.",
                               sceneObject()->name(), kPopUpId, missing));
    }
    return view;
}

} // namespace OrvelSDK::Modules::IdleArcade::Characters
