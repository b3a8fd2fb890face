#pragma once

#include "foundation/cameras/IVirtualCameraSwitchUser.h"
#include "idle_arcade/characters/InteractorCharacterView.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelSDK::Modules::IdleArcade::Characters {

// The player's character. It may switch virtual cameras by walking into their triggers (its body
// collider's object carries the switch user's tag).
class MainCharacterView : public InteractorCharacterView,
                          public OrvelCore::Game::Cameras::IVirtualCameraSwitchUser {
public:
    static void Describe(Engine::ClassInfo<MainCharacterView, InteractorCharacterView,
                                           OrvelCore::Game::Cameras::IVirtualCameraSwitchUser>& c) {
        c.Name("MainCharacterView");
    }
};

} // namespace OrvelSDK::Modules::IdleArcade::Characters
