#pragma once

#include "framework/kernel/config/EaseNames.h"
#include "framework/kernel/controllers/PopUpsController.h"
#include "framework/ui/popups/PopUpViews.h"
#include "idle_arcade/characters/CharacterModule.h"
#include "platform/engine/assets/ClassInfo.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Handle.h"

#include <string>

namespace OrvelSDK::Modules::IdleArcade::Characters {

// Shows an emoji of the emoji settings over the character: a pooled image pop-up with the id "Emoji"
// under the menus, following the emoji point.
class EmojiModule : public CharacterModule {
public:
    static constexpr const char* kPopUpId = "Emoji";

    static void Describe(Engine::ClassInfo<EmojiModule, CharacterModule>& c) {
        c.Name("EmojiModule")
            .Field("_emojiPopUpPoint", &EmojiModule::_emojiPopUpPoint)
            .Field("_appearDuration", &EmojiModule::_appearDuration)
            .Field("_appearEase", &EmojiModule::_appearEase)
            .InjectOptional("popUpsController", &EmojiModule::popUpsController);
    }

    Engine::Ref<Engine::Transform> _emojiPopUpPoint;
    float _appearDuration = 0.3f;
    Tween::Ease _appearEase = Tween::Ease::OutQuad;
    OrvelCore::Game::Controllers::PopUpsController* popUpsController = nullptr;

    // The pop-up's appear animation (on seq) for a new id; seq itself for the id shown. An id the
    // settings do not list logs "Not such emoji in list." and gives an empty sequence, as does a pool
    // without the pop-up (logged).
    Tween::Sequence Show(const std::string& id, Tween::Sequence seq = {});

    const std::string& currentId() const { return _currId; }
    OrvelCore::Game::UI::ImagePopUpView* popUpView() const { return _popUpView.get(); }

private:
    OrvelCore::Game::UI::ImagePopUpView* Spawn();

    std::string _currId;
    Engine::Ref<OrvelCore::Game::UI::ImagePopUpView> _popUpView;
};

} // namespace OrvelSDK::Modules::IdleArcade::Characters
