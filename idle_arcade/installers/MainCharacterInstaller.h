#pragma once

#include "idle_arcade/characters/MainCharacterView.h"
#include "idle_arcade/installers/InteractorCharacterInstaller.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelSDK::Modules::IdleArcade::Installers {

// Composes the player's context: the interacting character's bindings with the player's model, then
// the joystick when the controls switch it on, the room validator when asked for and the room spawn
// when the settings enable spawn spots.
class MainCharacterInstaller : public InteractorCharacterInstaller<Characters::MainCharacterView> {
public:
    static void Describe(Engine::ClassInfo<MainCharacterInstaller,
                                           InteractorCharacterInstaller<Characters::MainCharacterView>>& c) {
        c.Name("MainCharacterInstaller")
            .Field("_enableInteractionValidator", &MainCharacterInstaller::_enableInteractionValidator);
    }

    void InstallBindings(Di::Container& container) override;

    bool _enableInteractionValidator = false;

protected:
    // MainCharacterModel as InteractorCharacterModel, as its base model and as itself.
    void BindCharacterModel(Di::Container& container) override;
};

} // namespace OrvelSDK::Modules::IdleArcade::Installers
