/*
 * Registers the character's view under its class name and marks its model pointer for injection;
 * until that happens the pointer is null.
 */
#include "idle_arcade/characters/InteractorCharacterView.h"

#include "idle_arcade/characters/InteractorCharacterModel.h"

namespace OrvelSDK::Modules::IdleArcade::Characters {

void InteractorCharacterView::Describe(Engine::ClassInfo<InteractorCharacterView, CharacterView>& c) {
    c.Name("InteractorCharacterView").Inject("model", &InteractorCharacterView::model);
}

} // namespace OrvelSDK::Modules::IdleArcade::Characters
