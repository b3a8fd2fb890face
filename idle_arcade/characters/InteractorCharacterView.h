#pragma once

#include "idle_arcade/characters/CharacterView.h"
#include "platform/engine/assets/ClassInfo.h"

namespace OrvelSDK::Modules::IdleArcade::Characters {

class InteractorCharacterModel;

// The view of a character that interacts: its model comes from the character's own context.
class InteractorCharacterView : public CharacterView {
public:
    static void Describe(Engine::ClassInfo<InteractorCharacterView, CharacterView>& c);

    InteractorCharacterModel* model = nullptr;
};

} // namespace OrvelSDK::Modules::IdleArcade::Characters
